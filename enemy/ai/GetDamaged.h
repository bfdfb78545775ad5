#pragma once
#include "data/CalculationDamagerResult.h"
#include "enemy/AIBehaviorManager.h"
#include "enemy/EnemyBehavior.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine
class AcceptAttackConfig;
class AttackConfig;

// A hit reaction: lasts while the reaction it played keeps the enemy busy.
class GetDamaged : public EnemyBehavior {
public:
    engine::Ref<engine::GameObject> attacker;
    AttackConfig* currentAttack = nullptr;
    engine::Ref<engine::Collider> acceptAttackCollider;
    CalculationDamagerResult calculationDamagerResult;
    engine::Vector3 hitPos;
    engine::Vector3 hitVelocity;
    AcceptAttackConfig* currentAcceptAttackConfig = nullptr;
    bool isPlayerAni = false;

    GetDamaged(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, engine::GameObject* _attacker,
               AttackConfig* _currentAttack, engine::Collider* _acceptAttackCollider,
               AcceptAttackConfig* _currentAcceptAttackConfig,
               const CalculationDamagerResult& _calculationDamagerResult, const engine::Vector3& _hitPos,
               const engine::Vector3& _hitVelocity);
    // Built from the hit-reaction interrupt's parameters (budget, sibling interrupt, attacker, attack,
    // collider, hit-reaction configuration, damage result, hit point, hit velocity); entries of the
    // wrong kind are taken as absent; null when the budget or the sibling interrupt is missing.
    static std::shared_ptr<GetDamaged> FromParms(const GrimholdTest::AIBehaviorManager::BreakParms& parms);

    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
    // The hit shake of a huge enemy, as its hit receiver gives it.
    void ShockedShock(engine::Collider* collider, const engine::Vector3& direction,
                      const engine::Vector3& point, float strength);
    static float GetHitForce(float strength, float mass);
    void DoAcceptAttack(engine::GameObject* attackerGo, AttackConfig* attack, engine::Collider* collider,
                        AcceptAttackConfig* config, const CalculationDamagerResult& result,
                        const engine::Vector3& point, const engine::Vector3& velocity);
};
