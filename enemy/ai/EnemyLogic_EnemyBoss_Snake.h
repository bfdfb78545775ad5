#pragma once
#include "enemy/EnemyLogic.h"

// The great snake boss: no attacks of its own, the common hit reactions, and its charging battle.
class EnemyLogic_EnemyBoss_Snake : public EnemyLogic {
public:
    static constexpr int AcceptAttackConfigId = 1;

    void Init(GrimholdTest::AIBehaviorManager* manager) override;
    void AttackListInit(GrimholdTest::AIBehaviorManager* manager) override;
    void AcceptAttackConfigInit(GrimholdTest::AIBehaviorManager* manager) override;
    static void BehaviorCommonBreakFunReg(GrimholdTest::AIBehaviorManager* manager);
    static void FindTargetBreakFun(GrimholdTest::AIBehaviorManager* manager,
                                   const GrimholdTest::AIBehaviorManager::BreakParms* parms);
};
