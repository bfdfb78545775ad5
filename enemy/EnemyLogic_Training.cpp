#include "enemy/EnemyLogic_Training.h"

#include "data/AcceptAttackConfig.h"
#include "data/DataAllCharacter.h"
#include "enemy/AIBehaviorManager.h"
#include "enemy/EnemyAcceptAttack.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void EnemyLogic_Training::Init(GrimholdTest::AIBehaviorManager* manager) {
    EnemyLogic::Init(manager);
    manager->ResetBehaviorBreakState();
}

void EnemyLogic_Training::AcceptAttackConfigInit(GrimholdTest::AIBehaviorManager* manager) {
    LoadAcceptAttackConfig(manager).Forget();
}

engine::Task<> EnemyLogic_Training::LoadAcceptAttackConfig(
    engine::Ref<GrimholdTest::AIBehaviorManager> manager) {
    auto config =
        co_await GrimholdTest::DataAllCharacter::Instance().GetAcceptAttackConfigByID(AcceptAttackConfigId);
    if (!manager || !manager->_SingleEnemyManager) co_return;
    EnemyAcceptAttack* receiver = manager->_SingleEnemyManager->_EnemyAcceptAttack.get();
    if (!config) {
        engine::Log::Error("{0}: no hit-reaction configuration {1}", manager->gameObject()->name(),
                           AcceptAttackConfigId);
        co_return;
    }
    if (receiver) receiver->_AcceptAttackConfig = config;
}
