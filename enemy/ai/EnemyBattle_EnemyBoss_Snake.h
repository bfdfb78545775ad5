#pragma once
#include "enemy/ai/EnemyBattle_EnemyBoss_ScytheWarriors.h"

// The great snake's battle: the scythe warrior's acts, except that its first act is a charge
// through the target.
class EnemyBattle_EnemyBoss_Snake : public EnemyBattle_EnemyBoss_ScytheWarriors {
public:
    // How far beyond the target a charge goes, and how long it may take.
    static constexpr float ChargeBeyond = 5;
    static constexpr float ChargeTime = 4;

    using EnemyBattle_EnemyBoss_ScytheWarriors::EnemyBattle_EnemyBoss_ScytheWarriors;
    void ScytheWarriors_Act_1() override;
};
