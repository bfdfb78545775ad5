/*
 * Flips the rigid bodies below a character between kinematic and gravity-driven in one shared
 * pass, which also records the state that isRagdoll reports.
 */
#include "engine/ik/RagdollUtility.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void RagdollUtility::EnableRagdoll() {
    SetBodies(true);
}

void RagdollUtility::DisableRagdoll() {
    SetBodies(false);
}

void RagdollUtility::SetBodies(bool simulated) {
    isRagdoll_ = simulated;
    for (Rigidbody* body : gameObject()->GetComponentsInChildren<Rigidbody>(true)) {
        // The search can return this object's own body as well, so it is skipped here.
        if (body->gameObject() == gameObject()) continue;
        body->set_isKinematic(!simulated);
        body->useGravity = simulated;
        // Speed left over from the fall is cleared, so a body does not start with it the next time
        // the ragdoll is switched on.
        if (!simulated) {
            body->velocity = Vector3::zero();
            body->angularVelocity = Vector3::zero();
        }
    }
}

void RagdollUtility::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    // Shown in the dump only; a loaded ragdoll starts animated.
    if (!v.Loading()) v("isRagdoll", isRagdoll_);
}

}  // namespace engine
