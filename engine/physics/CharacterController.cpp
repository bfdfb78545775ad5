/*
 * Moves a capsule through the world by sweeping and sliding, then pushing it out of overlaps. Move
 * works on a local position, placing the capsule with ShapeAt and sorting each contact normal with
 * Classify, and writes the transform once at the end. The flags and velocity it leaves behind
 * describe that one call.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Slides per Move: enough for a corner between a wall, the floor and a second wall.
constexpr int kMaxSlides = 4;
constexpr int kMaxDepenetrations = 4;
constexpr float kDegToRad = 0.017453292f;

}  // namespace

void CharacterController::Fields(FieldVisitor& v) {
    CapsuleCollider::Fields(v);
    v(
        "slopeLimit", slopeLimit, [](float a) { return a >= 0 && a <= 90; },
        "expected an angle from 0 to 90 degrees");
    v(
        "skinWidth", skinWidth, [](float w) { return w >= 0; }, "expected a width of zero or more");
    v(
        "minMoveDistance", minMoveDistance, [](float d) { return d >= 0; },
        "expected a distance of zero or more");
    if (v.Loading() && direction() != 1) {
        Log::Error("CharacterController '{0}': its capsule stands upright; direction {1} ignored", name(),
                   direction());
        set_direction(1);
    }
}

CharacterController::Shape CharacterController::ShapeAt(const Vector3& position) const {
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    Shape s;
    // The offset carries the object's rotation and scale but not its place, so the capsule can be
    // tested at positions the transform has not reached.
    s.center = position + (t->TransformPoint(center()) - t->position());
    s.radius = std::max(radius() * std::max(std::abs(scale.x), std::abs(scale.z)), 1e-4f);
    s.height = std::max(height() * std::abs(scale.y), 2.0f * s.radius);
    return s;
}

CollisionFlags CharacterController::Classify(const Vector3& normal) const {
    float level = std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * kDegToRad);
    // With a limit of 45 degrees the level is about 0.707: a 30 degree slope (0.866) is Below, a
    // 60 degree one (0.5) is Sides. The 0.01 keeps vertical walls out when the limit is 90.
    if (normal.y > 0.01f && normal.y >= level) return CollisionFlags::Below;
    if (normal.y < -0.01f && -normal.y >= level) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    // Reset before the early returns, so a motion too short to run also leaves isGrounded false.
    flags_ = CollisionFlags::None;
    velocity_ = Vector3::zero();
    if (!isActiveAndEnabled()) {
        Log::Warning("CharacterController '{0}': Move called while it is not active", name());
        return flags_;
    }
    if (!(motion.magnitude() >= std::max(minMoveDistance, 1e-6f))) return flags_;  // NaN too

    Transform* t = transform();
    PhysicsWorld& physics = PhysicsWorld::Current();
    physics.SyncTransforms();
    QueryFilter filter;
    filter.layerMask = physics.LayerCollisionMask(gameObject()->layer());
    filter.hitTriggers = false;
    // Without this the sweep would hit the controller's own capsule or colliders on its children.
    filter.ignoreHierarchy = t;
    const float skin = std::max(skinWidth, 0.0f);

    const Vector3 start = t->position();
    Vector3 position = start;
    Vector3 remaining = motion;
    for (int i = 0; i < kMaxSlides; ++i) {
        float distance = remaining.magnitude();
        if (distance < 1e-6f) break;
        Vector3 direction = remaining / distance;
        Shape s = ShapeAt(position);
        RaycastHit hit;
        // Reaches a skin's width beyond the motion, so a surface that would end up closer than the
        // skin is met as well.
        if (!physics.SweepClosest(QueryShape::Capsule(s.center, Quaternion::identity(), s.radius, s.height),
                                  direction, distance + skin, filter, &hit, false)) {
            position += remaining;
            break;
        }
        // Motion 1, hit at 0.5 and skin 0.08 travel 0.42. A hit nearer than the skin gives 0, not
        // a step back.
        float travel = std::clamp(hit.distance - skin, 0.0f, distance);
        position += direction * travel;
        flags_ = flags_ | Classify(hit.normal);
        // The rest of the motion, without its part into the surface.
        remaining = direction * (distance - travel);
        float into = Vector3::Dot(remaining, hit.normal);
        // A remainder of (0.3, -0.4, 0) on a level floor has `into` = -0.4 and becomes (0.3, 0,
        // 0). Motion already leaving the surface is untouched.
        if (into < 0) remaining -= hit.normal * into;
    }

    std::vector<Penetration> penetrations;
    // Stepping out of one collider can push into another, so the overlaps are queried afresh after
    // each pass.
    for (int i = 0; i < kMaxDepenetrations; ++i) {
        Shape s = ShapeAt(position);
        penetrations.clear();
        physics.Penetrations(QueryShape::Capsule(s.center, Quaternion::identity(), s.radius, s.height),
                             filter, penetrations);
        if (penetrations.empty()) break;
        for (const Penetration& p : penetrations) {
            position += p.normal * p.depth;
            flags_ = flags_ | Classify(p.normal);
        }
    }

    t->set_position(position);
    physics.SyncCollider(this);
    float dt = Time::deltaTime();
    // Taken from the real displacement, blocked motion and push-out included; it stays zero when
    // no time passes.
    if (dt > 0) velocity_ = (position - start) / dt;
    return flags_;
}

}  // namespace engine
