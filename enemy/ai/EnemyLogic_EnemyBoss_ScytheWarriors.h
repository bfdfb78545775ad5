/*
 * Declares the overrides that set up the boss and the static functions that carry its interrupt
 * into battle.
 */
#pragma once
#include <vector>

#include "enemy/EnemyLogic.h"

// The scythe warrior boss: scythe attacks 40000 to 40010, its own hit reactions, and its battle.
class EnemyLogic_EnemyBoss_ScytheWarriors : public EnemyLogic {
public:
    // The single id that AcceptAttackConfigInit passes to the loader.
    static constexpr int AcceptAttackConfigId = 1000000;
    static std::vector<int> AttackConfigIds();

    void Init(GrimholdTest::AIBehaviorManager* manager) override;
    void AttackListInit(GrimholdTest::AIBehaviorManager* manager) override;
    void AcceptAttackConfigInit(GrimholdTest::AIBehaviorManager* manager) override;
    static void BehaviorCommonBreakFunReg(GrimholdTest::AIBehaviorManager* manager);
    // Static, so its address can be registered as a plain function; it therefore reaches its enemy
    // only through manager.
    static void FindTargetBreakFun(GrimholdTest::AIBehaviorManager* manager,
                                   const GrimholdTest::AIBehaviorManager::BreakParms* parms);
};
