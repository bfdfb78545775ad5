#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned bounding box stored as center and extents (half the size).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Note: takes the full size, not the extents.
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void SetSize(const Vector3& size) { extents = size * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    void SetMinMax(const Vector3& min, const Vector3& max);
    // Grows the box just enough to include point.
    void Encapsulate(const Vector3& point);
    // Grows the box just enough to include other.
    void Encapsulate(const Bounds& other);
    // Adds amount to the size on every axis (extents grow by amount / 2).
    void Expand(float amount);
    void Expand(const Vector3& amount);
    // Inclusive of the faces.
    bool Contains(const Vector3& point) const;
    // Inclusive: boxes sharing a face intersect.
    bool Intersects(const Bounds& other) const;
    // Point on or inside the box nearest to point.
    Vector3 ClosestPoint(const Vector3& point) const;
    // Squared distance from point to the box; 0 inside.
    float SqrDistance(const Vector3& point) const;
};

bool operator==(const Bounds& a, const Bounds& b);
inline bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

}  // namespace engine
