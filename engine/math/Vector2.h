/*
 * Provides a 2D float vector as a plain value type, with its simple arithmetic inline and
 * constexpr. The functions needing square roots or trigonometry are only declared here. Lerp
 * clamps and then relies on LerpUnclamped, and the equality operators go through subtraction and
 * squared length, so a change to those helpers reaches their callers.
 */
#pragma once

#include <cassert>

namespace engine {

// Two-component float vector. Equality is approximate (squared distance < 1e-10).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float& operator[](int i) {
        // The assert disappears when NDEBUG is defined, and any index other than 0 then selects y.
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }
    float operator[](int i) const {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }

    // Avoids a square root, so limits compared with it must be squared as well.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const;
    // Unit vector in the same direction, or zero when magnitude <= 1e-5.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        // A t outside [0, 1] extrapolates: from 0 to 10 with t = 1.5 gives 15. Rounding may leave
        // the result at t = 1 slightly off b.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // Unsigned angle in degrees, [0, 180].
    static float Angle(const Vector2& from, const Vector2& to);
    // Signed angle in degrees; positive when turning counter-clockwise from `from` to `to` (x toward y).
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& normal) {
        // The normal must be unit length. (1, -1) against (0, 1) gives f = 2 and the result (1,
        // 1), whereas a normal of (0, 2) would give (1, 7).
        const float f = -2.0f * Dot(normal, inDirection);
        return {f * normal.x + inDirection.x, f * normal.y + inDirection.y};
    }
    // The vector rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }

    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // A zero divisor is not checked and produces infinities or NaN, so test the length first, as
    // normalized does.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(const Vector2& v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, const Vector2& v) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(const Vector2& v, float s) {
    return {v.x / s, v.y / s};
}
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    // The limit is a distance of 1e-5, whatever the size of the values. Near 1000, neighbouring
    // floats are already further apart than that, so the test becomes exact there. Equality is
    // also not transitive, which rules it out for keys or sorting.
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    // Defined by negation, so a vector containing NaN is unequal even to itself.
    return !(a == b);
}

}  // namespace engine
