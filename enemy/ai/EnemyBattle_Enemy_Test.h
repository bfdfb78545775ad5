#pragma once
#include "enemy/EnemyBehavior.h"

// The common enemy's battle: it waits for a numbered-keypad act and does nothing otherwise.
class EnemyBattle_Enemy_Test : public EnemyBehavior {
public:
    int n = 0;

    using EnemyBehavior::EnemyBehavior;
    void OnStart() override { Test(); }
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
    void Test();
};
