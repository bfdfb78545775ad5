#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Rotation quaternion (x, y, z imaginary, w real). Default-constructs to identity.
// a * b is the rotation that applies b first, then a. Euler angles are degrees and are
// applied Z first, then X, then Y (q = qy * qx * qz). Positive angles turn clockwise when
// looking along the positive axis (left-handed): +90 about y takes forward to right,
// +90 about x takes forward to down.
// Equality is approximate: |Dot(a, b)| > 1 - 1e-6, so q and -q compare equal.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    // Unit-length copy, or identity when the length is (near) zero.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    // Angle in degrees (in [0, 360]) and unit axis; axis is right() for a zero rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // Replaces this rotation with LookRotation(view, up).
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up()) {
        *this = LookRotation(view, up);
    }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Rotation by angle degrees about axis (normalised internally); identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Rotation whose forward is `forward` and whose up lies in the plane of forward and `up`.
    // Identity when forward is zero; minimal rotation from Vector3::forward() when up is parallel.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // Shortest rotation taking direction from to direction to; 180 degrees about a
    // perpendicular axis when they are opposite.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped to [0,1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Inverse(const Quaternion& q);
    // Angle in degrees between two rotations, [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quaternion Normalize(const Quaternion& q) { return q.normalized(); }
    // Rotates from toward to by at most maxDegreesDelta degrees.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
};

Quaternion operator*(const Quaternion& a, const Quaternion& b);
Vector3 operator*(const Quaternion& q, const Vector3& v);
bool operator==(const Quaternion& a, const Quaternion& b);
inline bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

}  // namespace engine
