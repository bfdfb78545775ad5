#include "enemy/AiCommon.h"

#include <memory>

#include "enemy/SingleEnemyManager.h"
#include "enemy/Wait.h"
#include "foundation/GameCommon.h"

using GrimholdTest::AIBehaviorManager;
using SI = EnemyBehavior::SiblingInterrupt;

void AiCommon::DefaultLostSightTargetBreakFun(AIBehaviorManager* manager, const Parms*) {
    if (!manager) return;
    manager->ClearBattleBehavior();
    manager->AddLastTopEnemyBehavior(std::make_shared<Wait>(1.f, SI::Common));
    if (manager->_SingleEnemyManager) manager->_SingleEnemyManager->isBattle = false;
}

void AiCommon::DefaultBeParryBreakFun(AIBehaviorManager* manager, const Parms*) {
    // Without a battle there is no act to break.
    if (!manager || !manager->battleBehavior) return;
    manager->ClearBattleBehaviorSub();
    auto& root = manager->battleBehavior;
    if (root->SubBehaviorList()) root->SubBehaviorList()->clear();
    if (MakeBeParry)
        if (auto node = MakeBeParry(10.f, SI::Break, GameCommon::BeParryAniName))
            root->AddFirstSubEnemyBehavior(node);
}

void AiCommon::DefaultYingZhiBreakFun(AIBehaviorManager* manager, const Parms* parms) {
    if (!manager || !manager->battleBehavior || !parms || !MakeGetDamaged) return;
    auto node = MakeGetDamaged(*parms);
    if (!node) return;
    manager->battleBehavior->ClearSubEnemyAction();
    manager->battleBehavior->AddFirstSubEnemyBehavior(node);
}

void AiCommon::DefaultInFallBreakFun(AIBehaviorManager* manager, const Parms*) {
    if (!manager || !manager->battleBehavior) return;
    auto& root = manager->battleBehavior;
    if (root->HasSubBehavior<Wait>()) return;
    auto wait = std::make_shared<Wait>(1.f, SI::Break);
    root->ClearSubEnemyAction();
    root->AddFirstSubEnemyBehavior(wait);
}
