#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class MosterPath;

// An enemy's patrol assignment: a route id and a range of its way points.
class PatrolPath : public engine::Behaviour {
public:
    int currPointIdx = 0;
    bool isAdd = true;
    int pathId = -1;  // -1: no patrol route
    int pathStart = 0;
    int pathEnd = 0;

    // The assigned route from the registry, or null.
    MosterPath* path() const;
    // True exactly when no route is assigned (nothing reads it).
    bool HasWayPoint() const { return pathId == -1; }
    // Walks the range back and forth: from the lower end it returns lower + 1, ..., upper, then
    // upper - 1, ..., lower, and so on. The zero vector without an assigned route, or when the
    // route or the way point is missing (logged).
    engine::Vector3 GetWayPoint();

    void Fields(engine::FieldVisitor& v) override;
};
