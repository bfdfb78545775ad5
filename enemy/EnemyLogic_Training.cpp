/*
 * Sets up a training enemy on top of the common base. Init runs the base steps, which start both
 * loads through the overridden hooks, and then fills the handler table with the defaults but no
 * FindTarget entry, so this class registers nothing that would start a battle. The loads finish on
 * their own time and deliver to the attacker and the hit receiver found after the wait.
 */
#include "enemy/EnemyLogic_Training.h"

#include <memory>

#include "data/AcceptAttackConfig.h"
#include "data/DataAllCharacter.h"
#include "enemy/AIBehaviorManager.h"
#include "enemy/AiCommon.h"
#include "enemy/EnemyAcceptAttack.h"
#include "enemy/EnemyAttacker.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using GrimholdTest::AIBehaviorBreakType;

void EnemyLogic_Training::Init(GrimholdTest::AIBehaviorManager* manager) {
    // The base step creates the standing nodes and starts the loads; it does not touch the handler
    // tables, so clearing them afterwards loses nothing it set.
    EnemyLogic::Init(manager);
    manager->BehaviorBreakFun.clear();
    manager->BehaviorBreakStateDic.clear();
    manager->ResetBehaviorBreakState();
    manager->BehaviorBreakFunReg(AIBehaviorBreakType::UseItem, AiCommon::DefaultUseItemBreakFun);
    manager->BehaviorBreakFunReg(AIBehaviorBreakType::LostSightTarget,
                                 AiCommon::DefaultLostSightTargetBreakFun);
    manager->BehaviorBreakFunReg(AIBehaviorBreakType::LookAtTarget, AiCommon::DefaultLookAtTargetBreakFun);
    manager->BehaviorBreakFunReg(AIBehaviorBreakType::StopMove, AiCommon::DefaultStopMoveBreakFun);
    manager->BehaviorBreakFunReg(AIBehaviorBreakType::BeParry, AiCommon::DefaultBeParryBreakFun);
    manager->BehaviorBreakFunReg(AIBehaviorBreakType::Damaged, AiCommon::DefaultYingZhiBreakFun);
}

void EnemyLogic_Training::AttackListInit(GrimholdTest::AIBehaviorManager* manager) {
    // Forget lets the load run without being awaited, so Init can return before the attacks have
    // arrived. The call picks this class's one-argument loader, which hides the base's version.
    LoadAttackList(manager).Forget();
}

void EnemyLogic_Training::AcceptAttackConfigInit(GrimholdTest::AIBehaviorManager* manager) {
    LoadAcceptAttackConfig(manager).Forget();
}

// After the wait only static members and the manager Ref are used, so the coroutine does not read
// this component's own state.
engine::Task<> EnemyLogic_Training::LoadAttackList(engine::Ref<GrimholdTest::AIBehaviorManager> manager) {
    auto configs = co_await GrimholdTest::DataAllCharacter::Instance().GetConfigByIdList(AttackConfigIds);
    if (!manager || !manager->_SingleEnemyManager) co_return;
    EnemyAttacker* attacker = manager->_SingleEnemyManager->_EnemyAttacker.get();
    if (!attacker) co_return;
    std::vector<std::shared_ptr<EnemyAttackConfig>> list;
    for (size_t i = 0; i < configs.size(); ++i) {
        auto config = std::dynamic_pointer_cast<EnemyAttackConfig>(configs[i]);
        if (configs[i] && !config)
            engine::Log::Error("{0}: attack {1} is not an enemy attack", manager->gameObject()->name(),
                               AttackConfigIds[i]);
        // Null entries stay in the list, for a missing or wrongly typed configuration alike; the
        // attacker leaves them out.
        list.push_back(std::move(config));
    }
    attacker->HandlerAllAttackListInit(list);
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
        // Returning here keeps whatever configuration the receiver already has, whereas the base
        // loader would replace it with null.
        co_return;
    }
    if (receiver) receiver->_AcceptAttackConfig = config;
}
