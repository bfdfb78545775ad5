/*
 * Implements the box operations on top of the stored center and extents. Growing to fit a point or
 * box goes through corners: min() and max() are derived, widened, then turned back into center and
 * extents by SetMinMax. The queries compare the same derived corners.
 */
#include "engine/math/Bounds.h"

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Extents come first because center is built from them: corners 2 and 6 give extent 2, then
    // center 4.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

void Bounds::Expand(float amount) {
    // A negative amount shrinks the box, and extents may drop below zero; Contains then rejects
    // every point.
    extents += Vector3(amount, amount, amount) * 0.5f;
}

void Bounds::Expand(const Vector3& amount) {
    extents += amount * 0.5f;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 olo = other.min();
    const Vector3 ohi = other.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return Vector3::Min(Vector3::Max(point, min()), max());
}

float Bounds::SqrDistance(const Vector3& point) const {
    // With a box from 0 to 2 on each axis, (5, 1, 1) has closest point (2, 1, 1) and gives 9.
    return (ClosestPoint(point) - point).sqrMagnitude();
}

bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}

}  // namespace engine
