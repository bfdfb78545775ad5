/*
 * Points the enemy's look at the target on each update until an end test is met. The tests come
 * before the steering, so with turnSwitch 1 an enemy already aligned ends without starting the
 * animation.
 */
#include "enemy/ai/TurnToTarget.h"

#include <fmt/format.h>

#include "character/AnimatorHandler.h"
#include "enemy/ai/AiSteer.h"
#include "engine/core/Transform.h"

using engine::Vector3;
using GrimholdTest::AIBehaviorResult;

TurnToTarget::TurnToTarget(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, int _turnSwitch,
                           bool _isNeedPlayerAni)
    : EnemyBehavior(_lifeCycle, currentSiblingInterrupt),
      turnSwitch(_turnSwitch),
      isNeedPlayerAni(_isNeedPlayerAni) {}

std::string TurnToTarget::ToString() const {
    float angle = 0;
    if (auto* t = target())
        angle = Vector3::Angle(AiSteer::Forward(*this), t->position() - AiSteer::Position(*this));
    return CommonText() + fmt::format("  turnSwitch:{0}\n与目标的角度差:{1}\n", turnSwitch, angle);
}

AIBehaviorResult TurnToTarget::OnUpdate(float delta) {
    engine::Transform* t = target();
    if (!t) return AIBehaviorResult::Success;
    const Vector3 d = t->position() - AiSteer::Position(*this);
    // A turn until aligned also keeps to its budget, so a target that keeps circling cannot hold it
    // for ever.
    if (turnSwitch == 1 && Vector3::Angle(d, AiSteer::Forward(*this)) <= AlignedAngle)
        return AIBehaviorResult::Success;
    // The budget is tested before it is spent: with 0.1 left and a delta of 0.1 this update still
    // steers and the next one ends. A budget that starts at 0 ends at once.
    if (lifeCycle <= 0) return AIBehaviorResult::Success;
    // The flag keeps the animation from being restarted on each update.
    if (isNeedPlayerAni && !isPlayingTurnAni) {
        if (auto* handler = _AnimatiorHandler()) handler->PlayTargetAnimation(TurnAniName, true);
        isPlayingTurnAni = true;
    }
    AiSteer::SetLook(*this, d);
    lifeCycle -= delta;
    return AIBehaviorResult::Continue;
}
