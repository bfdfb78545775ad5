#pragma once
#include "enemy/ai/EnemyBattleWeighted.h"

// The scythe warrior's battle: side-steps, then chains of scythe attacks.
class EnemyBattle_EnemyBoss_ScytheWarriors : public EnemyBattleWeighted {
public:
    using EnemyBattleWeighted::EnemyBattleWeighted;

    virtual void ScytheWarriors_Act_1();
    void ScytheWarriors_Act_2();
    void ScytheWarriors_Act_3();
    void ScytheWarriors_Act_4();
    void ScytheWarriors_Act_5();
    void ScytheWarriors_Act_6();
    void ScytheWarriors_Act_7();
    // Debug acts on the numbered keypad (0 to 9, then plus), when enabled; true when one ran.
    bool Test();
    void ScytheWarriors_Act_1_Test(int id);

protected:
    void RegisterActs() override;
};
