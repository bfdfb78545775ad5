/*
 * Turns a centre, radius, height and axis into a Bullet capsule. Setters and loading mark the
 * shape dirty, and CreateShape later fits the dimensions to the scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/WorldLimits.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

void CapsuleCollider::set_center(const Vector3& v) {
    center_ = v;
    MarkShapeDirty();
}

void CapsuleCollider::set_radius(float r) {
    radius_ = r;
    MarkShapeDirty();
}

void CapsuleCollider::set_height(float h) {
    height_ = h;
    MarkShapeDirty();
}

void CapsuleCollider::set_direction(int axis) {
    // A bad axis leaves the old one in place, since CreateShape uses direction_ to index the
    // scale.
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider direction {0} is not 0, 1 or 2", axis);
        return;
    }
    direction_ = axis;
    MarkShapeDirty();
}

void CapsuleCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v(
        "center", center_, [](const Vector3& c) { return WorldLimits::Within(c); },
        "expected a centre within the world's range (1e6 m of the origin)");
    v(
        "radius", radius_, [](float r) { return WorldLimits::Size(r); },
        "expected a radius above zero and within the world's range (1e6 m)");
    // The check reads radius_, so radius has to be visited first: with radius 0.5 a height below 1
    // fails.
    v(
        "height", height_, [this](float h) { return h >= 2 * radius_ && WorldLimits::Within(h); },
        "expected a height of at least twice the radius and within the world's range (1e6 m)");
    v("direction", direction_);
    if (v.Loading()) {
        // Loading bypasses set_direction, so the range is enforced again here.
        if (direction_ < 0 || direction_ > 2) {
            Log::Error("CapsuleCollider direction {0} is not 0, 1 or 2; using 1", direction_);
            direction_ = 1;
        }
        MarkShapeDirty();
    }
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    float along = scale[direction_];
    // A capsule's cross-section is round, so the larger of the two cross-axis scales counts.
    float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    float r = std::max(radius_ * across, 1e-4f);
    // Bullet wants the length between the cap centres: height 2 and radius 0.5 give 1. Scaled 3
    // across, the radius is 1.5 and 2 - 3 is raised to 0, a sphere.
    float cylinder = std::max(height_ * along - 2.0f * r, 0.0f);
    switch (direction_) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

}  // namespace engine
