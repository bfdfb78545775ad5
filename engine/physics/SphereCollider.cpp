#include "engine/physics/SphereCollider.h"

#include <algorithm>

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
    v("center", center_);
    v(
        "radius", radius_, [](float r) { return r > 0; }, "expected a radius above zero");
    if (v.Loading()) MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    float s = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(radius_ * s, 1e-4f));
}

}  // namespace engine
