/*
 * Turns an approach into a single move child aimed at the target, handing it this node's time
 * budget, arrival distance, facing mode and arrival callback.
 */
#include "enemy/ai/Approach.h"

#include <memory>

#include "enemy/ai/MoveSomeWhere.h"

Approach::Approach(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, LookSwitch _lookSwitch,
                   bool _isSprint, float _arriveDistance, ApproachWay _currentApproachWay,
                   std::function<void()> _ArriveTargetAC)
    : EnemyBehavior(_lifeCycle, currentSiblingInterrupt),
      ArriveTargetAC(std::move(_ArriveTargetAC)),
      lookSwitch(_lookSwitch),
      currentApproachWay(_currentApproachWay),
      isSprint(_isSprint),
      arriveDistance(_arriveDistance) {}

void Approach::OnStart() {
    EnemyBehavior::OnStart();
    // Any other way, such as PincerOffensive, leaves the node without the move child, so
    // ArriveTargetAC is not handed on.
    if (currentApproachWay != ApproachWay::Common) return;
    AddFirstSubEnemyBehavior(std::make_shared<MoveSomeWhere>(
        lifeCycle, SiblingInterrupt::Common, MoveSwitch::ByTarget, engine::Vector3::zero(), Dir_Type::None,
        isSprint, arriveDistance, lookSwitch, ArriveTargetAC));
}
