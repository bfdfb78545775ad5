/*
 * Declares a battle whose acts are public methods and whose RegisterActs overrides the base hook;
 * constructors are inherited, and the class adds no state of its own.
 */
#pragma once
#include "enemy/ai/EnemyBattleWeighted.h"

// The instructor's battle: side-steps, then one to three attacks.
class EnemyBattle_EnemyBoss_Instructor : public EnemyBattleWeighted {
public:
    using EnemyBattleWeighted::EnemyBattleWeighted;

    void Enemy_Boss_ScytheWarriors_Act_1();
    void Enemy_Boss_ScytheWarriors_Act_2();
    void Enemy_Boss_ScytheWarriors_Act_3();
    void Enemy_Boss_ScytheWarriors_Act_4();
    void Enemy_Boss_ScytheWarriors_Act_5();
    void Enemy_Boss_ScytheWarriors_Act_7();

protected:
    void RegisterActs() override;
};
