#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

enum class ForceMode { Force = 0, Acceleration = 1, Impulse = 2, VelocityChange = 3 };

// A body moved by the physics step: gravity, drag, forces and impulses, integrated each step and
// pushed out of the solid colliders it ends up in. Kinematic bodies are moved by code only; they
// still make their colliders report triggers.
class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void set_mass(float m);
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic() const { return isKinematic_; }
    void set_isKinematic(bool value);
    // Whether the body's colliders take part in contacts at all.
    bool detectCollisions = true;

    Vector3 velocity;
    Vector3 angularVelocity;  // radians per second about the world axes

    Vector3 position() const;
    Quaternion rotation() const;
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // Ragdoll switching: every rigid body on `root` and below it (inactive ones too) becomes
    // kinematic or simulated; `useGravity` is set with it.
    static void SetKinematicBelow(GameObject* root, bool kinematic, bool useGravity);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& v) override;

private:
    friend class PhysicsWorld;
    void RefreshColliders();

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool registered_ = false;
    Vector3 force_;  // accumulated acceleration for the next step
    Vector3 torque_;
};

}  // namespace engine
