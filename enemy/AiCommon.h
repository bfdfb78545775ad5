#pragma once
#include <functional>
#include <string>

#include "enemy/AIBehaviorManager.h"

// The default interrupt handlers the set-up classes register.
class AiCommon {
public:
    using Parms = GrimholdTest::AIBehaviorManager::BreakParms;

    // Builders of the combat reaction nodes, installed by the combat nodes' library; an unset
    // builder means the reaction is not available and the handler only clears the battle's acts.
    static inline std::function<EnemyBehavior::Ptr(float lifeCycle, EnemyBehavior::SiblingInterrupt,
                                                   const std::string& aniName)>
        MakeBeParry;
    static inline std::function<EnemyBehavior::Ptr(const Parms& parms)> MakeGetDamaged;

    static void DefaultFindAttackBreakFun(GrimholdTest::AIBehaviorManager*, const Parms*) {}
    static void DefaultUseItemBreakFun(GrimholdTest::AIBehaviorManager*, const Parms*) {}
    static void DefaultLookAtTargetBreakFun(GrimholdTest::AIBehaviorManager*, const Parms*) {}
    static void DefaultStopMoveBreakFun(GrimholdTest::AIBehaviorManager*, const Parms*) {}
    static void DefaultLostSightTargetBreakFun(GrimholdTest::AIBehaviorManager* manager, const Parms*);
    static void DefaultBeParryBreakFun(GrimholdTest::AIBehaviorManager* manager, const Parms*);
    static void DefaultYingZhiBreakFun(GrimholdTest::AIBehaviorManager* manager, const Parms* parms);
    static void DefaultInFallBreakFun(GrimholdTest::AIBehaviorManager* manager, const Parms*);
};
