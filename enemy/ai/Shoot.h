#pragma once
#include "enemy/EnemyBehavior.h"

// A bow shot: draws (with a lock-on) and shoots an arrow.
class Shoot : public EnemyBehavior {
public:
    int actionId = 0;

    using EnemyBehavior::EnemyBehavior;
    void OnStart() override;
};
