/*
 * Alternates between walking and pausing over a list of way points. OnStart resolves the list and
 * picks a starting index by distance; OnUpdate then waits at that index, steps to the next one and
 * adds a single move as a child. The child's disappearance is the signal that the walk is over,
 * and isWait tells the two phases apart.
 */
#include "enemy/ai/EnemyPatrol.h"

#include <fmt/format.h>

#include <memory>

#include "enemy/SingleEnemyManager.h"
#include "enemy/ai/AiSteer.h"
#include "enemy/ai/MoveSomeWhere.h"
#include "enemy/path/MosterPath.h"
#include "enemy/path/PatrolPath.h"
#include "enemy/path/PatrolPathManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::Vector3;
using GrimholdTest::AIBehaviorResult;

std::string EnemyPatrol::ToString() const {
    return CommonText() +
           fmt::format(
               "  randomWaitMin:{0}\n  randomWaitMax:{1}\n  waitDuration:{2}\n  isWait:{3}\n  "
               "waypointIndex:{4}\n  startTime:{5}\n  arriveDistance:{6}\n  waypoints.length:{7}\n",
               randomWaitMin, randomWaitMax, waitDuration, isWait, waypointIndex, startTime, arriveDistance,
               waypoints ? waypoints->size() : 0);
}

void EnemyPatrol::OnStart() {
    EnemyBehavior::OnStart();
    InitWayPoint();
    if (!waypoints || waypoints->empty()) return;
    const Vector3 self = AiSteer::Position(*this);
    float best = 0;
    for (size_t i = 0; i < waypoints->size(); ++i) {
        const auto& point = (*waypoints)[i];
        if (!point) continue;
        const float d = Vector3::Distance(point->position(), self);
        if (i == 0 || d < best) {
            best = d;
            waypointIndex = static_cast<int>(i);
        }
    }
}

void EnemyPatrol::InitWayPoint() {
    // Cleared first, so each early return below leaves the list absent, which OnUpdate treats as
    // nothing to patrol. A pathId of -1 counts as no path.
    waypoints.reset();
    SingleEnemyManager* enemy = _SingleEnemyManager();
    PatrolPath* assignment = enemy ? enemy->patrolPath.get() : nullptr;
    if (!assignment || assignment->pathId == -1) return;
    MosterPath* route = PatrolPathManager::Instance().GetPath(assignment->pathId);
    if (!route) return;
    auto points = route->GetWayPoints(assignment->pathStart, assignment->pathEnd);
    if (!points) return;
    waypoints.emplace();
    for (engine::Transform* t : *points) waypoints->emplace_back(t);
}

AIBehaviorResult EnemyPatrol::OnUpdate(float) {
    // StopPatrol only sets the flag; the patrol ends here, at its next update.
    if (isStop) return AIBehaviorResult::Success;
    if (!waypoints || waypoints->empty()) return AIBehaviorResult::Success;
    if (!isWait) {
        // While the walk is still a child there is nothing to decide. On the first update there is
        // no child yet, so the patrol opens with a pause.
        if (HasChildren()) return AIBehaviorResult::Continue;
        startTime = engine::Time::time();
        // Drawn once per pause and stored, since the check below needs the same length on each
        // update.
        waitDuration = engine::Random::Range(randomWaitMin, randomWaitMax);
        isWait = true;
    }
    // With startTime 10 and waitDuration 1.5, the patrol stays put through 11.5 and moves on at
    // the first update after it.
    if (engine::Time::time() <= startTime + waitDuration) return AIBehaviorResult::Continue;
    isWait = false;
    // Wraps to form the ring: with four points, index 2 leads to 3 and 3 leads to 0. The empty
    // check above keeps the divisor from being zero.
    waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints->size());
    ClearSubEnemyAction();
    // If this point is gone, no child is added, so the next update starts a new pause and then
    // tries the following index.
    const auto& point = (*waypoints)[waypointIndex];
    // A way point destroyed since the patrol began is passed over.
    if (!point) return AIBehaviorResult::Continue;
    AddFirstSubEnemyBehavior(std::make_shared<MoveSomeWhere>(
        MoveTime, SiblingInterrupt::Common, MoveSwitch::ByGlobalPos, point->position(), Dir_Type::None, false,
        MoveArriveDistance, LookSwitch::Destination, nullptr));
    return AIBehaviorResult::Continue;
}
