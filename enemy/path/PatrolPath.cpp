/*
 * Walks a patrol index back and forth over part of a shared route. The route is looked up by id on
 * each call and not kept, so a replaced or removed route takes effect at the next way point.
 */
#include "enemy/path/PatrolPath.h"

#include <algorithm>

#include "enemy/path/MosterPath.h"
#include "enemy/path/PatrolPathManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

MosterPath* PatrolPath::path() const {
    return PatrolPathManager::Instance().GetPath(pathId);
}

// With pathStart 1, pathEnd 3 and currPointIdx 1 the calls give points 2, 3, 2, 1, 2. The index
// moves before the route is looked up, so a call that logs an error has still taken its step.
engine::Vector3 PatrolPath::GetWayPoint() {
    if (pathId == -1) return engine::Vector3::zero();
    int hi = std::max(pathStart, pathEnd);
    int lo = std::min(pathStart, pathEnd);
    if (currPointIdx >= hi) {
        currPointIdx = hi;
        isAdd = false;
    }
    if (currPointIdx == lo) isAdd = true;
    currPointIdx += isAdd ? 1 : -1;
    MosterPath* route = path();
    if (!route) {
        engine::Log::Error("{0}: no patrol route {1}", gameObject()->name(), pathId);
        return engine::Vector3::zero();
    }
    if (currPointIdx < 0 || currPointIdx >= static_cast<int>(route->wayPoints.size()) ||
        !route->wayPoints[currPointIdx]) {
        engine::Log::Error("{0}: patrol route {1} has no way point {2}", gameObject()->name(), pathId,
                           currPointIdx);
        return engine::Vector3::zero();
    }
    return route->wayPoints[currPointIdx]->position();
}

void PatrolPath::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("currPointIdx", currPointIdx);
    v("isAdd", isAdd);
    v("pathId", pathId);
    v("pathStart", pathStart);
    v("pathEnd", pathEnd);
}
