/*
 * Raises the find-target or lost-sight interrupt from the enemy's target, battle and sight flags,
 * then has the behaviour manager check its breaks in the same update.
 */
#include "enemy/BrainThink.h"

#include "enemy/AIBehaviorManager.h"
#include "enemy/SingleEnemyManager.h"

using GrimholdTest::AIBehaviorBreakType;
using GrimholdTest::AIBehaviorResult;

void BrainThink::OnStart() {
    hasTable_ = static_cast<bool>(_AiBehaviorManager);
}

AIBehaviorResult BrainThink::OnUpdate(float) {
    auto* manager = _AiBehaviorManager.get();
    SingleEnemyManager* enemy = _SingleEnemyManager();
    if (!manager || !enemy) return AIBehaviorResult::Continue;
    // Find-target is set again on every update until isBattle turns true, while lost-sight is set
    // only when its flag is not already up.
    if (enemy->CurrTarget && !enemy->isBattle)
        manager->SetBehaviorBreakState(AIBehaviorBreakType::FindTarget, true);
    else if (enemy->isBattle && !enemy->objectInSight &&
             !manager->GetBehaviorBreakState(AIBehaviorBreakType::LostSightTarget))
        manager->SetBehaviorBreakState(AIBehaviorBreakType::LostSightTarget, true);
    manager->CheckBreak();
    return AIBehaviorResult::Continue;
}
