/*
 * Starts the draw and adds a LockOnTarget with the same time budget at the end of its parent's
 * children.
 */
#include "enemy/ai/ShootReady.h"

#include <memory>

#include "enemy/EnemyAttacker.h"
#include "enemy/ai/LockOnTarget.h"

void ShootReady::OnStart() {
    if (auto* attacker = _EnemyAttacker()) attacker->HandleDrawArrow(_SingleEnemyManager(), actionId);
    if (auto parent = Parent.lock())
        parent->AddLastSubEnemyBehavior(std::make_shared<LockOnTarget>(lifeCycle, SiblingInterrupt::Common));
}
