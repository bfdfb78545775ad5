#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/HitReactionEffector.h"

namespace engine {
class Collider;
}

// The hit shake of a character: a hit on one of its colliders kicks the hit-reaction effector by
// the hit's direction times hitForce (which the hit reception sets to the hit's strength first).
class GrimTestHitReactionTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::HitReactionEffector> hitReaction;
    float hitForce = 1;
    std::string colliderName;

    void Hit(engine::Collider* collider, const engine::Vector3& direction, const engine::Vector3& point);

    void Fields(engine::FieldVisitor& v) override;
};
