#pragma once
#include "engine/physics/CapsuleCollider.h"

namespace engine {

// Which sides of the capsule the last Move touched something on.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// An upright capsule moved only by Move: it sweeps along the motion, stops a skin's width short of
// what it meets and slides along that surface with the rest of the motion, then steps out of
// anything it still overlaps. It has no gravity and no velocity of its own; the caller decides the
// motion every time. Its capsule lies along the object's up axis (direction 1); the movement
// queries take it upright, as characters only turn about the vertical.
class CharacterController : public CapsuleCollider {
public:
    // Surfaces tilted at most this much from level count as ground (Below); steeper ones as Sides.
    float slopeLimit = 45.0f;
    float skinWidth = 0.08f;
    // Shorter motions are ignored (no jitter from rounding noise).
    float minMoveDistance = 0.001f;

    // Moves by `motion` (world units, not per second) and reports what it touched.
    CollisionFlags Move(const Vector3& motion);
    CollisionFlags collisionFlags() const { return flags_; }
    // Whether the last Move touched ground below.
    bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    // The distance the last Move covered over the frame time it ran in.
    Vector3 velocity() const { return velocity_; }

    void Fields(FieldVisitor& v) override;

private:
    // World-space capsule placed with its object at `position`.
    struct Shape {
        Vector3 center;
        float radius;
        float height;
    };
    Shape ShapeAt(const Vector3& position) const;
    CollisionFlags Classify(const Vector3& normal) const;

    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
};

}  // namespace engine
