#pragma once
#include "enemy/EnemyBehavior.h"

// Shoots the drawn arrow; ends in its first update.
class ShootArrow : public EnemyBehavior {
public:
    using EnemyBehavior::EnemyBehavior;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
};
