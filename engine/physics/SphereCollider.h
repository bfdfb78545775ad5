/*
 * A sphere collider that stores its centre and radius unscaled; the world scale enters the radius
 * when the shape is created.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& v);
    // Scaled by the largest axis of the world scale.
    float radius() const { return radius_; }
    void set_radius(float r);

    void Fields(FieldVisitor& v) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    // The Bullet sphere is built around its own origin, so the offset is supplied separately.
    Vector3 LocalCenter() const override { return center_; }

private:
    Vector3 center_ = Vector3::zero();
    float radius_ = 0.5f;
};

}  // namespace engine
