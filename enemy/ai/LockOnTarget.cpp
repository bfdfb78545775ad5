/*
 * Raises the enemy's lock-on flag on start, leaves the turning to a TurnToTarget child that gets
 * the same time budget, and lowers the flag in OnFinish.
 */
#include "enemy/ai/LockOnTarget.h"

#include <memory>

#include "character/CharacterManger.h"
#include "enemy/SingleEnemyManager.h"
#include "enemy/ai/TurnToTarget.h"
#include "engine/core/GameObject.h"

using GrimholdTest::AIBehaviorResult;

void LockOnTarget::OnStart() {
    engine::Transform* t = target();
    SingleEnemyManager* enemy = _SingleEnemyManager();
    if (!t || !enemy) return;
    if (auto* character = t->gameObject()->GetComponent<CharacterManger>())
        if (character->lockOnTarget) lockOnTargetTf = character->lockOnTarget.get();
    enemy->lockOnFlag = true;
    AddFirstSubEnemyBehavior(std::make_shared<TurnToTarget>(lifeCycle, SiblingInterrupt::Common, 0, false));
}

void LockOnTarget::OnFinish() {
    EnemyBehavior::OnFinish();
    if (auto* enemy = _SingleEnemyManager()) enemy->lockOnFlag = false;
}

AIBehaviorResult LockOnTarget::OnUpdate(float) {
    // The point stays empty when OnStart found no target, no enemy or no point on the character,
    // and the behaviour then ends in this update.
    if (!lockOnTargetTf) return AIBehaviorResult::Success;
    return HasChildren() ? AIBehaviorResult::Continue : AIBehaviorResult::Success;
}
