/*
 * Declares a box collider whose shape is rebuilt after a change of centre or size; the centre
 * reaches the physics pose through LocalCenter, not through the shape itself.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& v);
    // Full size along the local axes, before scale.
    Vector3 size() const { return size_; }
    void set_size(const Vector3& v);

    void Fields(FieldVisitor& v) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 LocalCenter() const override { return center_; }

private:
    Vector3 center_ = Vector3::zero();
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
