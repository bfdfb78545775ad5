/*
 * Holds the Vector2 operations that need a square root, trigonometry or Mathf, working from the
 * inline squared length and dot product.
 */
#include "engine/math/Vector2.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    // Very short vectors have no dependable direction, and this also avoids dividing by zero.
    if (mag > 1e-5f) return *this / mag;
    return zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    // The sign check matters because squaring would make a step of -5 look like 5 and snap to the
    // target; instead it moves away. From (0, 0) toward (3, 4), a step of 2 yields (1.2, 1.6).
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = std::sqrt(sqrDist);
    return current + diff / dist * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can exceed 1 for parallel vectors, which acos would turn into NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    const float cross = from.x * to.y - from.y * to.x;
    return Angle(from, to) * Mathf::Sign(cross);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
}

}  // namespace engine
