/*
 * Holds the set-up of three enemy logics, which share one pattern. Init runs the base set-up and
 * registers the logic's FindTargetBreakFun; when called, that function passes StartBattle a
 * factory for the battle class. The logics differ in the ids they load, in whether they log the
 * find, and in the battle they create. The functions keep no state here and work through the
 * manager they are given.
 */
#include <memory>

#include "enemy/SingleEnemyManager.h"
#include "enemy/ai/EnemyBattle_EnemyBoss_ScytheWarriors.h"
#include "enemy/ai/EnemyBattle_EnemyBoss_Snake.h"
#include "enemy/ai/EnemyBattle_Enemy_Test.h"
#include "enemy/ai/EnemyLogic_EnemyBoss_ScytheWarriors.h"
#include "enemy/ai/EnemyLogic_EnemyBoss_Snake.h"
#include "enemy/ai/EnemyLogic_Enemy_4.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using GrimholdTest::AIBehaviorManager;
using SI = EnemyBehavior::SiblingInterrupt;

namespace {
// Root must be constructible from a lifetime and a sibling interrupt and convert to EnemyBehavior.
// The common return type gives each instance the same signature, so its address can be passed to
// StartBattle directly.
template <class Root>
EnemyBehavior::Ptr MakeRoot(float life, SI si) {
    return std::make_shared<Root>(life, si);
}

void LogFound(AIBehaviorManager* manager) {
    // Without a manager or its enemy there is no name to print, so the message is skipped; the
    // callers go on to StartBattle either way.
    if (manager && manager->_SingleEnemyManager)
        engine::Log::Message(" " + manager->_SingleEnemyManager->gameObject()->name() + "找到了玩家");
}
}  // namespace

std::vector<int> EnemyLogic_EnemyBoss_ScytheWarriors::AttackConfigIds() {
    std::vector<int> ids;
    // Runs from 40000 up to and including 40010, the same range the battle's keypad test can
    // produce.
    for (int id = 40000; id <= 40010; ++id) ids.push_back(id);
    return ids;
}

void EnemyLogic_EnemyBoss_ScytheWarriors::Init(AIBehaviorManager* manager) {
    EnemyLogic::Init(manager);
    BehaviorCommonBreakFunReg(manager);
}

void EnemyLogic_EnemyBoss_ScytheWarriors::AttackListInit(AIBehaviorManager* manager) {
    // Forget drops the load's result, so this returns without waiting for the list or learning
    // whether it arrived.
    LoadAttackList(manager, AttackConfigIds()).Forget();
}

void EnemyLogic_EnemyBoss_ScytheWarriors::AcceptAttackConfigInit(AIBehaviorManager* manager) {
    LoadAcceptAttackConfig(manager, AcceptAttackConfigId).Forget();
}

void EnemyLogic_EnemyBoss_ScytheWarriors::BehaviorCommonBreakFunReg(AIBehaviorManager* manager) {
    // FindTargetBreakFun is static, which lets it be registered without an instance of the logic.
    RegisterBattleBreakFuns(manager, &FindTargetBreakFun);
}

void EnemyLogic_EnemyBoss_ScytheWarriors::FindTargetBreakFun(AIBehaviorManager* manager,
                                                             const AIBehaviorManager::BreakParms*) {
    LogFound(manager);
    StartBattle(manager, &MakeRoot<EnemyBattle_EnemyBoss_ScytheWarriors>);
}

void EnemyLogic_EnemyBoss_Snake::Init(AIBehaviorManager* manager) {
    EnemyLogic::Init(manager);
    BehaviorCommonBreakFunReg(manager);
}

void EnemyLogic_EnemyBoss_Snake::AttackListInit(AIBehaviorManager* manager) {
    // The snake asks for no attack ids; its battle's first act is a move, not an attack.
    LoadAttackList(manager, {}).Forget();
}

void EnemyLogic_EnemyBoss_Snake::AcceptAttackConfigInit(AIBehaviorManager* manager) {
    LoadAcceptAttackConfig(manager, AcceptAttackConfigId).Forget();
}

void EnemyLogic_EnemyBoss_Snake::BehaviorCommonBreakFunReg(AIBehaviorManager* manager) {
    RegisterBattleBreakFuns(manager, &FindTargetBreakFun);
}

void EnemyLogic_EnemyBoss_Snake::FindTargetBreakFun(AIBehaviorManager* manager, const AIBehaviorManager::BreakParms*) {
    LogFound(manager);
    StartBattle(manager, &MakeRoot<EnemyBattle_EnemyBoss_Snake>);
}

void EnemyLogic_Enemy_4::Init(AIBehaviorManager* manager) {
    EnemyLogic::Init(manager);
    BehaviorBreakFunReg(manager);
}

void EnemyLogic_Enemy_4::AttackListInit(AIBehaviorManager* manager) {
    LoadAttackList(manager, AttackConfigIds).Forget();
}

void EnemyLogic_Enemy_4::BehaviorBreakFunReg(AIBehaviorManager* manager) {
    RegisterBattleBreakFuns(manager, &FindTargetBreakFun);
}

void EnemyLogic_Enemy_4::FindTargetBreakFun(AIBehaviorManager* manager, const AIBehaviorManager::BreakParms*) {
    // Unlike the two bosses, this enemy starts its battle without logging the find.
    StartBattle(manager, &MakeRoot<EnemyBattle_Enemy_Test>);
}
