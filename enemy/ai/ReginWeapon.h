#pragma once
#include "enemy/EnemyBehavior.h"

// Takes back a thrown weapon; ends in its first update.
class ReginWeapon : public EnemyBehavior {
public:
    using EnemyBehavior::EnemyBehavior;
    void OnStart() override;
};
