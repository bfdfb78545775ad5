/*
 * Implements quaternion rotation: building it from Euler angles, an axis or directions, reading it
 * back as angles, composing, applying to vectors and interpolating. Angles cross the interface in
 * degrees and become radians only around the trigonometric calls. Euler chains three AngleAxis
 * results, while LookRotation hands an axis triple to FromBasis or falls back to FromToRotation.
 * Slerp, Lerp and RotateTowards all end in an interpolation that renormalises, but the product
 * operator does not, so long chains of products drift from unit length unless the caller
 * normalises.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Builds a quaternion from a rotation matrix given as three orthonormal columns.
Quaternion FromBasis(const Vector3& c0, const Vector3& c1, const Vector3& c2) {
    const float m00 = c0.x, m10 = c0.y, m20 = c0.z;
    const float m01 = c1.x, m11 = c1.y, m21 = c1.z;
    const float m02 = c2.x, m12 = c2.y, m22 = c2.z;
    // The trace equals 4w² - 1, so a positive value means |w| > 0.5. The other cases pick the
    // largest diagonal entry instead, which keeps the divisor s, four times the chosen component,
    // well away from zero.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        // For +90 about y, trace is 1 and s is 2.828, giving y = 2 / 2.828 = 0.7071 and w = 0.25 *
        // 2.828 = 0.7071.
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

// Wraps degrees into [0, 360).
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    float f = static_cast<float>(r);
    // A tiny negative such as -1e-9 wraps to just under 360 as a double, then rounds up to 360.0f
    // in the cast; this keeps the upper bound exclusive.
    if (f >= 360.0f) f = 0.0f;
    return f;
}

}  // namespace

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Valid for unit q only, since nothing here divides by its length. Two cross products replace the
// full q * v * conjugate(q) product.
Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v' = v + 2w (u x v) + 2 u x (u x v), with u the vector part of q.
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

// For unit inputs the dot is the cosine of half the angle between them, so rotations within about
// 0.16 degrees compare equal.
bool operator==(const Quaternion& a, const Quaternion& b) {
    return Mathf::Abs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f;
}

Quaternion Quaternion::normalized() const {
    const float mag = std::sqrt(Dot(*this, *this));
    if (mag < 1e-10f) return identity();
    return {x / mag, y / mag, z / mag, w / mag};
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion n = normalized();
    const double qx = n.x, qy = n.y, qz = n.z, qw = n.w;
    // Rotation matrix entries needed for R = Ry * Rx * Rz.
    const double r12 = 2.0 * (qy * qz - qw * qx);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const double sinX = std::clamp(-r12, -1.0, 1.0);
    double ex, ey, ez;
    if (std::fabs(sinX) < 0.9999995) {
        const double r02 = 2.0 * (qx * qz + qw * qy);
        const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        const double r10 = 2.0 * (qx * qy + qw * qz);
        const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
        ex = std::asin(sinX);
        // r02 and r22 are sin y and cos y, both scaled by cos x. atan2 cancels that common factor,
        // but it must not vanish, hence the threshold above.
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Gimbal lock: y and z turn about the same axis; put all of it in y.
        const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double r20 = 2.0 * (qx * qz - qw * qy);
        ex = sinX > 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
        // With z fixed at 0, r00 is cos y and -r20 is sin y. Euler(90, 50, 20) therefore reads
        // back as about (90, 30, 0): different angles, same rotation.
        ey = std::atan2(-r20, r00);
        ez = 0.0;
    }
    const double toDeg = 180.0 / std::numbers::pi;
    return {WrapDegrees(ex * toDeg), WrapDegrees(ey * toDeg), WrapDegrees(ez * toDeg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion n = normalized();
    // Guards acos and the square root below against a w that rounding left just outside [-1, 1].
    const float cw = Mathf::Clamp(n.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - cw * cw);
    // s is the sine of the half angle. It vanishes near 0 and 360 degrees, where the axis is
    // undefined and dividing would blow up.
    if (s < 1e-6f) {
        axis = Vector3::right();
    } else {
        axis = Vector3(n.x / s, n.y / s, n.z / s);
    }
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The rightmost factor acts first. eulerAngles extracts angles for exactly this order, so the
    // two must change together.
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    // Vector3::normalized returns exact zero for a too-short axis, so comparing with 0.0f is
    // reliable.
    if (n.sqrMagnitude() == 0.0f) return identity();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    // A cross product this small means up is parallel to f or zero, so it cannot fix the roll.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    r.Normalize();
    // Recomputing up from f and r means the caller's up need not be perpendicular to forward.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    const float d = Vector3::Dot(a, b);
    if (d > 1.0f - 1e-6f) return identity();
    if (d < -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(a, Vector3::right());
        // The cross product with right vanishes when a lies along x, so up serves as the second
        // choice. AngleAxis normalises whichever is used.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::up());
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The vector part has length sin θ and w is 1 + cos θ, whose ratio is tan(θ/2), so normalising
    // yields the half-angle form without trigonometry. Forward to right gives (0, 1, 0, 1), which
    // is 90 degrees about y. Both parts vanish near opposite directions, hence the separate case
    // above.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosine = Dot(a, b);
    // Take the shorter arc.
    if (cosine < 0.0f) {
        end = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa, wb;
    // At small angles sinTheta nears zero and the division loses precision, while linear weights
    // are almost identical.
    if (cosine > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        const float theta = std::acos(Mathf::Min(cosine, 1.0f));
        const float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion(wa * a.x + wb * end.x, wa * a.y + wb * end.y, wa * a.z + wb * end.z,
                      wa * a.w + wb * end.w)
        .normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Flipping b's sign selects the shorter arc, as q and -q are the same rotation.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w)
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqr = Dot(q, q);
    // This matches normalized's length limit of 1e-10, squared. Dividing by the squared length
    // makes the result a true inverse for non-unit q too.
    if (sqr < 1e-20f) return identity();
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = Mathf::Min(Mathf::Abs(Dot(a.normalized(), b.normalized())), 1.0f);
    // acos magnifies rounding noise near 1, so nearly equal rotations report exactly 0, which
    // RotateTowards tests for.
    if (d > 1.0f - 1e-6f) return 0.0f;
    return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // A 30 degree limit over a 90 degree gap gives t = 1/3. A negative limit gives a negative t
    // and turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
