#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis: direction 0 is x, 1 is y, 2 is z. `height` is the full length
// including both caps; a height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& v);
    float radius() const { return radius_; }
    void set_radius(float r);
    float height() const { return height_; }
    void set_height(float h);
    int direction() const { return direction_; }
    void set_direction(int axis);

    void Fields(FieldVisitor& v) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 LocalCenter() const override { return center_; }

private:
    Vector3 center_ = Vector3::zero();
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
