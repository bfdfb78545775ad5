#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;

namespace engine {

class PhysicsWorld;

// Line casts in one neighbourhood (the lines of sight of one pair of eyes) sharing one broadphase
// search: the colliders on the layers whose bounds meet a box are gathered once, and each cast
// inside the box is tested against them alone. Each gives what Physics::Linecast gives for the
// same segment; a segment leaving the box is cast the ordinary way. Nothing may move between the
// casts of one batch.
class LinecastBatch {
public:
    LinecastBatch(const Vector3& min, const Vector3& max, int layerMask,
                  QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit);
    // The collider that Linecast's hit would name (null for none), told without working the hit
    // out where the answer is plain.
    Collider* FirstCollider(const Vector3& start, const Vector3& end);

private:
    bool Inside(const Vector3& p) const;

    PhysicsWorld& world_;
    Vector3 min_, max_;
    int layerMask_;
    QueryTriggerInteraction qti_;
    std::vector<btCollisionObject*> candidates_;
};

}  // namespace engine
