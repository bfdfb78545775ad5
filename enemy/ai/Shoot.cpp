/*
 * Adds its two steps in reverse: both go in at the front, so ShootReady ends up ahead of
 * ShootArrow.
 */
#include "enemy/ai/Shoot.h"

#include <memory>

#include "enemy/ai/ShootArrow.h"
#include "enemy/ai/ShootReady.h"

void Shoot::OnStart() {
    AddFirstSubEnemyBehavior(std::make_shared<ShootArrow>(1.f, SiblingInterrupt::Common));
    AddFirstSubEnemyBehavior(std::make_shared<ShootReady>(3.5f, SiblingInterrupt::Common, actionId));
}
