/*
 * Wires the boss to its manager: Init registers FindTargetBreakFun, which logs the find and starts
 * the scythe battle as the new behavior. The two config methods start loads by id and drop the
 * results, so nothing here waits for them.
 */
#include "enemy/ai/EnemyLogic_EnemyBoss_ScytheWarriors.h"

#include <memory>

#include "enemy/ai/EnemyBattle_EnemyBoss_ScytheWarriors.h"

using GrimholdTest::AIBehaviorManager;
using SI = EnemyBehavior::SiblingInterrupt;

std::vector<int> EnemyLogic_EnemyBoss_ScytheWarriors::AttackConfigIds() {
    std::vector<int> ids;
    // The upper bound is included, which gives eleven ids.
    for (int id = 40000; id <= 40010; ++id) ids.push_back(id);
    return ids;
}

void EnemyLogic_EnemyBoss_ScytheWarriors::Init(AIBehaviorManager* manager) {
    // The base set-up runs first, then the battle interrupt is registered on the same manager.
    EnemyLogic::Init(manager);
    BehaviorCommonBreakFunReg(manager);
}

void EnemyLogic_EnemyBoss_ScytheWarriors::AttackListInit(AIBehaviorManager* manager) {
    LoadAttackList(manager, AttackConfigIds()).Forget();
}

void EnemyLogic_EnemyBoss_ScytheWarriors::AcceptAttackConfigInit(AIBehaviorManager* manager) {
    LoadAcceptAttackConfig(manager, AcceptAttackConfigId).Forget();
}

void EnemyLogic_EnemyBoss_ScytheWarriors::BehaviorCommonBreakFunReg(AIBehaviorManager* manager) {
    RegisterBattleBreakFuns(manager, &FindTargetBreakFun);
}

void EnemyLogic_EnemyBoss_ScytheWarriors::FindTargetBreakFun(AIBehaviorManager* manager,
                                                             const AIBehaviorManager::BreakParms*) {
    LogFindTarget(manager);
    // The factory captures nothing; the lifetime and sibling interrupt are supplied by
    // StartBattle.
    StartBattle(manager, [](float life, SI si) {
        return std::make_shared<EnemyBattle_EnemyBoss_ScytheWarriors>(life, si);
    });
}
