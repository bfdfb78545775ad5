#pragma once
#include "character/AcceptAttack.h"
#include "engine/core/Ref.h"
#include "engine/ik/FullBodySolver.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
struct CalculationDamagerResult;
class SingleEnemyManager;

// The enemy's hit receiver: damage by the damage rule, the hit reaction of the hit's direction
// (which ends the enemy's battle) and a push by the attack's force; a huge enemy shakes instead.
class EnemyAcceptAttack : public AcceptAttack {
public:
    engine::Ref<SingleEnemyManager> _SingleEnemyManager;
    float strength = 0.5f;
    float vibrationVel = 70;
    // The last hit reaction played, for the dump.
    std::string lastReaction;

    float vibrationDur() const { return (100 - vibrationVel) / 100; }

    engine::Task<> Init(SingleEnemyManager* manager);
    engine::Task<> AttempAccpetAttack(CharacterProperty* fromProp, CharacterProperty* ToProp,
                                      AttackConfig* attackConfig, engine::Collider* acceptCollider,
                                      engine::Vector3 hitpos, engine::Vector3 hitVolcity) override;
    void DoAcceptAttack(SingleEnemyManager* enemyManager, engine::GameObject* attacker,
                        AttackConfig* currentAttack, engine::Collider* acceptAttackCollider,
                        AcceptAttackConfig* currentAcceptAttackConfig, const CalculationDamagerResult& result,
                        engine::Vector3 hitPos, engine::Vector3 hitVelocity);
    void ShockedShock(engine::Collider* collider, engine::Vector3 dir, engine::Vector3 point, float strength);
    static float GetHitForce(float strength, float mass) { return strength <= mass ? 10 : strength - mass; }
    // Shakes the limb of `effector` through its bend goal: out along ttf's forward by `strength`
    // (the field; `f` is not read), back past the start by a third, then released.
    void RotateIk(engine::Transform* ttf, engine::FullBodyEffector effector, float f);
    // The same shake with the stroke length `strength`.
    void MoveIk(engine::Transform* ttf, engine::FullBodyEffector effector, float strength);

    void Fields(engine::FieldVisitor& v) override;

private:
    void ShakeLimb(engine::Transform* ttf, engine::FullBodyEffector effector, float stroke);
};
