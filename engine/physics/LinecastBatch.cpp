/*
 * Gathers the colliders near a box once, then casts segments against that list. A segment with an
 * end outside the box goes through Physics::Linecast instead, which syncs and searches afresh. The
 * world is bound at construction, so a batch must not outlive it.
 */
#include "engine/physics/LinecastBatch.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

LinecastBatch::LinecastBatch(const Vector3& min, const Vector3& max, int layerMask,
                             QueryTriggerInteraction qti)
    : world_(PhysicsWorld::Current()), min_(min), max_(max), layerMask_(layerMask), qti_(qti) {
    world_.SyncTransforms();
    // The list holds raw pointers, so the gathered colliders must stay alive while the batch is in
    // use.
    world_.RayCandidates(min_, max_, world_.Filter(layerMask, qti), candidates_);
}

bool LinecastBatch::Inside(const Vector3& p) const {
    return p.x >= min_.x && p.y >= min_.y && p.z >= min_.z && p.x <= max_.x && p.y <= max_.y && p.z <= max_.z;
}

bool LinecastBatch::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit) {
    // Both ends in the gathered box: so is the whole segment.
    if (!Inside(start) || !Inside(end)) return Physics::Linecast(start, end, hit, layerMask_, qti_);
    hit = RaycastHit{};
    const Vector3 d = end - start;
    return world_.RaycastClosestAmong(candidates_, start, d, d.magnitude(), world_.Filter(layerMask_, qti_),
                                      &hit);
}

Collider* LinecastBatch::FirstCollider(const Vector3& start, const Vector3& end) {
    RaycastHit hit;
    if (!Inside(start) || !Inside(end))
        return Physics::Linecast(start, end, hit, layerMask_, qti_) ? hit.collider : nullptr;
    const Vector3 d = end - start;
    // Must start null: for equal ends the world returns before writing to it.
    Collider* first = nullptr;
    world_.RaycastClosestAmong(candidates_, start, d, d.magnitude(), world_.Filter(layerMask_, qti_), nullptr,
                               &first);
    return first;
}

}  // namespace engine
