/*
 * Keeps a cursor on a polyline as a segment index plus a distance into that segment, with a table
 * of path distances at the corners built once by SetPath. Distance queries read that table, and
 * the searches over segments end in MoveTo, which keeps the cursor inside its segment. With fewer
 * than two corners the queries return neutral values and the moves do nothing.
 */
#include "engine/navagent/PathInterpolator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The fraction along a -> b of the point nearest to p.
float NearestFraction(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 d = b - a;
    float lengthSq = d.sqrMagnitude();
    // A segment of almost no length would divide by nearly zero; its start stands for all of it.
    if (lengthSq < 1e-12f) return 0;
    return std::clamp(Vector3::Dot(p - a, d) / lengthSq, 0.0f, 1.0f);
}

float DistanceToSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    return (Vector3::Lerp(a, b, NearestFraction(a, b, p)) - p).magnitude();
}

}  // namespace

void PathInterpolator::SetPath(const std::vector<Vector3>& corners) {
    points_ = corners;
    startDistance_.assign(points_.size(), 0.0f);
    // Running sum: corners (0,0,0), (3,0,0), (3,0,4) give 0, 3, 7, so a segment's length is the
    // difference of two neighbours.
    for (size_t i = 1; i < points_.size(); ++i)
        startDistance_[i] = startDistance_[i - 1] + (points_[i] - points_[i - 1]).magnitude();
    segment_ = 0;
    along_ = 0;
}

float PathInterpolator::SegmentLength(int i) const {
    return startDistance_[i + 1] - startDistance_[i];
}

void PathInterpolator::MoveTo(int segment, float along) {
    segment_ = segment;
    along_ = std::clamp(along, 0.0f, SegmentLength(segment));
}

Vector3 PathInterpolator::position() const {
    if (!valid()) return Vector3::zero();
    float length = SegmentLength(segment_);
    // Repeated corners make a segment of length zero, where the division below would give NaN.
    if (length <= 0) return points_[segment_];
    return Vector3::Lerp(points_[segment_], points_[segment_ + 1], along_ / length);
}

Vector3 PathInterpolator::tangent() const {
    if (!valid()) return Vector3::zero();
    return (points_[segment_ + 1] - points_[segment_]).normalized();
}

Vector3 PathInterpolator::endPoint() const {
    return valid() ? points_.back() : Vector3::zero();
}

float PathInterpolator::distance() const {
    return valid() ? startDistance_[segment_] + along_ : 0;
}

float PathInterpolator::totalDistance() const {
    return valid() ? startDistance_.back() : 0;
}

float PathInterpolator::remainingDistance() const {
    return valid() ? totalDistance() - distance() : std::numeric_limits<float>::infinity();
}

void PathInterpolator::MoveToLocallyClosestPoint(const Vector3& point, bool allowForwards,
                                                 bool allowBackwards) {
    if (!valid()) return;
    const int last = static_cast<int>(points_.size()) - 2;
    int best = segment_;
    float bestDistance = DistanceToSegment(points_[best], points_[best + 1], point);
    if (allowForwards)
        for (int i = segment_ + 1; i <= last; ++i) {
            float d = DistanceToSegment(points_[i], points_[i + 1], point);
            // A tie moves on: a point nearest to a shared corner is equally far from both
            // segments, and the later one wins. The backward search stops on a tie, so the cursor
            // does not slip back at a corner.
            if (d > bestDistance) break;
            best = i;
            bestDistance = d;
        }
    // Looks back only when going forwards found nothing better.
    if (allowBackwards && best == segment_)
        for (int i = segment_ - 1; i >= 0; --i) {
            float d = DistanceToSegment(points_[i], points_[i + 1], point);
            if (d >= bestDistance) break;
            best = i;
            bestDistance = d;
        }
    MoveTo(best, NearestFraction(points_[best], points_[best + 1], point) * SegmentLength(best));
}

void PathInterpolator::MoveToCircleIntersection2D(const Vector3& center, float radius) {
    if (!valid()) return;
    const int last = static_cast<int>(points_.size()) - 2;
    const float r2 = radius * radius;
    auto planar = [](const Vector3& v) { return Vector3(v.x, 0, v.z); };
    for (int i = segment_; i <= last; ++i) {
        Vector3 a = i == segment_ ? position() : points_[i];
        Vector3 b = points_[i + 1];
        // Measured from the end corner only, so a segment that leaves the circle and returns
        // inside it is passed over.
        if ((planar(b) - planar(center)).sqrMagnitude() < r2) continue;  // still inside at its end
        // Where a + t (b - a) leaves the circle: the larger root of |f + t d|^2 = r^2.
        Vector3 d = planar(b) - planar(a);
        Vector3 f = planar(a) - planar(center);
        float qa = d.sqrMagnitude();
        float t = 0;
        if (qa > 1e-12f) {
            float qb = 2 * Vector3::Dot(f, d);
            float qc = f.sqrMagnitude() - r2;
            // Negative when the line misses the circle; zero then gives the point of nearest
            // approach. Example: from x = 0 to 10 with the centre at 2 and radius 3, qa = 100, qb
            // = -40, qc = -5, the root is 60 and t = 0.5, so x = 5.
            float disc = std::max(qb * qb - 4 * qa * qc, 0.0f);
            t = std::clamp((-qb + std::sqrt(disc)) / (2 * qa), 0.0f, 1.0f);
        }
        float start = i == segment_ ? along_ : 0;
        // t is a fraction of the part still ahead of the cursor, so on the first segment it scales
        // only what is left beyond along_.
        MoveTo(i, start + t * (SegmentLength(i) - start));
        return;
    }
    MoveTo(last, SegmentLength(last));
}

void PathInterpolator::GetRemainingPath(std::vector<Vector3>& buffer) const {
    if (!valid()) return;
    buffer.push_back(position());
    // With the cursor at the end of its segment, the first corner added repeats the position
    // above.
    for (size_t i = segment_ + 1; i < points_.size(); ++i) buffer.push_back(points_[i]);
}

}  // namespace engine
