/*
 * Steers the enemy through AiSteer toward a goal that is worked out anew on each update. OnUpdate
 * first deals with a busy or dead enemy and with the time budget, then picks the destination by
 * moveSwith and tests for arrival, and last hands look, destination and sprint to the follower.
 * Arrival runs the callback before it reports success. OnFinish undoes what steering left behind:
 * the sprint, the path and the lock-on flag.
 */
#include "enemy/ai/MoveSomeWhere.h"

#include <fmt/format.h>

#include "character/GrimholdTestCharacterController.h"
#include "enemy/SingleEnemyManager.h"
#include "enemy/ai/AiSteer.h"
#include "engine/core/Transform.h"
#include "engine/math/MathFormat.h"
#include "foundation/GameCommon.h"

using engine::Vector3;
using GrimholdTest::AIBehaviorResult;

MoveSomeWhere::MoveSomeWhere(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt,
                             MoveSwitch _moveSwitch, const Vector3& _globalPos, Dir_Type dirType,
                             bool _isSprint, float _arriveDistance, LookSwitch _lookSwitch,
                             std::function<void()> _ArriveTargetAC)
    : EnemyBehavior(_lifeCycle, currentSiblingInterrupt),
      moveSwith(_moveSwitch),
      lookSwith(_lookSwitch),
      globalPos(_globalPos),
      _DirType(dirType),
      arriveDistance(_arriveDistance),
      isSprint(_isSprint),
      ArriveTargetAC(std::move(_ArriveTargetAC)) {}

std::string MoveSomeWhere::ToString() const {
    return CommonText() + fmt::format("  _DirType:{0}\n  moveSwith:{1}\n  gobalPos:{2}\n",
                                      static_cast<int>(_DirType), static_cast<int>(moveSwith),
                                      engine::ToString(globalPos));
}

void MoveSomeWhere::Arrive() {
    if (ArriveTargetAC) ArriveTargetAC();
}

AIBehaviorResult MoveSomeWhere::OnUpdate(float delta) {
    // Returning before the countdown means that time spent busy does not use up the budget, and no
    // new goal is given meanwhile.
    if (AiSteer::IsInteracting(*this) || AiSteer::IsDead(*this)) return AIBehaviorResult::Continue;
    // A budget of 0 or less at the start means no time limit. With 0.05 left and a delta of 0.1 it
    // drops to -0.05 and the behaviour ends before it steers again.
    if (lifeCycle > 0) {
        lifeCycle -= delta;
        if (lifeCycle <= 0) return AIBehaviorResult::Success;
    }
    SingleEnemyManager* enemy = _SingleEnemyManager();
    engine::Transform* t = target();
    const Vector3 self = AiSteer::Position(*this);
    switch (moveSwith) {
        case MoveSwitch::ByTarget: {
            // Without a target there is nothing to walk to.
            if (!t) return AIBehaviorResult::Success;
            if ((t->position() - self).magnitude() <= arriveDistance) {
                Arrive();
                return AIBehaviorResult::Success;
            }
            if (_GrimholdController()) destination = t->position();
            break;
        }
        case MoveSwitch::ByGlobalPos: {
            const Vector3 d = globalPos - AiSteer::TransientPosition(*this);
            if (_GrimholdController()) {
                destination = globalPos;
                if (d.magnitude() <= arriveDistance) {
                    Arrive();
                    // The goal becomes the enemy's own position so that the follower does not go
                    // on toward globalPos. This comes after Arrive, so it replaces a destination
                    // the callback may have set.
                    if (AiSteer::HasFollower(*this)) {
                        AiSteer::SetDestination(*this, self);
                        AiSteer::SetLook(*this, AiSteer::Forward(*this));
                        AiSteer::SetSprint(*this, isSprint);
                    }
                    return AIBehaviorResult::Success;
                }
            }
            break;
        }
        case MoveSwitch::ByDir_Type:
            // The goal is taken from the current position each time and so moves ahead of the
            // enemy; this mode has no arrival test and ends only through the budget.
            if (AiSteer::HasFollower(*this)) destination = GetNextPosByDir_Type2(_DirType, 2);
            break;
    }
    if (!AiSteer::HasFollower(*this)) return AIBehaviorResult::Continue;
    if (lookSwith == LookSwitch::Target) {
        if (t) AiSteer::SetLook(*this, t->position() - self);
        if (enemy) enemy->lockOnFlag = true;
    } else {
        AiSteer::SetLook(*this, destination - self);
        if (enemy) enemy->lockOnFlag = false;
    }
    AiSteer::SetDestination(*this, destination);
    AiSteer::SetSprint(*this, isSprint);
    return AIBehaviorResult::Continue;
}

void MoveSomeWhere::OnFinish() {
    EnemyBehavior::OnFinish();
    if (AiSteer::HasFollower(*this)) {
        if (auto* controller = _GrimholdController()) controller->isSprint = false;
        AiSteer::ClearPath(*this);
    }
    // The flag is lowered only in the look mode that raises it.
    if (lookSwith == LookSwitch::Target)
        if (auto* enemy = _SingleEnemyManager()) enemy->lockOnFlag = false;
}

Vector3 MoveSomeWhere::GetNextPosByDir_Type2(Dir_Type dirType, float mult) const {
    return AiSteer::Position(*this) + GameCommon::GetDirByDir_TypeAndTf(_MyTransform(), dirType, mult) * 2.f;
}

Vector3 MoveSomeWhere::GetPos(const Vector3& direction) const {
    const Vector3 self = AiSteer::Position(*this);
    engine::Transform* t = target();
    const Vector3 origin(self.x, t ? t->position().y : self.y, self.z);
    // With an end distance of 0.2 and a capsule radius of 0.5 the point lies 0.8 away, so the
    // extra 0.1 keeps it outside the reach of both.
    const float reach = AiSteer::EndReachedDistance(*this) + AiSteer::CapsuleRadius(*this) + 0.1f;
    return origin + direction.normalized() * reach;
}
