/*
 * Wires the common enemy to its manager, so that finding a target starts the keypad-driven battle.
 */
#include "enemy/ai/EnemyLogic_Enemy_4.h"

#include <memory>

#include "enemy/ai/EnemyBattle_Enemy_Test.h"

using GrimholdTest::AIBehaviorManager;
using SI = EnemyBehavior::SiblingInterrupt;

void EnemyLogic_Enemy_4::Init(AIBehaviorManager* manager) {
    EnemyLogic::Init(manager);
    BehaviorBreakFunReg(manager);
}

void EnemyLogic_Enemy_4::AttackListInit(AIBehaviorManager* manager) {
    // The ids come from a static list shared by all instances; the load's result is dropped, so do
    // not count on it being finished on return.
    LoadAttackList(manager, AttackConfigIds).Forget();
}

void EnemyLogic_Enemy_4::BehaviorBreakFunReg(AIBehaviorManager* manager) {
    RegisterBattleBreakFuns(manager, &FindTargetBreakFun);
}

void EnemyLogic_Enemy_4::FindTargetBreakFun(AIBehaviorManager* manager,
                                            const AIBehaviorManager::BreakParms*) {
    StartBattle(manager,
                [](float life, SI si) { return std::make_shared<EnemyBattle_Enemy_Test>(life, si); });
}
