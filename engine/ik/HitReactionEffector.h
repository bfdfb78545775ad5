#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Collider;

// Shakes a bone when the collider over it is hit: the hit's force kicks the bone's offset, which a
// critically damped spring brings back to rest. Runs after animation; the offset is added to the
// bone's animated position every frame while it lasts, so the bones are skeleton bones (which
// each animation step puts back in their animated pose); a bone left where the last frame put it
// has that frame's offset taken back first.
class HitReactionEffector : public Behaviour {
public:
    struct Reaction {
        Ref<Collider> collider;
        Ref<Transform> bone;
        float weight = 1;  // scales the kick
        Vector3 offset;
        Vector3 velocity;
        // The offset last added to the bone and where that left it, so that a bone nobody puts
        // back in its pose (no animator) does not pile the offsets up.
        Vector3 applied, appliedAt;
        void Fields(FieldVisitor& v);
    };

    std::vector<Reaction> reactions;
    float stiffness = 150;   // spring rate, 1/s^2
    float maxOffset = 0.3f;  // metres
    Vector3 lastHitPoint;

    // A hit on `collider` pushing with `force` (metres a second); a collider not listed does nothing.
    void Hit(Collider* collider, const Vector3& force, const Vector3& point);
    bool inProgress() const;

    void LateUpdate() override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
