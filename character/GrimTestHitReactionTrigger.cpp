/*
 * Passes a hit on to the hit-reaction effector with its direction scaled by hitForce, and drops
 * the hit when no effector is assigned.
 */
#include "character/GrimTestHitReactionTrigger.h"

void GrimTestHitReactionTrigger::Hit(engine::Collider* collider, const engine::Vector3& direction,
                                     const engine::Vector3& point) {
    if (engine::HitReactionEffector* reaction = hitReaction.get())
        reaction->Hit(collider, direction * hitForce, point);
}

void GrimTestHitReactionTrigger::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("hitReaction", hitReaction);
    v("hitForce", hitForce);
    v("colliderName", colliderName);
}
