#pragma once
#include "enemy/EnemyBehavior.h"

// Draws an arrow for the attack `actionId` and locks on for its time budget.
class ShootReady : public EnemyBehavior {
public:
    int actionId = 0;

    ShootReady(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, int _actionId)
        : EnemyBehavior(_lifeCycle, currentSiblingInterrupt), actionId(_actionId) {}
    void OnStart() override;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override { return DefaultHandleLifeCycle(delta); }
};
