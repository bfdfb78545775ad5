#pragma once
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/motor/CharacterGroundingReport.h"
#include "engine/motor/CharacterMotorSettings.h"
#include "engine/motor/HitStabilityReport.h"
#include "engine/motor/ICharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryTriggerInteraction.h"

namespace engine {

class CapsuleCollider;
class PhysicsWorld;

// A capsule character moved by sweeps rather than forces. Each physics step it probes the ground,
// asks its controller for rotation and velocity, then moves by sliding along what it meets,
// climbing steps up to MaxStepHeight and snapping down to stable ground. The object's origin is at
// the capsule's bottom when CapsuleYOffset is half the height. Positions apply at once: there is no
// interpolation between steps.
class KinematicCharacterMotor : public Behaviour {
public:
    // Set by the controller (a sibling component) when it wakes. Siblings can be destroyed on their
    // own: once the controller or the capsule is gone the motor stops stepping, with one warning.
    Ref<ICharacterController> CharacterController;
    // The capsule on this object; made when missing.
    Ref<CapsuleCollider> Capsule;

    // Tuning; the capsule's dimensions change through SetCapsuleDimensions.
    CharacterMotorSettings Settings;

    // The results of the current step.
    const CharacterGroundingReport& GroundingStatus() const { return groundingStatus_; }
    const CharacterGroundingReport& LastGroundingStatus() const { return lastGroundingStatus_; }
    const Vector3& TransientPosition() const { return transientPosition_; }
    const Quaternion& TransientRotation() const { return transientRotation_; }
    const Vector3& CharacterUp() const { return characterUp_; }
    const Vector3& CharacterForward() const { return characterForward_; }
    const Vector3& CharacterRight() const { return characterRight_; }
    // The velocity the last step moved by (the controller sets it through UpdateVelocity).
    const Vector3& BaseVelocity() const { return baseVelocity_; }
    // For a controller's UpdateRotation that turns the character about another point than its
    // origin: where the step goes on from.
    void SetTransientPosition(const Vector3& position) { transientPosition_ = position; }
    // Raised after each step once the transform has moved, with the new position.
    Delegate<Vector3> AfterCharacterMoved;

    // Places the character at once (there is no interpolation to bypass; the flag is accepted).
    void SetPosition(const Vector3& position, bool bypassInterpolation = true);
    void SetRotation(const Quaternion& rotation, bool bypassInterpolation = true);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation,
                                bool bypassInterpolation = true);
    // Moves with collisions to `position` during the next step (overrides the controller's velocity).
    void MoveCharacter(const Vector3& position);
    void RotateCharacter(const Quaternion& rotation);
    // No ground probing or snapping for `time` seconds (a jump).
    void ForceUnground(float time = 0.1f);
    bool MustUnground() const;
    void SetCapsuleDimensions(float radius, float height, float yOffset);
    // Off: the capsule becomes a trigger for others.
    void SetCapsuleCollisionsActivation(bool active);
    // Off: movement ignores obstacles.
    void SetMovementCollisionsSolvingActivation(bool active);
    // Off: no ground probe; the character is never grounded.
    void SetGroundSolvingActivation(bool active);

    Vector3 GetDirectionTangentToSurface(const Vector3& direction, const Vector3& surfaceNormal) const;
    Vector3 GetVelocityForMovePosition(const Vector3& fromPosition, const Vector3& toPosition,
                                       float deltaTime) const;
    bool IsStableOnNormal(const Vector3& normal) const;
    // Colliders overlapping the capsule placed at (position, rotation), skipping this character and
    // what the controller rejects; sorted by instance id. Returns the count written.
    int CharacterOverlap(const Vector3& position, const Quaternion& rotation, std::span<Collider*> results,
                         int layers, QueryTriggerInteraction qti, float inflate = 0.0f);

    // One physics step; run by the motor system.
    void Simulate(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& v) override;

private:
    QueryShape CapsuleAt(const Vector3& position, const Quaternion& rotation, float inflate = 0.0f) const;
    QueryFilter MovementFilter();
    bool Sweep(const Vector3& from, const Vector3& direction, float distance, RaycastHit& hit);
    bool IsStableGroundHit(const RaycastHit& hit, Vector3& stableNormal);
    void SetTransientRotation(const Quaternion& q);
    void AdoptMovedTransform();
    void ResolveOverlaps();
    void ProbeGround();
    bool FastGroundProbe(float probe, RaycastHit& hit);
    void SolveMovement(Vector3 move);
    bool TryStep(const Vector3& direction, Vector3& remaining);
    void WriteTransform();
    static bool AcceptCollider(void* self, Collider* collider);
    // False while a sibling the step needs is destroyed (warned once per loss).
    bool SiblingsAlive();

    CharacterGroundingReport groundingStatus_;
    CharacterGroundingReport lastGroundingStatus_;
    Vector3 transientPosition_;
    Quaternion transientRotation_;
    Vector3 characterUp_{0, 1, 0};
    Vector3 characterForward_{0, 0, 1};
    Vector3 characterRight_{1, 0, 0};
    Vector3 baseVelocity_;
    PhysicsWorld* physics_ = nullptr;
    bool registered_ = false;
    bool stopped_ = false;
    bool movementSolving_ = true;
    bool groundSolving_ = true;
    float mustUngroundTime_ = 0.0f;
    bool hasMoveRequest_ = false;
    Vector3 moveTarget_;
    bool hasRotateRequest_ = false;
    Quaternion rotateTarget_;
    Vector3 writtenPosition_;
    Quaternion writtenRotation_;
    std::vector<Penetration> penetrations_;
    // Where this step's overlap test found the capsule clear.
    Vector3 clearAt_;
    bool clearKnown_ = false;
    std::vector<Collider*> overlaps_;
};

}  // namespace engine
