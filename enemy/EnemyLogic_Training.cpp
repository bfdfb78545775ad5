#include "enemy/EnemyLogic_Training.h"

void EnemyLogic_Training::Init(GrimholdTest::AIBehaviorManager* manager) {
    EnemyLogic::Init(manager);
    RegisterBattleBreakFuns(manager, nullptr);
}

void EnemyLogic_Training::AttackListInit(GrimholdTest::AIBehaviorManager* manager) {
    LoadAttackList(manager, AttackConfigIds).Forget();
}

void EnemyLogic_Training::AcceptAttackConfigInit(GrimholdTest::AIBehaviorManager* manager) {
    LoadAcceptAttackConfig(manager, AcceptAttackConfigId).Forget();
}
