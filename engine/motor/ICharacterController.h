#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/motor/HitStabilityReport.h"

namespace engine {

class Collider;

// What a kinematic character motor asks of its controller every physics step, in this order:
// BeforeCharacterUpdate; (ground probe, with OnGroundHit and ProcessHitStabilityReport);
// PostGroundingUpdate; UpdateRotation; UpdateVelocity; (movement, with OnMovementHit and
// ProcessHitStabilityReport per hit); AfterCharacterUpdate; then, once the transform has moved,
// AfterCharacterMove. IsColliderValidForCollisions is asked whenever a collider is met;
// OnDiscreteCollisionDetected when the capsule is found overlapping one at the start of a step.
//
// Every controller answers rotation and velocity; the other calls do nothing (and every collider
// counts) unless a controller overrides them.
class ICharacterController {
public:
    virtual ~ICharacterController() = default;
    virtual void UpdateRotation(Quaternion& currentRotation, float deltaTime) = 0;
    virtual void UpdateVelocity(Vector3& currentVelocity, float deltaTime) = 0;
    virtual void BeforeCharacterUpdate(float /*deltaTime*/) {}
    virtual void PostGroundingUpdate(float /*deltaTime*/) {}
    virtual void AfterCharacterUpdate(float /*deltaTime*/, const Vector3& /*velocity*/) {}
    virtual bool IsColliderValidForCollisions(Collider* /*collider*/) { return true; }
    virtual void OnGroundHit(Collider* /*hitCollider*/, const Vector3& /*hitNormal*/,
                             const Vector3& /*hitPoint*/, HitStabilityReport& /*hitStabilityReport*/) {}
    virtual void OnMovementHit(Collider* /*hitCollider*/, const Vector3& /*hitNormal*/,
                               const Vector3& /*hitPoint*/, HitStabilityReport& /*hitStabilityReport*/) {}
    virtual void ProcessHitStabilityReport(Collider* /*hitCollider*/, const Vector3& /*hitNormal*/,
                                           const Vector3& /*hitPoint*/,
                                           const Vector3& /*atCharacterPosition*/,
                                           const Quaternion& /*atCharacterRotation*/,
                                           HitStabilityReport& /*hitStabilityReport*/) {}
    virtual void OnDiscreteCollisionDetected(Collider* /*hitCollider*/) {}
    virtual void AfterCharacterMove(const Vector3& /*position*/) {}
};

}  // namespace engine
