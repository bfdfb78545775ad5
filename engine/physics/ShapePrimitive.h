#pragma once
#include "engine/math/Vector3.h"

class btCollisionShape;
class btTransform;

namespace engine {

// A sphere, capsule or box in world space, read off a Bullet shape and its pose, with the exact test
// of whether two of them touch. Overlap queries use it in place of Bullet's generic contact
// algorithm, which costs far more for the same answer (it follows Bullet's geometry, margins and
// all); other shapes (meshes) stay with Bullet.
// Internal to the physics layer.
struct ShapePrimitive {
    enum class Kind { Sphere, Capsule, Box, Other };
    Kind kind = Kind::Other;
    Vector3 center;
    float radius = 0;     // sphere, capsule
    Vector3 p0, p1;       // capsule: the ends of its segment
    Vector3 axis[3];      // box: its local axes in world space
    Vector3 halfExtents;  // box
    // Box: Bullet rounds its edges by the collision margin, so the tests take the box inside the
    // margin grown by the margin.
    Vector3 innerHalfExtents;
    float margin = 0;

    static ShapePrimitive Of(const btCollisionShape* shape, const btTransform& pose);
    // Whether the two touch or overlap (distance 0 or less); both must be of a known kind. Two boxes
    // within their margins of each other are left to Bullet.
    enum class Contact { Apart, Touching, Unsure };
    static Contact Test(const ShapePrimitive& a, const ShapePrimitive& b);
    // Whether the segment passes farther than `tolerance` from the shape (a known kind): then no
    // cast along it can meet the shape.
    bool SegmentMisses(const Vector3& a, const Vector3& b, float tolerance) const;
    // Whether the point lies inside the shape (a known kind; a box without its rounding) by more
    // than `depth`.
    bool Contains(const Vector3& p, float depth) const;
    // The same shape reaching `by` farther on every side.
    ShapePrimitive Grown(float by) const;
    bool known() const { return kind != Kind::Other; }
};

}  // namespace engine
