/*
 * Forwards the static scene queries to the current PhysicsWorld. A query goes through Synced,
 * turns its layer mask and trigger choice into a filter, and calls the world's closest, all-hits
 * or overlap search. Forms returning a vector let the world fill a new one; buffer forms have it
 * fill a shared static vector and copy out what fits. Because of that shared storage, queries must
 * run on one thread at a time.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// The world's own searches bring only layers up to date, not poses, so a query that skipped this
// would test colliders where they were last synced.
PhysicsWorld& Synced() {
    PhysicsWorld& w = PhysicsWorld::Current();
    w.SyncTransforms();
    return w;
}

// Keeps the front of the list: 5 results into a buffer of 3 copy the first 3 and return 3. A full
// buffer therefore doesn't tell whether more was found, and an empty one gives 0.
template <class T>
int CopyOut(const std::vector<T>& from, std::span<T> to) {
    size_t n = std::min(from.size(), to.size());
    std::copy_n(from.begin(), n, to.begin());
    return static_cast<int>(n);
}

// The buffer forms fill these and copy out, so that once warmed up they allocate nothing. No query
// calls out to game code, so one of each serves.
std::vector<Collider*>& ColliderScratch() {
    static std::vector<Collider*> scratch;
    return scratch;
}
// The world clears the vector at the start of a search, which keeps its capacity and drops the
// previous query's hits.
std::vector<RaycastHit>& HitScratch() {
    static std::vector<RaycastHit> scratch;
    return scratch;
}

}  // namespace

Vector3 Physics::gravity() {
    return PhysicsWorld::Current().gravity;
}
// Takes effect from the next physics step, for bodies that use gravity: with y at -10 and a step
// of 0.02, each step adds -0.2 to the vertical velocity.
void Physics::set_gravity(const Vector3& g) {
    PhysicsWorld::Current().gravity = g;
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Current().queriesHitTriggers;
}
void Physics::set_queriesHitTriggers(bool value) {
    PhysicsWorld::Current().queriesHitTriggers = value;
}
// Changes both directions, so the order of the layers doesn't matter. The world then registers
// every collider again, which makes this costly to call often. A layer outside 0..31 is logged and
// changes nothing.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore);
}
// Also false for a layer outside 0..31, so false alone doesn't prove that the pair is valid.
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(a, b);
}
void Physics::SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QTI qti) {
    PhysicsWorld& w = Synced();
    // The null means that no hit is filled in; the closest collider is still searched for.
    return w.RaycastClosest(origin, direction, maxDistance, w.Filter(layerMask, qti), nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QTI qti) {
    PhysicsWorld& w = Synced();
    // Cleared first, so that a miss leaves no data from an earlier cast in the caller's hit.
    hit = RaycastHit{};
    return w.RaycastClosest(origin, direction, maxDistance, w.Filter(layerMask, qti), &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask, QTI qti) {
    PhysicsWorld& w = Synced();
    std::vector<RaycastHit> out;
    w.RaycastAll(origin, direction, maxDistance, w.Filter(layerMask, qti), out);
    return out;
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QTI qti) {
    PhysicsWorld& w = Synced();
    // The complete sorted list is built before copying, so a small buffer gets the nearest hits
    // rather than arbitrary ones.
    w.RaycastAll(origin, direction, maxDistance, w.Filter(layerMask, qti), HitScratch());
    return CopyOut(HitScratch(), results);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QTI qti) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, qti);
}

// The length of the segment serves as the distance limit: from (0,0,0) to (3,0,4) the ray stops
// after 5 units. Equal ends give a zero direction and so no hit, and a segment longer than
// kMaxDistance is tested only up to that length.
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask, QTI qti) {
    Vector3 d = end - start;
    return Raycast(start, d, hit, d.magnitude(), layerMask, qti);
}

// The hit's distance is how far the centre travels, not how far away the contact point is: a
// sphere of radius 0.5 moving straight at a wall 5 units off hits at about 4.5.
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QTI qti) {
    PhysicsWorld& w = Synced();
    hit = RaycastHit{};
    return w.SweepClosest(QueryShape::Sphere(origin, radius), direction, maxDistance,
                          w.Filter(layerMask, qti), &hit);
}

// Overlaps at the start are collected by a separate search before the sweep, so a maxDistance of 0
// still reports them, while the single-hit form finds nothing then.
std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QTI qti) {
    PhysicsWorld& w = Synced();
    std::vector<RaycastHit> out;
    w.SweepAll(QueryShape::Sphere(origin, radius), direction, maxDistance, w.Filter(layerMask, qti), out);
    return out;
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask, QTI qti) {
    PhysicsWorld& w = Synced();
    w.SweepAll(QueryShape::Sphere(origin, radius), direction, maxDistance, w.Filter(layerMask, qti),
               HitScratch());
    // Start overlaps have distance 0 and sort first, so in a small buffer they can crowd out the
    // colliders further along.
    return CopyOut(HitScratch(), results);
}

// The total height is the distance between the points plus two radii: points 1 apart with radius
// 0.5 give a capsule 2 high. Points that coincide give an unrotated capsule that is in effect a
// sphere.
bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                          QTI qti) {
    PhysicsWorld& w = Synced();
    hit = RaycastHit{};
    return w.SweepClosest(QueryShape::Capsule(point1, point2, radius), direction, maxDistance,
                          w.Filter(layerMask, qti), &hit);
}

// For colliders overlapped at the start, the reported point is the midpoint of point1 and point2.
std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance, int layerMask,
                                                QTI qti) {
    PhysicsWorld& w = Synced();
    std::vector<RaycastHit> out;
    w.SweepAll(QueryShape::Capsule(point1, point2, radius), direction, maxDistance, w.Filter(layerMask, qti),
               out);
    return out;
}

int Physics::CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius,
                                 const Vector3& direction, std::span<RaycastHit> results, float maxDistance,
                                 int layerMask, QTI qti) {
    PhysicsWorld& w = Synced();
    w.SweepAll(QueryShape::Capsule(point1, point2, radius), direction, maxDistance, w.Filter(layerMask, qti),
               HitScratch());
    return CopyOut(HitScratch(), results);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask, QTI qti) {
    PhysicsWorld& w = Synced();
    std::vector<Collider*> out;
    w.Overlap(QueryShape::Sphere(position, radius), w.Filter(layerMask, qti), out);
    return out;
}

// With too small a buffer the lowest instance ids are kept, which need not be the nearest
// colliders.
int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                   int layerMask, QTI qti) {
    PhysicsWorld& w = Synced();
    w.Overlap(QueryShape::Sphere(position, radius), w.Filter(layerMask, qti), ColliderScratch());
    return CopyOut(ColliderScratch(), results);
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int layerMask, QTI qti) {
    PhysicsWorld& w = Synced();
    std::vector<Collider*> out;
    w.Overlap(QueryShape::Capsule(point0, point1, radius), w.Filter(layerMask, qti), out);
    return out;
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    std::span<Collider*> results, int layerMask, QTI qti) {
    PhysicsWorld& w = Synced();
    w.Overlap(QueryShape::Capsule(point0, point1, radius), w.Filter(layerMask, qti), ColliderScratch());
    return CopyOut(ColliderScratch(), results);
}

// Takes half sizes, so a box 2 wide needs 1 here. Each is raised to at least 0.0001, so a flat box
// such as (1, 0, 1) still has a volume to test.
std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask, QTI qti) {
    PhysicsWorld& w = Synced();
    std::vector<Collider*> out;
    w.Overlap(QueryShape::Box(center, halfExtents, orientation), w.Filter(layerMask, qti), out);
    return out;
}

// Here the orientation follows the results buffer, unlike in OverlapBox.
int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                std::span<Collider*> results, const Quaternion& orientation, int layerMask,
                                QTI qti) {
    PhysicsWorld& w = Synced();
    w.Overlap(QueryShape::Box(center, halfExtents, orientation), w.Filter(layerMask, qti), ColliderScratch());
    return CopyOut(ColliderScratch(), results);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QTI qti) {
    PhysicsWorld& w = Synced();
    w.Overlap(QueryShape::Sphere(position, radius), w.Filter(layerMask, qti), ColliderScratch());
    // The search doesn't stop at the first collider, so this costs as much as a full overlap
    // query.
    return !ColliderScratch().empty();
}

}  // namespace engine
