#pragma once
#include "enemy/EnemyBehavior.h"

// The guard-break reaction: plays its animation and lasts the enemy's break-defence time.
class BeParry : public EnemyBehavior {
public:
    std::string beParryAniName;

    BeParry(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, std::string _beParryAniName)
        : EnemyBehavior(_lifeCycle, currentSiblingInterrupt), beParryAniName(std::move(_beParryAniName)) {}
    void OnStart() override;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override { return DefaultHandleLifeCycle(delta); }
};
