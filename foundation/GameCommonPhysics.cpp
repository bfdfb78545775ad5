// The physics-based checks of GameCommon.
#include <array>

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "foundation/GameCommon.h"

using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

bool GameCommon::SpaceCheck(const engine::Transform* target, float length) {
    if (!target) return false;
    Vector3 start = target->position();
    return Physics::Linecast(start, start + target->forward() * length, TerrainLayer);
}

std::vector<RaycastHit> GameCommon::SphereCheck(const Vector3& origin, float radius, int layer, int& count) {
    // What touches the sphere, as hits: the collider, the nearest point of its bounds and the
    // distance to it. At most 20, like the buffer the checks have always used.
    std::array<engine::Collider*, 20> buffer{};
    count = Physics::OverlapSphereNonAlloc(origin, radius, buffer, layer);
    std::vector<RaycastHit> hits;
    for (int i = 0; i < count; ++i) {
        RaycastHit hit;
        hit.collider = buffer[static_cast<size_t>(i)];
        hit.point = hit.collider->ClosestPointOnBounds(origin);
        hit.distance = Vector3::Distance(origin, hit.point);
        hit.normal = (origin - hit.point).normalized();
        hits.push_back(hit);
    }
    return hits;
}

bool GameCommon::CheckHasSapceToMove(const engine::CapsuleCollider* capsule, const Vector3& dir,
                                     int groundlayer) {
    if (!capsule) return false;
    const engine::Transform* t = capsule->transform();
    Vector3 axis = capsule->direction() == 0   ? t->right()
                   : capsule->direction() == 2 ? t->forward()
                                               : t->up();
    Vector3 centre = capsule->bounds().center;
    // The end spheres sit inside the capsule: half the height less the radius from the centre.
    float half = capsule->height() * 0.5f - capsule->radius();
    Vector3 offset = axis * (half > 0 ? half : 0);
    float distance = dir.magnitude();
    if (distance <= 0) return true;
    std::array<RaycastHit, 20> buffer{};
    int hits = Physics::CapsuleCastNonAlloc(centre + offset, centre - offset, capsule->radius(),
                                            dir / distance, buffer, distance, groundlayer);
    return hits == 0;
}
