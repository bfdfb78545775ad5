#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// A climbable segment: from a local bottom point up the object's up axis for a length, with the
// points where a character is let go at either end.
class MyLadder : public engine::Behaviour {
public:
    engine::Vector3 LadderSegmentBottom;
    float LadderSegmentLength = 0;
    engine::Ref<engine::Transform> BottomReleasePoint;
    engine::Ref<engine::Transform> TopReleasePoint;

    engine::Vector3 BottomAnchorPoint() const;
    engine::Vector3 TopAnchorPoint() const;
    // The point of the segment closest to fromPoint. onSegmentState is 0 when fromPoint projects onto
    // the segment, else the signed distance beyond the end it passed (negative below the bottom,
    // positive above the top); the point is then that end.
    engine::Vector3 ClosestPointOnLadderSegment(const engine::Vector3& fromPoint,
                                                float& onSegmentState) const;

    void Fields(engine::FieldVisitor& v) override;
};
