#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SingleEnemyManager;

// Lets the combat arena make its training enemy strike: a press of keypad 1, 2, 3, ... starts the
// enemy's attack of the id at that place in `attackIds`, through the attacker's usual start (so
// its cool-down and the enemy being busy still refuse it).
class TrainingEnemyDrill : public engine::Behaviour {
public:
    engine::Ref<SingleEnemyManager> enemy;
    std::vector<int> attackIds{20000, 20001, 20002};
    // The attack started last by a press, 0 before any; -1 after a refused press.
    int lastAttackId = 0;

    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};
