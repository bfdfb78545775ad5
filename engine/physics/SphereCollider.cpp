/*
 * Keeps a sphere's centre and radius and builds its Bullet shape from them, marking the shape
 * dirty whenever either is set or loaded.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/math/WorldLimits.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

void SphereCollider::set_center(const Vector3& v) {
    center_ = v;
    MarkShapeDirty();
}

void SphereCollider::set_radius(float r) {
    radius_ = r;
    MarkShapeDirty();
}

void SphereCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v(
        "center", center_, [](const Vector3& c) { return WorldLimits::Within(c); },
        "expected a centre within the world's range (1e6 m of the origin)");
    v(
        "radius", radius_, [](float r) { return WorldLimits::Size(r); },
        "expected a radius above zero and within the world's range (1e6 m)");
    // Loading writes the members directly, past the setters.
    if (v.Loading()) MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    // The sphere stays round under uneven scale: radius 0.5 at scale (1,3,2) becomes 1.5. The
    // floor prevents a sphere of no size.
    float s = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(radius_ * s, 1e-4f));
}

}  // namespace engine
