/*
 * Holds the Vector3 operations that need square roots, trigonometry or Mathf: lengths, angles,
 * projections, interpolation and damped following. Nothing is stored between calls; SmoothDamp's
 * running velocity belongs to the caller, who must pass the same variable back each step.
 */
#include "engine/math/Vector3.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    if (mag > 1e-5f) return *this / mag;
    return zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    const float magA = a.magnitude();
    const float magB = b.magnitude();
    // A near-zero vector has no direction to rotate, so the blend follows a straight line.
    if (magA <= 1e-5f || magB <= 1e-5f) return LerpUnclamped(a, b, t);

    const Vector3 unitA = a / magA;
    const Vector3 unitB = b / magB;
    const float cosine = Mathf::Clamp(Dot(unitA, unitB), -1.0f, 1.0f);
    const float length = magA + (magB - magA) * t;
    // Nearly parallel directions leave too short a perpendicular to normalise reliably, and a
    // straight blend is then practically the same arc.
    if (cosine > 1.0f - 1e-6f) return LerpUnclamped(unitA, unitB, t).normalized() * length;

    // Unit vector perpendicular to unitA in the plane of rotation.
    Vector3 perpendicular = unitB - unitA * cosine;
    if (perpendicular.sqrMagnitude() < 1e-12f) {
        // Opposite directions: any perpendicular works.
        perpendicular = Cross(unitA, right());
        // unitA lies along x here, so its cross product with right vanished.
        if (perpendicular.sqrMagnitude() < 1e-12f) perpendicular = Cross(unitA, up());
    }
    perpendicular.Normalize();

    // Only the angle is scaled by t, giving constant angular speed. For perpendicular inputs at t
    // = 0.5, theta is 45 degrees and both weights are 0.7071.
    const float theta = std::acos(cosine) * t;
    return (unitA * std::cos(theta) + perpendicular * std::sin(theta)) * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    // A negative step skips the snap and moves away from the target.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = std::sqrt(sqrDist);
    return current + diff / dist * maxDistanceDelta;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Pade-style approximation of exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - target;
    const Vector3 originalTarget = target;

    // Limit the change to what maxSpeed allows over smoothTime.
    const float maxChange = maxSpeed * smoothTime;
    const float sqrLength = change.sqrMagnitude();
    // With infinite maxSpeed the limit is infinite and this never triggers.
    if (sqrLength > maxChange * maxChange) change = change / std::sqrt(sqrLength) * maxChange;

    // The working target shifts to match the limited change; the real one is kept for the
    // overshoot test.
    const Vector3 clampedTarget = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    // temp must be computed first, because it needs the velocity from before this update.
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;

    // Overshoot prevention: if the step crossed the original target, stop on it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        // Leftover velocity would carry the next call past the target.
        currentVelocity = zero();
    }
    return output;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The cross product supplies the turning side: forward to right about up gives +90, and
    // swapping them gives -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrMag = onNormal.sqrMagnitude();
    if (sqrMag < Mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0)
    // scales by 6 / 4 = 1.5, giving (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    const float sqrMag = planeNormal.sqrMagnitude();
    if (sqrMag < Mathf::Epsilon) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    // Comparing squares skips the square root for vectors already within the limit.
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
}

}  // namespace engine
