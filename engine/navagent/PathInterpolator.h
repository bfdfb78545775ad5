#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// A point moving along a path's corners: where it is, how far it has come and how far is left.
// The "2D" operations work in the horizontal plane (x, z).
class PathInterpolator {
public:
    // Takes a copy of the corners; fewer than two make the interpolator invalid. Starts at the first.
    void SetPath(const std::vector<Vector3>& corners);
    void Clear() { SetPath({}); }
    bool valid() const { return points_.size() >= 2; }

    Vector3 position() const;
    // Unit direction of the current segment (zero for a segment of no length or an invalid path).
    Vector3 tangent() const;
    Vector3 endPoint() const;
    int segmentIndex() const { return segment_; }
    float distance() const;  // along the path from its start
    float totalDistance() const;
    float remainingDistance() const;

    // Moves to the point nearest to `point`, searching from the current segment forwards and
    // backwards only while the segments come nearer (a locally nearest point).
    void MoveToLocallyClosestPoint(const Vector3& point, bool allowForwards = true,
                                   bool allowBackwards = true);
    // Moves forwards to where the path leaves the horizontal circle of `radius` around `center`,
    // or to the end when it never does. Nothing when the circle is behind.
    void MoveToCircleIntersection2D(const Vector3& center, float radius);
    // Appends the current position and every corner after it.
    void GetRemainingPath(std::vector<Vector3>& buffer) const;

private:
    float SegmentLength(int i) const;
    void MoveTo(int segment, float along);

    std::vector<Vector3> points_;
    std::vector<float> startDistance_;  // path distance at each corner
    int segment_ = 0;
    float along_ = 0;  // distance into the current segment
};

}  // namespace engine
