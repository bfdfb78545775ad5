#pragma once
#include <vector>

#include "enemy/EnemyLogic.h"

// The common enemy: attacks 20000 to 20002; its hit reactions are those set on its receiver.
class EnemyLogic_Enemy_4 : public EnemyLogic {
public:
    static inline const std::vector<int> AttackConfigIds{20000, 20001, 20002};

    void Init(GrimholdTest::AIBehaviorManager* manager) override;
    void AttackListInit(GrimholdTest::AIBehaviorManager* manager) override;
    static void BehaviorBreakFunReg(GrimholdTest::AIBehaviorManager* manager);
    static void FindTargetBreakFun(GrimholdTest::AIBehaviorManager* manager,
                                   const GrimholdTest::AIBehaviorManager::BreakParms* parms);
};
