/*
 * Holds an enemy within a distance band around its target until its time runs out. Each update
 * measures the distance, and currentState together with the presence of a child move decides
 * whether to side-step, approach, back off or leave the running move alone. A new movement follows
 * the same order: clear the children, set the state, add one move. The moves are given the
 * remaining lifeCycle as their own time.
 */
#include "enemy/ai/KeepDictance.h"

#include <memory>

#include "enemy/ai/AiSteer.h"
#include "enemy/ai/MoveSomeWhere.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/GameCommon.h"

using engine::Vector3;
using GrimholdTest::AIBehaviorResult;

KeepDictance::KeepDictance(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, float _minKeepDicMove,
                           float _maxKeepDicMove, bool _isLeft, float _radiusMul, float _arriveDistance,
                           LookSwitch lookSwitch, KeepDicWay _currentKeepDicWay,
                           std::function<void()> _CustomArriveDicAC)
    : EnemyBehavior(_lifeCycle, currentSiblingInterrupt),
      minKeepDicMove(_minKeepDicMove),
      maxKeepDicMove(_maxKeepDicMove),
      isLeft(_isLeft),
      radiusMul(_radiusMul),
      currentLookSwitch(lookSwitch),
      arriveDistance(_arriveDistance),
      CustomArriveDicAC(std::move(_CustomArriveDicAC)),
      currentKeepDicWay(_currentKeepDicWay) {}

AIBehaviorResult KeepDictance::OnUpdate(float delta) {
    // Covers a behavior created with no time at all, which ends without adding a move.
    if (lifeCycle <= 0) return AIBehaviorResult::Success;
    HanleKeepDictance();
    // Subtracted after the handling, so a move added in this update gets the time left before the
    // subtraction. From 0.05 with steps of 0.02, the third update ends the behavior.
    lifeCycle -= delta;
    return lifeCycle <= 0 ? AIBehaviorResult::Success : AIBehaviorResult::Continue;
}

void KeepDictance::HanleKeepDictance() {
    engine::Transform* t = target();
    // With no target no move is chosen, but OnUpdate goes on counting the time down.
    if (!t) return;
    const float dist = Vector3::Distance(AiSteer::Position(*this), t->position());
    const bool moving = HasSubBehavior<MoveSomeWhere>();
    // Both limits belong to the band: with 3 and 5, distances 3 and 5 each start a side-step from
    // state none. Once in keepDic, a side-step still moving is left alone, and one that has
    // finished is followed by another.
    const bool sideStep =
        (dist >= minKeepDicMove && dist <= maxKeepDicMove && currentState == KeepDicState::none) ||
        (moving && currentState != KeepDicState::keepDic) ||
        (!moving && currentState == KeepDicState::keepDic);
    if (sideStep) {
        ClearSubEnemyAction();
        currentState = KeepDicState::keepDic;
        const Dir_Type side = isLeft ? Dir_Type::Left : Dir_Type::Right;
        // Simple picks a fixed point from the current position and walks to it; Circle passes only
        // the side, so the move works by direction. The type of the first argument selects the
        // AddMove overload.
        if (currentKeepDicWay == KeepDicWay::Simple)
            AddMove(GetPos(side), false);
        else if (currentKeepDicWay == KeepDicWay::Circle)
            AddMove(side, false);
    } else if (dist > maxKeepDicMove && currentState == KeepDicState::none) {
        engine::Log::Message("靠近");
        ClearSubEnemyAction();
        currentState = KeepDicState::close;
        AddMove(Dir_Type::Front, true);
    } else if (dist < minKeepDicMove && currentState == KeepDicState::none) {
        engine::Log::Message("远离");
        ClearSubEnemyAction();
        currentState = KeepDicState::farAwayFrom;
        AddMove(Dir_Type::Back, true);
    }
}

// The direction form fills the position with zero and the position form fills the direction with
// None; the MoveSwitch value says which of the two is meant.
void KeepDictance::AddMove(Dir_Type dirType, bool sprint) {
    AddFirstSubEnemyBehavior(std::make_shared<MoveSomeWhere>(
        lifeCycle, SiblingInterrupt::Common, MoveSwitch::ByDir_Type, Vector3::zero(), dirType, sprint,
        arriveDistance, currentLookSwitch, nullptr));
}

void KeepDictance::AddMove(const Vector3& position, bool sprint) {
    AddFirstSubEnemyBehavior(std::make_shared<MoveSomeWhere>(
        lifeCycle, SiblingInterrupt::Common, MoveSwitch::ByGlobalPos, position, Dir_Type::None, sprint,
        arriveDistance, currentLookSwitch, nullptr));
}

Vector3 KeepDictance::GetPos(Dir_Type side) const {
    // An end-reached distance of 0.2, a radius of 0.5 and a radiusMul of 2 give 1.3. For a
    // radiusMul of zero or more, the sum stays above the end-reached distance, so the step is
    // longer than the range that already counts as arrived.
    const float mult = AiSteer::EndReachedDistance(*this) + AiSteer::CapsuleRadius(*this) * radiusMul + 0.1f;
    return AiSteer::Position(*this) + GameCommon::GetDirByDir_TypeAndTf(_MyTransform(), side, mult);
}
