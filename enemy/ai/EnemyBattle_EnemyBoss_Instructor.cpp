/*
 * Defines the acts of one boss root as plans of side-steps and attacks. RegisterActs enters acts 1
 * to 4 in the draw table; a drawn act only appends nodes, and their order in the list is their
 * order in the plan.
 */
#include "enemy/ai/EnemyBattle_EnemyBoss_Instructor.h"

#include <memory>

#include "enemy/ai/App_ComboRotate.h"
#include "enemy/ai/EnemyBattle_Common.h"
#include "enemy/ai/KeepDictance.h"

using EC = EnemyBattle_Common;

void EnemyBattle_EnemyBoss_Instructor::RegisterActs() {
    // No weight is given, so each act gets the default of 10 and none is favoured.
    AddAct([this] { Enemy_Boss_ScytheWarriors_Act_1(); });
    AddAct([this] { Enemy_Boss_ScytheWarriors_Act_2(); });
    AddAct([this] { Enemy_Boss_ScytheWarriors_Act_3(); });
    AddAct([this] { Enemy_Boss_ScytheWarriors_Act_4(); });
}

void EnemyBattle_EnemyBoss_Instructor::Enemy_Boss_ScytheWarriors_Act_1() {
    Plan({EC::KD(EC::U(2, 4), 2, 5, 10, 0.05f, LookSwitch::Target), EC::ACR(10, 10100, 5)});
}

void EnemyBattle_EnemyBoss_Instructor::Enemy_Boss_ScytheWarriors_Act_2() {
    Plan({EC::KD(EC::U(2, 4), 2, 5, 10, 0.05f, LookSwitch::Target), EC::ACR(10, 10200, 5)});
}

void EnemyBattle_EnemyBoss_Instructor::Enemy_Boss_ScytheWarriors_Act_3() {
    Plan({EC::KD(EC::U(2, 4), 2, 5, 10, 0.05f, LookSwitch::Target), EC::ACR(10, 10000, 999)});
}

void EnemyBattle_EnemyBoss_Instructor::Enemy_Boss_ScytheWarriors_Act_4() {
    // Strings together the attacks of acts 3, 1 and 2, in that order, after one side-step.
    Plan({EC::KD(EC::U(2, 4), 2, 5, 10, 0.05f, LookSwitch::Target), EC::ACR(10, 10000, 999),
          EC::ACR(10, 10100, 5), EC::ACR(10, 10200, 5)});
}

void EnemyBattle_EnemyBoss_Instructor::Enemy_Boss_ScytheWarriors_Act_5() {
    Plan({EC::KD(EC::U(2, 4), 2, 5, 15, 0.05f, LookSwitch::Target)});
}

void EnemyBattle_EnemyBoss_Instructor::Enemy_Boss_ScytheWarriors_Act_7() {
    Plan({EC::ACR(10, 10101, 999, true)});
}
