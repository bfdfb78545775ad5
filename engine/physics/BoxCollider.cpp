/*
 * Turns a centre and a full size into a Bullet box. The setters and loading only mark the shape
 * dirty; CreateShape builds it later from the scale it is given.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/math/WorldLimits.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

void BoxCollider::set_center(const Vector3& v) {
    center_ = v;
    MarkShapeDirty();
}

void BoxCollider::set_size(const Vector3& v) {
    size_ = v;
    MarkShapeDirty();
}

void BoxCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v(
        "center", center_, [](const Vector3& c) { return WorldLimits::Within(c); },
        "expected a centre within the world's range (1e6 m of the origin)");
    v(
        "size", size_,
        [](const Vector3& s) {
            return WorldLimits::Size(s.x) && WorldLimits::Size(s.y) && WorldLimits::Size(s.z);
        },
        "expected a size above zero and within the world's range (1e6 m) on every axis");
    // Loading writes the fields directly, past the setters that would mark the shape.
    if (v.Loading()) MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
    // Bullet takes half extents; the floor keeps an axis scaled to zero from making a flat box.
    half = Vector3::Max(half, Vector3(1e-4f, 1e-4f, 1e-4f));
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps the margin inside the box; keep it small against thin boxes.
    shape->setMargin(std::min({0.01f, half.x, half.y, half.z}));
    return shape;
}

}  // namespace engine
