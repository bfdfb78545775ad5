/*
 * Clears canBeParry and the battle plan's children, then plays the reaction animation.
 */
#include "enemy/ai/BeParry.h"

#include "character/AnimatorHandler.h"
#include "enemy/AIBehaviorManager.h"
#include "enemy/SingleEnemyManager.h"

void BeParry::OnStart() {
    EnemyBehavior::OnStart();
    SingleEnemyManager* enemy = _SingleEnemyManager();
    if (!enemy) return;
    enemy->canBeParry = false;
    if (auto* manager = _AiBehaviorManager.get()) manager->ClearBattleBehaviorSub();
    if (auto* handler = _AnimatiorHandler()) handler->PlayTargetAnimation(beParryAniName, true);
    // Overrides the constructor's budget, which stays in force when no enemy is found.
    lifeCycle = enemy->breakDefenseAnimLength;
}
