/*
 * Keeps a body's mass, kinematic flag and motion state, and ties its registration in the
 * PhysicsWorld to the component's lifetime. Pushes either change the velocities at once or add to
 * force_ and torque_, which hold accelerations because mass is divided out on entry. Registering,
 * unregistering or switching a registered body's kinematic flag is followed by a refresh of the
 * registered colliders found from its object down.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::set_mass(float m) {
    // Written as a negated test so that NaN is replaced too, along with zero and negatives;
    // AddForce and AddTorque divide by this value.
    if (!(m > 0)) {
        Log::Warning("Rigidbody '{0}': mass {1} is not positive; using 1e-7", name(), m);
        m = 1e-7f;
    }
    mass_ = m;
}

void Rigidbody::set_isKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    if (registered_) RefreshColliders();
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}
Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}
void Rigidbody::MovePosition(const Vector3& p) {
    transform()->set_position(p);
}
void Rigidbody::MoveRotation(const Quaternion& q) {
    transform()->set_rotation(q);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            // With mass 2, a force of 10 adds 5 to force_, while an impulse of 10 adds 5 to
            // velocity immediately.
            force_ += force / mass_;
            break;
        case ForceMode::Acceleration:
            force_ += force;
            break;
        case ForceMode::Impulse:
            velocity += force / mass_;
            break;
        case ForceMode::VelocityChange:
            velocity += force;
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    // Unit inertia: the bodies here are simple.
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque / mass_;
            break;
        case ForceMode::Acceleration:
            torque_ += torque;
            break;
        case ForceMode::Impulse:
            angularVelocity += torque / mass_;
            break;
        case ForceMode::VelocityChange:
            angularVelocity += torque;
            break;
    }
}

void Rigidbody::SetKinematicBelow(GameObject* root, bool kinematic, bool gravity) {
    if (!root) return;
    for (Rigidbody* b : root->GetComponentsInChildren<Rigidbody>(true)) {
        // Goes through the setter so that registered bodies refresh their colliders. Velocities
        // are cleared only when turning kinematic; turning it off leaves them as they are.
        b->set_isKinematic(kinematic);
        b->useGravity = gravity;
        if (kinematic) {
            b->velocity = Vector3::zero();
            b->angularVelocity = Vector3::zero();
        }
    }
}

void Rigidbody::RefreshColliders() {
    PhysicsWorld* world = World::Get().FindSystem<PhysicsWorld>();
    if (!world) return;
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>(true))
        if (c->registered()) world->Refresh(c);
}

void Rigidbody::OnEnable() {
    World::Get().System<PhysicsWorld>().Register(this);
    RefreshColliders();
}

void Rigidbody::OnDisable() {
    // FindSystem may give null, in which case there is nothing to leave.
    if (PhysicsWorld* world = World::Get().FindSystem<PhysicsWorld>(); world && registered_) {
        world->Unregister(this);
        RefreshColliders();
    }
}

void Rigidbody::OnDestroy() {
    if (PhysicsWorld* world = World::Get().FindSystem<PhysicsWorld>(); world && registered_) {
        world->Unregister(this);
        RefreshColliders();
    }
}

void Rigidbody::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("mass", mass_);
    v("drag", drag);
    v("angularDrag", angularDrag);
    v("useGravity", useGravity);
    v("isKinematic", isKinematic_);
    v("detectCollisions", detectCollisions);
    v("velocity", velocity);
    v("angularVelocity", angularVelocity);
    // Loading writes mass_ directly, past the setter's check, so a bad stored value is sent
    // through it here.
    if (v.Loading() && !(mass_ > 0)) set_mass(mass_);
}

}  // namespace engine
