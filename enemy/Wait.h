#pragma once
#include "enemy/EnemyBehavior.h"

// A pause for its time budget: the enemy stands where it is.
class Wait : public EnemyBehavior {
public:
    using EnemyBehavior::EnemyBehavior;

    void OnStart() override {}
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
};
