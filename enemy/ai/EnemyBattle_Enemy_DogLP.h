#pragma once
#include "enemy/ai/EnemyBattleWeighted.h"

// The dog's battle: circles, turns to the target and roars, and bites.
class EnemyBattle_Enemy_DogLP : public EnemyBattleWeighted {
public:
    static inline const std::string RoarAniName = "狗咆哮";

    using EnemyBattleWeighted::EnemyBattleWeighted;

    void Enemy_DogLP_Act_1();
    void Enemy_DogLP_Act_2();
    void Enemy_DogLP_Act_3();
    void Enemy_DogLP_Act_4();
    void Enemy_DogLP_Act_5();
    void Enemy_DogLP_Act_6();
    void Enemy_DogLP_Act_7();

protected:
    void RegisterActs() override;
};
