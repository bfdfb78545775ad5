#pragma once
#include "character/CharacterProperty.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"

class SingleEnemyManager;

// An enemy's statistics, set from its definition at birth; the change that kills it hands the death
// to its manager, once.
class EnemyProperty : public CharacterProperty {
public:
    engine::Ref<SingleEnemyManager> _SingleEnemyManager;
    float speedNow = 0;
    engine::Vector3 hpSliderLocalOffset;

    engine::Task<> Init(SingleEnemyManager* manager);
    void HandleBrith();
    void ChangeCurrentHP(float count) override;
    void RecoverCurrentHp(float count) override;
    void HandleRest() override;
    void SpeedFreeze() { speedNow = 0; }
    void AddUIWorld() {}

    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Task<> Birth();
    void AfterChange(bool wasDead);
};
