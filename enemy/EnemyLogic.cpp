/*
 * Builds an enemy's standing nodes and supplies the shared steps that derived set-up classes
 * combine. Init creates the patrol, eyes and brain nodes, stores them on the scheduler, then calls
 * the two loading hooks, which do nothing in this base. The loaders are coroutines that wait for
 * configuration data and then hand it to the enemy's attacker or hit receiver, checking first that
 * the scheduler still exists. Battle begins through StartBattle, which uses the enemy's isBattle
 * flag to let only the first call through.
 */
#include "enemy/EnemyLogic.h"

#include <limits>
#include <memory>

#include "data/AcceptAttackConfig.h"
#include "data/DataAllCharacter.h"
#include "enemy/AiCommon.h"
#include "enemy/BrainThink.h"
#include "enemy/EnemyAcceptAttack.h"
#include "enemy/EnemyAttacker.h"
#include "enemy/SingleEnemyManager.h"
#include "enemy/ai/Detect.h"
#include "enemy/ai/EnemyPatrol.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/GameCommon.h"

using GrimholdTest::AIBehaviorBreakType;
using GrimholdTest::AIBehaviorManager;
using SI = EnemyBehavior::SiblingInterrupt;

namespace {
// Subtracting a frame's time from the largest float rounds back to the same value, so a node with
// this budget does not run out by counting down.
constexpr float kForever = std::numeric_limits<float>::max();
}

// Each step is a virtual call, so a derived class can replace one and keep the rest. The scheduler
// must already be linked to its enemy, because InitEyes reads the enemy's view settings.
void EnemyLogic::Init(AIBehaviorManager* manager) {
    InitPatrol(manager);
    InitEyes(manager);
    InitEars(manager);
    InitBrain(manager);
    AttackListInit(manager);
    AcceptAttackConfigInit(manager);
}

// The scheduler link is set by hand because this node is stored directly on the scheduler, not
// added through a parent that would copy the link.
void EnemyLogic::InitPatrol(AIBehaviorManager* manager) {
    auto patrol = std::make_shared<EnemyPatrol>(kForever, SI::Common, 1.f, 2.f, 0.01f);
    patrol->_AiBehaviorManager = manager;
    manager->patrolBehavior = patrol;
}

void EnemyLogic::InitEyes(AIBehaviorManager* manager) {
    SingleEnemyManager* enemy = manager->_SingleEnemyManager.get();
    // Without an enemy the node gets null eyes and zero for angle, distance and time. The settings
    // are read once, so later changes on the enemy do not reach this node.
    auto eyes = std::make_shared<Detect>(kForever, SI::Common, enemy ? enemy->eyesTransform.get() : nullptr,
                                         enemy ? enemy->fieldOfViewAngle : 0, enemy ? enemy->viewDistance : 0,
                                         enemy ? enemy->disappearTimeMax : 0, GameCommon::CharacterLayer);
    eyes->_AiBehaviorManager = manager;
    manager->eyesBehavior = eyes;
}

void EnemyLogic::InitBrain(AIBehaviorManager* manager) {
    auto brain = std::make_shared<BrainThink>(kForever, SI::Common);
    brain->_AiBehaviorManager = manager;
    manager->brainBehavior = brain;
}

// Both tables are emptied before the reset refills the interrupt states, so handlers and states
// from an earlier set-up do not linger. An empty findTarget leaves FindTarget without a handler.
void EnemyLogic::RegisterBattleBreakFuns(AIBehaviorManager* manager, AIBehaviorManager::BreakFun findTarget) {
    manager->BehaviorBreakFun.clear();
    manager->BehaviorBreakStateDic.clear();
    manager->ResetBehaviorBreakState();
    if (findTarget) manager->BehaviorBreakFunReg(AIBehaviorBreakType::FindTarget, std::move(findTarget));
    manager->BehaviorBreakFunReg(AIBehaviorBreakType::UseItem, AiCommon::DefaultUseItemBreakFun);
    manager->BehaviorBreakFunReg(AIBehaviorBreakType::LostSightTarget,
                                 AiCommon::DefaultLostSightTargetBreakFun);
    manager->BehaviorBreakFunReg(AIBehaviorBreakType::LookAtTarget, AiCommon::DefaultLookAtTargetBreakFun);
    manager->BehaviorBreakFunReg(AIBehaviorBreakType::StopMove, AiCommon::DefaultStopMoveBreakFun);
    manager->BehaviorBreakFunReg(AIBehaviorBreakType::BeParry, AiCommon::DefaultBeParryBreakFun);
    manager->BehaviorBreakFunReg(AIBehaviorBreakType::Damaged, AiCommon::DefaultYingZhiBreakFun);
}

void EnemyLogic::StartBattle(
    AIBehaviorManager* manager,
    const std::function<EnemyBehavior::Ptr(float, EnemyBehavior::SiblingInterrupt)>& makeRoot) {
    SingleEnemyManager* enemy = manager ? manager->_SingleEnemyManager.get() : nullptr;
    if (!enemy || enemy->isBattle) return;
    // Set before the root is built, so a second find-target arriving during the steps below
    // returns at the check above.
    enemy->isBattle = true;
    if (auto* patrol = dynamic_cast<EnemyPatrol*>(manager->patrolBehavior.get())) {
        // The stop flag is set before OnFinish, so the patrol is already marked as stopped when
        // its finish code runs.
        patrol->isStop = true;
        patrol->OnFinish();
    }
    EnemyBehavior::Ptr root = makeRoot(kForever, SI::Common);
    root->_BehaviorType = BehaviorType::Battle;
    manager->AddLastTopEnemyBehavior(root);
}

void EnemyLogic::LogFindTarget(AIBehaviorManager* manager) {
    if (manager && manager->_SingleEnemyManager)
        engine::Log::Message(" " + manager->_SingleEnemyManager->gameObject()->name() + "找到了玩家");
}

// Both parameters are taken by value: the coroutine reads them again after the wait, when the
// caller's own copies may be gone.
engine::Task<> EnemyLogic::LoadAttackList(engine::Ref<AIBehaviorManager> manager, std::vector<int> ids) {
    auto configs = co_await GrimholdTest::DataAllCharacter::Instance().GetConfigByIdList(ids);
    // The enemy may have been destroyed during the load, so its parts are looked up only after
    // this check.
    if (!manager || !manager->_SingleEnemyManager) co_return;
    EnemyAttacker* attacker = manager->_SingleEnemyManager->_EnemyAttacker.get();
    if (!attacker) co_return;
    std::vector<std::shared_ptr<EnemyAttackConfig>> list;
    list.reserve(configs.size());
    for (size_t i = 0; i < configs.size(); ++i) {
        auto config = std::dynamic_pointer_cast<EnemyAttackConfig>(configs[i]);
        // Reports only a configuration of the wrong type. One that is missing is passed on as
        // null, and the attacker logs it.
        if (configs[i] && !config)
            engine::Log::Error("{0}: attack {1} is not an enemy attack", manager->gameObject()->name(),
                               ids[i]);
        list.push_back(std::move(config));
    }
    attacker->HandlerAllAttackListInit(list);
}

engine::Task<> EnemyLogic::LoadAcceptAttackConfig(engine::Ref<AIBehaviorManager> manager, int id) {
    // The receiver is the one the enemy has when the load starts.
    engine::Ref<EnemyAcceptAttack> receiver;
    // Taken before the wait and held as a Ref, so a receiver destroyed during the load is skipped
    // at the assignment.
    if (manager && manager->_SingleEnemyManager)
        receiver = manager->_SingleEnemyManager->_EnemyAcceptAttack.get();
    auto config = co_await GrimholdTest::DataAllCharacter::Instance().GetAcceptAttackConfigByID(id);
    if (!manager) co_return;
    // A missing configuration empties the receiver's: its hits then play no reaction and push nothing.
    if (!config)
        engine::Log::Error("{0}: no hit-reaction configuration {1}", manager->gameObject()->name(), id);
    if (receiver) receiver->_AcceptAttackConfig = config;
}
