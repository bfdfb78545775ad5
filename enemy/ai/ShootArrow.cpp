/*
 * Starts the attacker's shot and succeeds at once, without waiting for the task it lets go.
 */
#include "enemy/ai/ShootArrow.h"

#include "enemy/EnemyAttacker.h"

GrimholdTest::AIBehaviorResult ShootArrow::OnUpdate(float) {
    if (auto* attacker = _EnemyAttacker()) attacker->HandleShotArrow().Forget();
    return GrimholdTest::AIBehaviorResult::Success;
}
