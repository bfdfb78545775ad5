/*
 * Treats a ladder as a world-space segment, with the transformed bottom point as the origin from
 * which the top and closest points are derived.
 */
#include "character/MyLadder.h"

using engine::Vector3;

Vector3 MyLadder::BottomAnchorPoint() const {
    return transform()->TransformPoint(LadderSegmentBottom);
}

Vector3 MyLadder::TopAnchorPoint() const {
    return BottomAnchorPoint() + transform()->up() * LadderSegmentLength;
}

Vector3 MyLadder::ClosestPointOnLadderSegment(const Vector3& fromPoint, float& onSegmentState) const {
    Vector3 bottom = BottomAnchorPoint();
    Vector3 up = transform()->up();
    // Signed distance up the ladder from its bottom. With a length of 4, 5.5 gives the top and
    // state 1.5, while -0.5 gives the bottom and state -0.5.
    float along = Vector3::Dot(fromPoint - bottom, up);
    if (along < 0) {
        onSegmentState = along;
        return bottom;
    }
    if (along > LadderSegmentLength) {
        onSegmentState = along - LadderSegmentLength;
        return bottom + up * LadderSegmentLength;
    }
    onSegmentState = 0;
    return bottom + up * along;
}

void MyLadder::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("LadderSegmentBottom", LadderSegmentBottom);
    v("LadderSegmentLength", LadderSegmentLength);
    v("BottomReleasePoint", BottomReleasePoint);
    v("TopReleasePoint", TopReleasePoint);
}
