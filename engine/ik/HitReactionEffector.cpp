/*
 * Knocks bones off their pose after a hit and lets a spring bring them back. Hit only adds
 * velocity to the matching reactions. LateUpdate then advances each spring, takes last frame's
 * offset out of the bone if it is still there, and adds the new one.
 */
#include "engine/ik/HitReactionEffector.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void HitReactionEffector::Reaction::Fields(FieldVisitor& v) {
    v("collider", collider);
    v("bone", bone);
    v("weight", weight);
    v("offset", offset);
    v("velocity", velocity);
}

void HitReactionEffector::Hit(Collider* collider, const Vector3& force, const Vector3& point) {
    // A NaN or infinite force would stay in the velocity for good, as the spring could never bring
    // it back to rest.
    if (!collider || !Finite(force)) return;
    lastHitPoint = point;
    for (Reaction& r : reactions)
        if (r.collider.get() == collider) r.velocity += force * r.weight;
}

bool HitReactionEffector::inProgress() const {
    for (const Reaction& r : reactions)
        if (r.offset.sqrMagnitude() > 1e-8f || r.velocity.sqrMagnitude() > 1e-8f) return true;
    return false;
}

void HitReactionEffector::LateUpdate() {
    float dt = Time::deltaTime();
    // Written this way round, the test also turns away a NaN step. With no time passed, springs
    // and bones stay as they are.
    if (!(dt > 0)) return;
    float k = stiffness > 0 ? stiffness : 0;
    float damping = 2 * std::sqrt(k);
    for (Reaction& r : reactions) {
        // Tiny remains are set to exactly zero, which lets the tests against Vector3() below tell
        // that the reaction is over.
        if (r.offset.sqrMagnitude() < 1e-10f && r.velocity.sqrMagnitude() < 1e-10f) {
            r.offset = r.velocity = Vector3();
        } else {
            // Semi-implicit step of x'' = -k x - c x'.
            r.velocity += (r.offset * -k - r.velocity * damping) * dt;
            r.offset = Vector3::ClampMagnitude(r.offset + r.velocity * dt, maxOffset);
        }
        Transform* bone = r.bone.get();
        // A spring at rest still gets through once while applied is not zero, so that its last
        // offset can be taken back out.
        if (!bone || (r.offset == Vector3() && r.applied == Vector3())) continue;
        Vector3 base = bone->position();
        // If a bone posed at 1.0 was left at 1.1 by an offset of 0.1 and is still at 1.1, the base
        // goes back to 1.0. If an animation has moved it since, its position is taken as the new
        // base.
        if (base == r.appliedAt) base = base - r.applied;
        if (r.offset != Vector3() || base != bone->position()) bone->set_position(base + r.offset);
        r.applied = r.offset;
        // Read back from the bone, because the next frame compares against what position() reports
        // and rounding may make that differ from the sum.
        r.appliedAt = bone->position();
    }
}

void HitReactionEffector::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v("reactions", reactions);
    v("stiffness", stiffness);
    v("maxOffset", maxOffset);
    v("lastHitPoint", lastHitPoint);
}

}  // namespace engine
