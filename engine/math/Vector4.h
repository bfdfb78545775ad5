/*
 * Provides a 4D float vector entirely inline, with component-wise arithmetic, dot product,
 * interpolation and normalisation. All four components count equally, so w takes part in length,
 * dot product and equality. Lerp clamps t before calling LerpUnclamped, and normalized relies on
 * magnitude to reject vectors too short to divide.
 */
#pragma once

#include <cassert>
#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

// Four-component float vector. Equality is approximate (squared distance < 1e-10).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Being explicit, this prevents a Vector3 from silently becoming a Vector4 with w = 0.
    constexpr explicit Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float& operator[](int i) {
        // Without asserts, any index outside 0 to 2 selects w, negative ones included.
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    // The x, y and z components.
    constexpr Vector3 xyz() const { return {x, y, z}; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Not constexpr, unlike sqrMagnitude, because it calls std::sqrt.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector in the same direction, or zero when magnitude <= 1e-5.
    Vector4 normalized() const {
        const float mag = magnitude();
        if (mag > 1e-5f) return {x / mag, y / mag, z / mag, w / mag};
        return zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        // Clamping with plain comparisons keeps this usable in constant expressions. A NaN t fails
        // both tests and passes through into the result.
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(const Vector4& v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, const Vector4& v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
// Division by zero is not guarded and yields infinities or NaN.
constexpr Vector4 operator/(const Vector4& v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    // Differences in the four components add up: 4e-6 in each gives 6.4e-11 and counts as equal,
    // while 6e-6 in each gives 1.44e-10 and does not.
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

}  // namespace engine
