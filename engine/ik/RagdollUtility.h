#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Switches a character's bone bodies between animated and simulated. While the ragdoll is off, the
// rigid bodies below this object are kinematic and follow the bones; switched on, they fall and
// collide under gravity. A body on this object itself (the character's root) is left alone.
class RagdollUtility : public Behaviour {
public:
    void EnableRagdoll();
    void DisableRagdoll();
    bool isRagdoll() const { return isRagdoll_; }

    void Fields(FieldVisitor& v) override;

private:
    void SetBodies(bool simulated);
    bool isRagdoll_ = false;
};

}  // namespace engine
