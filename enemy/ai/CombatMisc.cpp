/*
 * Start and update steps for small combat nodes: playing an animation, putting away a thrown
 * weapon, and shooting. Shoot queues a draw step and a release step; the draw step also adds an
 * aiming sibling to their shared parent.
 */
#include <memory>

#include "character/AnimatorHandler.h"
#include "character/SetRangeDetection.h"
#include "character/ThrowWeaponPool.h"
#include "enemy/EnemyAttacker.h"
#include "enemy/SingleEnemyManager.h"
#include "enemy/ai/LockOnTarget.h"
#include "enemy/ai/PlayAniAndWaitEnd.h"
#include "enemy/ai/ReginWeapon.h"
#include "enemy/ai/Shoot.h"
#include "engine/core/GameObject.h"

using GrimholdTest::AIBehaviorResult;

void PlayAniAndWaitEnd::OnStart() {
    EnemyBehavior::OnStart();
    if (auto* handler = _AnimatiorHandler()) handler->PlayTargetAnimation(aniName, aniLayer, isInteracting);
}

void ReginWeapon::OnStart() {
    EnemyBehavior::OnStart();
    SingleEnemyManager* enemy = _SingleEnemyManager();
    if (!enemy || !enemy->isThrowWeapon) return;
    if (auto* pool = ThrowWeaponPool::Instance()) {
        auto it = pool->ThrowWeapons.find(enemy->gameObject()->GetInstanceID());
        if (it != pool->ThrowWeapons.end()) {
            // The weapon is reached through the pool entry, so it is hidden before that entry
            // goes.
            if (auto* weapon = it->second.second.get()) weapon->gameObject()->SetActive(false);
            pool->RemoveByGo(enemy->gameObject());
        }
    }
    // Cleared even without a pool entry, so a later start returns early.
    enemy->isThrowWeapon = false;
}

void Shoot::OnStart() {
    AddFirstSubEnemyBehavior(std::make_shared<ShootArrow>(1.f, SiblingInterrupt::Common));
    // Added second but inserted at the front, so the draw (3.5) comes ahead of the release (1).
    AddFirstSubEnemyBehavior(std::make_shared<ShootReady>(3.5f, SiblingInterrupt::Common, actionId));
}

void ShootReady::OnStart() {
    if (auto* attacker = _EnemyAttacker()) attacker->HandleDrawArrow(_SingleEnemyManager(), actionId);
    if (auto parent = Parent.lock())
        parent->AddLastSubEnemyBehavior(std::make_shared<LockOnTarget>(lifeCycle, SiblingInterrupt::Common));
}

AIBehaviorResult ShootArrow::OnUpdate(float) {
    if (auto* attacker = _EnemyAttacker()) attacker->HandleShotArrow().Forget();
    return AIBehaviorResult::Success;
}
