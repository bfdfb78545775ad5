#pragma once
#include "enemy/EnemyBehavior.h"

// A bow shot: draws (with a lock-on) and shoots an arrow.
class Shoot : public EnemyBehavior {
public:
    int actionId = 0;

    using EnemyBehavior::EnemyBehavior;
    void OnStart() override;
};

// Draws an arrow for the attack `actionId` and locks on for its time budget.
class ShootReady : public EnemyBehavior {
public:
    int actionId = 0;

    ShootReady(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, int _actionId)
        : EnemyBehavior(_lifeCycle, currentSiblingInterrupt), actionId(_actionId) {}
    void OnStart() override;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override { return DefaultHandleLifeCycle(delta); }
};

// Shoots the drawn arrow; ends in its first update.
class ShootArrow : public EnemyBehavior {
public:
    using EnemyBehavior::EnemyBehavior;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
};
