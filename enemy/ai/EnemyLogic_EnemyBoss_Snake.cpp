/*
 * Wires the snake to its manager: Init registers FindTargetBreakFun, which logs the find and
 * starts the charging battle.
 */
#include "enemy/ai/EnemyLogic_EnemyBoss_Snake.h"

#include <memory>

#include "enemy/ai/EnemyBattle_EnemyBoss_Snake.h"

using GrimholdTest::AIBehaviorManager;
using SI = EnemyBehavior::SiblingInterrupt;

void EnemyLogic_EnemyBoss_Snake::Init(AIBehaviorManager* manager) {
    EnemyLogic::Init(manager);
    BehaviorCommonBreakFunReg(manager);
}

void EnemyLogic_EnemyBoss_Snake::AttackListInit(AIBehaviorManager* manager) {
    // An empty id list is passed rather than leaving out the override, so the load still goes
    // through the same path.
    LoadAttackList(manager, {}).Forget();
}

void EnemyLogic_EnemyBoss_Snake::AcceptAttackConfigInit(AIBehaviorManager* manager) {
    LoadAcceptAttackConfig(manager, AcceptAttackConfigId).Forget();
}

void EnemyLogic_EnemyBoss_Snake::BehaviorCommonBreakFunReg(AIBehaviorManager* manager) {
    RegisterBattleBreakFuns(manager, &FindTargetBreakFun);
}

void EnemyLogic_EnemyBoss_Snake::FindTargetBreakFun(AIBehaviorManager* manager,
                                                    const AIBehaviorManager::BreakParms*) {
    LogFindTarget(manager);
    // The battle inherits its constructors down the class chain, so the same two arguments fit
    // here.
    StartBattle(manager,
                [](float life, SI si) { return std::make_shared<EnemyBattle_EnemyBoss_Snake>(life, si); });
}
