/*
 * Sets the enemy's own position as its destination on every update.
 */
#include "enemy/Wait.h"

#include "enemy/ai/AiSteer.h"

GrimholdTest::AIBehaviorResult Wait::OnUpdate(float delta) {
    AiSteer::SetDestination(*this, AiSteer::Position(*this));
    return DefaultHandleLifeCycle(delta);
}
