/*
 * Samples a quadratic Bezier curve between two points and estimates the travel time between the
 * markers. Both Path overloads differ only in how they place the control point before sampling.
 */
#include "foundation/GetPositionByMath.h"

#include "engine/core/FieldVisitor.h"

using engine::Vector3;

void GetPositionByMath::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("startPos", startPos);
    v("endPos", endPos);
    v("segmentNum", segmentNum);
    v("moveSpeed", moveSpeed);
    v("centerOffsetV3", centerOffsetV3);
    v("currentPath", currentPath);
}

Vector3 GetPositionByMath::GetBezierPoint(float t, const Vector3& start, const Vector3& center,
                                          const Vector3& end) {
    float u = 1.0f - t;
    return u * u * start + 2.0f * t * u * center + t * t * end;
}

namespace {

std::vector<Vector3> Sample(const Vector3& start, const Vector3& control, const Vector3& end, int count) {
    std::vector<Vector3> points;
    if (count <= 0) return points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Starts at 1/count, not 0, so the start point is left out and the last point is the end.
        // A count of 4 samples 0.25, 0.5, 0.75 and 1.
        float t = static_cast<float>(i + 1) / static_cast<float>(count);
        points.push_back(GetPositionByMath::GetBezierPoint(t, start, control, end));
    }
    return points;
}

}  // namespace

std::vector<Vector3> GetPositionByMath::Path(const Vector3& start, const Vector3& end, float centerCtl,
                                             int _segmentNum) {
    // A factor of 0.5 puts the control point midway, which gives a straight line; other factors
    // scale the sum of both positions, measured from the origin.
    return Sample(start, (start + end) * centerCtl, end, _segmentNum);
}

std::vector<Vector3> GetPositionByMath::Path(const Vector3& start, const Vector3& end,
                                             const Vector3& centerCtl, int _segmentNum) {
    // The sum is not halved: start (0,0,0), end (10,0,0) and offset (0,3,0) give the control point
    // (10,3,0).
    return Sample(start, start + end + centerCtl, end, _segmentNum);
}

std::vector<Vector3> GetPositionByMath::GetPath() {
    // Without both markers there is nothing to lay out.
    if (!startPos || !endPos) {
        // Drops the points of an earlier call, so no stale path remains.
        currentPath.clear();
        return currentPath;
    }
    currentPath = Path(startPos->position(), endPos->position(), centerOffsetV3, segmentNum);
    return currentPath;
}

void GetPositionByMath::GetPathButton() {
    GetPath();
}

float GetPositionByMath::GetTimeForProcess() {
    if (moveSpeed <= 0.0f || !startPos || !endPos) return 0.0f;
    // Uses the straight distance, not the curve's length: 10 units at speed 5 take 2.
    return Vector3::Distance(startPos->position(), endPos->position()) / moveSpeed;
}
