#pragma once
#include "enemy/EnemyBehavior.h"

// The standing node that raises the find-target and lost-sight interrupts and services the table.
class BrainThink : public EnemyBehavior {
public:
    using EnemyBehavior::EnemyBehavior;

    void OnStart() override;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;

private:
    bool hasTable_ = false;
};
