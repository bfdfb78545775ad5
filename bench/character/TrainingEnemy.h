#pragma once
#include "character/AcceptAttack.h"
#include "character/CharacterManger.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

class CharacterProperty;

// A bare training target for the combat benchmark: statistics from its character definition, its
// combat volumes, a hit receiver and no behaviour, so a frame measures the combat layer alone; it
// may start guarding (isDefense) or parrying (isParrying).
class TrainingEnemy : public CharacterManger {
public:
    engine::Ref<CharacterProperty> property;
    bool isFinishInit = false;

    void ChangeCurrentHP(float count) override;
    float GetMaxHp() override;
    bool IsDie() override;

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Task<> StartUp();
};

// The training target's hit receiver: damage by the damage rule, the hit reaction of the hit's
// direction on its animator, a push by the attack's full force, and "Dead" once at zero health.
class TrainingAcceptAttack : public AcceptAttack {
public:
    int acceptAttackConfigId = 0;
    std::string lastReaction;
    int hitCount = 0;

    engine::Task<> AttempAccpetAttack(CharacterProperty* fromProp, CharacterProperty* ToProp,
                                      AttackConfig* attackConfig, engine::Collider* acceptCollider,
                                      engine::Vector3 hitpos, engine::Vector3 hitVolcity) override;
    engine::Task<> Init();

    void Fields(engine::FieldVisitor& v) override;

private:
    void Play(const std::string& state);
};
