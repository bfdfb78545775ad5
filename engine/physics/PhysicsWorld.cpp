#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btTransformUtil.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapePrimitive.h"

namespace engine {

namespace {

// Contacts closer than this count as touching, so resting bodies do not flicker in and out.
constexpr float kContactOffset = 0.01f;

Collider* ColliderOf(const btCollisionObject* o) {
    return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

Collider* ColliderOf(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld* world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        Collider* a = ColliderOf(p0);
        Collider* b = ColliderOf(p1);
        return a && b && world_->PairAllowed(a, b);
    }

private:
    const PhysicsWorld* world_;
};

// Layer and trigger are tested on every broadphase candidate; the collider itself is looked at only
// for a hit that counts, unless the filter needs it to rule candidates out early (a hierarchy to
// skip, a further test), where skipping the narrow phase pays.
bool EarlyRest(const QueryFilter& f) {
    return f.ignoreHierarchy || f.accept;
}

bool NeedsCollision(const PhysicsWorld* world, const QueryFilter& f, const btBroadphaseProxy* proxy) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!PhysicsWorld::AcceptsLayerAndTrigger(f, o)) return false;
    return !EarlyRest(f) || world->AcceptsRest(f, ColliderOf(o));
}

bool HitCounts(const PhysicsWorld* world, const QueryFilter& f, const Collider* c) {
    return EarlyRest(f) ? c != nullptr : world->AcceptsRest(f, c);
}

// Is `a` (fraction fa, collider ca) before the best so far? Ties go to the lower instance id.
bool Before(float fa, const Collider* ca, float fb, const Collider* cb) {
    return !cb || fa < fb || (fa == fb && ca->GetInstanceID() < cb->GetInstanceID());
}

// Bullet passes on only hits strictly nearer than the bound; just above the best, an equal one
// still comes through for the tie-break.
btScalar BoundAbove(float fraction) {
    return std::nextafter(fraction, 2.0f);
}

// Farther apart than this, Bullet's contact algorithms give no point at distance 0 or less.
constexpr float kClearOfContact = 0.01f;
constexpr float kRayReach = 0.02f;
constexpr float kInsideDepth = 1e-4f;
// Starting this far outside a convex shape and ending this far inside, Bullet's ray test meets it.
constexpr float kCertainHit = 0.05f;
constexpr float kGatherMargin = 0.05f;
// Rays up to this long search the layer trees; longer ones Bullet's broadphase, which is quicker
// along a long diagonal.
constexpr float kShortRay = 4.0f;
constexpr size_t kFewColliders = 256;

// A segment as Bullet's broadphase ray tests take it: the reciprocal of its unit direction, which
// of those is negative, and its length along that direction. A sweep's path too short to normalise
// is taken as no direction at all, as Bullet's sweep takes it.
struct RaySlab {
    RaySlab(const btVector3& start, const btVector3& end, bool shortIsNone) : from(start) {
        const btVector3 path = end - start;
        const btVector3 unit = shortIsNone && path.fuzzyZero() ? btVector3(0, 0, 0) : path.normalized();
        lambdaMax = unit.dot(path);
        for (int i = 0; i < 3; ++i) {
            inv[i] = unit[i] == 0 ? BT_LARGE_FLOAT : 1 / unit[i];
            sign[i] = inv[i] < 0;
        }
    }
    // Whether it meets the box `bounds` (its min and max); `entry` receives where.
    bool Meets(const btVector3 bounds[2], btScalar& entry) const {
        return btRayAabb2(from, inv, sign, bounds, entry, 0, lambdaMax);
    }
    btVector3 from, inv;
    unsigned sign[3];
    btScalar lambdaMax;
};

// Whether `o` is a sphere, capsule or box apart from `near` (a query shape grown by that much).
bool ClearOf(const ShapePrimitive& near, const btCollisionObject* o) {
    if (!near.known()) return false;
    const ShapePrimitive other = ShapePrimitive::Of(o->getCollisionShape(), o->getWorldTransform());
    return other.known() && ShapePrimitive::Test(near, other) == ShapePrimitive::Contact::Apart;
}

// A sphere against the bounds of a shape: apart when it misses them, touching when they lie wholly
// within it, else the shape itself must tell.
ShapePrimitive::Contact SphereAgainstBounds(const ShapePrimitive& sphere, const btVector3& min,
                                            const btVector3& max) {
    float nearSq = 0, farSq = 0;
    for (int i = 0; i < 3; ++i) {
        const float c = sphere.center[i];
        const float below = min[i] - c, above = c - max[i];
        const float gap = std::max({below, above, 0.0f});
        nearSq += gap * gap;
        const float reach = std::max(std::fabs(c - min[i]), std::fabs(max[i] - c));
        farSq += reach * reach;
    }
    const float r2 = sphere.radius * sphere.radius;
    if (nearSq > r2) return ShapePrimitive::Contact::Apart;
    // Kept a little inside, so that rounding never calls a grazing shape inside.
    const float inner = sphere.radius - 1e-3f;
    if (inner > 0 && farSq < inner * inner) return ShapePrimitive::Contact::Touching;
    return ShapePrimitive::Contact::Unsure;
}

class ClosestRay : public btCollisionWorld::RayResultCallback {
public:
    ClosestRay(const PhysicsWorld* w, const QueryFilter* f) : world(w), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return NeedsCollision(world, *filter, proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = ColliderOf(r.m_collisionObject);
        float f = r.m_hitFraction;
        if (!Before(f, c, fraction, best) || !HitCounts(world, *filter, c)) return m_closestHitFraction;
        best = c;
        fraction = f;
        m_closestHitFraction = BoundAbove(f);
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    // The closest hit along the unit direction `dir` of a ray `dist` long, into `hit` when given.
    bool Report(const Vector3& origin, const Vector3& dir, float dist, RaycastHit* hit) const {
        if (!best) return false;
        if (hit) {
            hit->collider = best;
            hit->distance = fraction * dist;
            hit->point = origin + dir * hit->distance;
            hit->normal = FromBt(normal.normalized());
        }
        return true;
    }
    const PhysicsWorld* world;
    const QueryFilter* filter;
    Collider* best = nullptr;
    float fraction = 1;
    btVector3 normal{0, 0, 0};
};

struct FractionHit {
    Collider* collider;
    float fraction;
    btVector3 normal;
    btVector3 point;
};

void KeepEarliest(std::vector<FractionHit>& hits, const FractionHit& h) {
    for (FractionHit& e : hits)
        if (e.collider == h.collider) {
            if (h.fraction < e.fraction) e = h;
            return;
        }
    hits.push_back(h);
}

class AllRay : public btCollisionWorld::RayResultCallback {
public:
    AllRay(const PhysicsWorld* w, const QueryFilter* f) : world(w), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return NeedsCollision(world, *filter, proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = ColliderOf(r.m_collisionObject);
        if (!HitCounts(world, *filter, c)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        KeepEarliest(hits, {c, r.m_hitFraction, n, btVector3(0, 0, 0)});
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep going: every hit counts
    }
    const PhysicsWorld* world;
    const QueryFilter* filter;
    std::vector<FractionHit> hits;
};

// Whether a query object touches one other object: contact points at distance 0 or less, as an
// overlap query counts them.
struct TouchTest : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= 0) touching = true;
        return 0;
    }
};

class SweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const PhysicsWorld* w, const QueryFilter* f, const std::vector<Collider*>* skip, bool all)
        : world(w), filter(f), skip(skip), all(all) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!NeedsCollision(world, *filter, proxy)) return false;
        if (skip && std::binary_search(skip->begin(), skip->end(), ColliderOf(proxy))) return false;
        // What the shape starts in can never be the hit: left out before its costly cast when the
        // exact test can tell; the rest is asked again of a hit that would be the new nearest.
        return !startObject || !start.known() ||
               !TestAabbAgainstAabb2(startMin, startMax, proxy->m_aabbMin, proxy->m_aabbMax) ||
               StartContact(static_cast<const btCollisionObject*>(proxy->m_clientObject)) !=
                   ShapePrimitive::Contact::Touching;
    }
    ShapePrimitive::Contact StartContact(const btCollisionObject* o) const {
        const ShapePrimitive other = ShapePrimitive::Of(o->getCollisionShape(), o->getWorldTransform());
        return other.known() ? ShapePrimitive::Test(start, other) : ShapePrimitive::Contact::Unsure;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = ColliderOf(r.m_hitCollisionObject);
        float f = r.m_hitFraction;
        if (all) {
            if (!HitCounts(world, *filter, c)) return m_closestHitFraction;
            KeepEarliest(hits, {c, f, Normal(r, normalInWorldSpace), r.m_hitPointLocal});
            return m_closestHitFraction;
        }
        if (!Before(f, c, bestHit.fraction, best) || !HitCounts(world, *filter, c) ||
            StartsTouching(r.m_hitCollisionObject))
            return m_closestHitFraction;
        best = c;
        bestHit = {c, f, Normal(r, normalInWorldSpace), r.m_hitPointLocal};
        m_closestHitFraction = BoundAbove(f);
        return m_closestHitFraction;
    }
    static btVector3 Normal(const btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
        return normalInWorldSpace
                   ? r.m_hitNormalLocal
                   : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    }
    // Colliders the shape overlaps where it starts are left out. Only a hit that would be the new
    // nearest is asked, once per collider: none whose bounds the start pose misses, else the exact
    // test or, where that cannot tell, one contact test of the pair.
    bool StartsTouching(const btCollisionObject* o) {
        if (!startObject) return false;
        for (const auto& [known, touching] : startTested)
            if (known == o) return touching;
        const btBroadphaseProxy* p = o->getBroadphaseHandle();
        bool touching = false;
        if (p && TestAabbAgainstAabb2(startMin, startMax, p->m_aabbMin, p->m_aabbMax)) {
            using Contact = ShapePrimitive::Contact;
            const Contact contact = start.known() ? StartContact(o) : Contact::Unsure;
            touching = contact == Contact::Touching;
            if (contact == Contact::Unsure) {
                TouchTest t;
                bt->contactPairTest(startObject, const_cast<btCollisionObject*>(o), t);
                touching = t.touching;
            }
        }
        startTested.emplace_back(o, touching);
        return touching;
    }
    const PhysicsWorld* world;
    const QueryFilter* filter;
    const std::vector<Collider*>* skip;
    bool all;
    // Set for a single-hit sweep that leaves out what it starts in.
    btCollisionWorld* bt = nullptr;
    btCollisionObject* startObject = nullptr;
    ShapePrimitive start;
    btVector3 startMin, startMax;
    std::vector<std::pair<const btCollisionObject*, bool>> startTested;
    Collider* best = nullptr;
    FractionHit bestHit{nullptr, 1, {0, 0, 0}, {0, 0, 0}};
    std::vector<FractionHit> hits;
};

// Contact points of one object against the world, as penetrations of that object.
// `accept` rules broadphase candidates out; `confirm` is asked of each touching collider.
template <class Accept, class Confirm>
class ContactCollector : public btCollisionWorld::ContactResultCallback {
public:
    ContactCollector(const btCollisionObject* self, Accept accept, Confirm confirm,
                     std::vector<Penetration>& out)
        : self(self), accept(accept), confirm(confirm), out(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accept(proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > 0) return 0;
        bool selfFirst = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = ColliderOf(other);
        if (!c) return 0;
        for (Penetration& p : out)
            if (p.collider == c) {
                float depth = -cp.getDistance();
                if (depth > p.depth)
                    p = {c, FromBt(selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB), depth};
                return 0;
            }
        if (!confirm(c)) return 0;
        btVector3 n = selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        out.push_back({c, FromBt(n), -cp.getDistance()});
        return 0;
    }
    const btCollisionObject* self;
    Accept accept;
    Confirm confirm;
    std::vector<Penetration>& out;
};

template <class Accept, class Confirm>
ContactCollector<Accept, Confirm> MakeCollector(const btCollisionObject* self, Accept accept, Confirm confirm,
                                                std::vector<Penetration>& out) {
    return ContactCollector<Accept, Confirm>(self, accept, confirm, out);
}

// The pose of a query shape; an unturned one (every sphere, most capsules) skips the rotation
// matrix, which comes out as the identity all the same.
btTransform QueryPose(const Vector3& center, const Quaternion& rotation) {
    if (rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 1) {
        btTransform t = btTransform::getIdentity();
        t.setOrigin(ToBt(center));
        return t;
    }
    return ToBt(center, rotation);
}

// A Bullet shape on the stack for a query shape; only the one needed is built.
struct StackShape {
    explicit StackShape(const QueryShape& s) {
        switch (s.kind) {
            case QueryShape::Kind::Sphere:
                shape = &sphere.emplace(s.radius);
                break;
            case QueryShape::Kind::Capsule:
                shape = &capsule.emplace(s.radius, std::max(s.height - 2.0f * s.radius, 0.0f));
                break;
            case QueryShape::Kind::Box: {
                btBoxShape& b = box.emplace(ToBt(Vector3::Max(s.halfExtents, Vector3(1e-4f, 1e-4f, 1e-4f))));
                b.setMargin(std::min({0.01f, std::max(s.halfExtents.x, 1e-4f),
                                      std::max(s.halfExtents.y, 1e-4f), std::max(s.halfExtents.z, 1e-4f)}));
                shape = &b;
                break;
            }
        }
    }
    std::optional<btSphereShape> sphere;
    std::optional<btCapsuleShape> capsule;
    std::optional<btBoxShape> box;
    btConvexShape* shape = nullptr;
};

bool ByIdLess(const Collider* a, const Collider* b) {
    return a->GetInstanceID() < b->GetInstanceID();
}

}  // namespace

QueryShape QueryShape::Sphere(const Vector3& c, float r) {
    QueryShape s;
    s.kind = Kind::Sphere;
    s.center = c;
    s.radius = r;
    return s;
}

QueryShape QueryShape::Capsule(const Vector3& p0, const Vector3& p1, float r) {
    Vector3 axis = p1 - p0;
    float len = axis.magnitude();
    Quaternion rot =
        len > 1e-6f ? Quaternion::FromToRotation(Vector3::up(), axis / len) : Quaternion::identity();
    return Capsule((p0 + p1) * 0.5f, rot, r, len + 2.0f * r);
}

QueryShape QueryShape::Capsule(const Vector3& c, const Quaternion& rot, float r, float h) {
    QueryShape s;
    s.kind = Kind::Capsule;
    s.center = c;
    s.rotation = rot;
    s.radius = r;
    s.height = h;
    return s;
}

QueryShape QueryShape::Box(const Vector3& c, const Vector3& halfExtents, const Quaternion& rot) {
    QueryShape s;
    s.kind = Kind::Box;
    s.center = c;
    s.rotation = rot;
    s.halfExtents = halfExtents;
    return s;
}

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    bt_ = std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(), config_.get());
    // Every moved object's bounds are updated when it is synced; no full sweep each step.
    bt_->setForceUpdateAllAabbs(false);
    pairFilter_ = std::make_unique<PairFilter>(this);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
    queryObject_ = std::make_unique<btCollisionObject>();
    layerMatrix_.fill(0xffffffffu);
    Transform::AddChangeLogReader();
}

PhysicsWorld* PhysicsWorld::current_ = nullptr;

PhysicsWorld::~PhysicsWorld() {
    Transform::RemoveChangeLogReader();
    if (current_ == this) current_ = nullptr;
    for (Collider* c : colliders_) {
        bt_->removeCollisionObject(c->object_.get());
        c->world_ = nullptr;
        c->treeLeaf_ = nullptr;
        c->treeLayer_ = -1;
    }
    for (Rigidbody* b : bodies_) b->registered_ = false;
}

PhysicsWorld& PhysicsWorld::Current() {
    // Every query starts here: the system lookup is kept for as long as its world is current.
    World& world = World::Get();
    if (!current_ || &current_->world_ != &world) current_ = &world.System<PhysicsWorld>();
    return *current_;
}

void PhysicsWorld::Shutdown() {
    // The world is going: no exit callbacks into objects being torn down.
    contacts_.clear();
}

// ---------------------------------------------------------------- layers

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("IgnoreLayerCollision: layer {0} or {1} is outside 0..31", a, b);
        return;
    }
    if (ignore) {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    } else {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    }
    // Existing pairs were accepted under the old matrix.
    std::vector<Collider*> all = colliders_;
    for (Collider* c : all) Refresh(c);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (layerMatrix_[a] & (1u << b)) == 0;
}

int PhysicsWorld::LayerCollisionMask(int layer) const {
    if (layer < 0 || layer > 31) return 0;
    return static_cast<int>(layerMatrix_[layer]);
}

bool PhysicsWorld::PairAllowed(const Collider* a, const Collider* b) const {
    if (a->body_ && a->body_ == b->body_) return false;
    if (a->body_ && !a->body_->detectCollisions) return false;
    if (b->body_ && !b->body_->detectCollisions) return false;
    int la = a->gameObject()->layer(), lb = b->gameObject()->layer();
    if (la < 0 || la > 31 || lb < 0 || lb > 31 || !(layerMatrix_[la] & (1u << lb))) return false;
    if (a->isTrigger_ || b->isTrigger_) return a->hasBody_ || b->hasBody_;
    return a->hasDynamicBody_ || b->hasDynamicBody_;
}

bool PhysicsWorld::Accepts(const QueryFilter& filter, const Collider* c) const {
    if (!c || !c->world_ || !c->IsAlive()) return false;
    int layer = c->gameObject()->layer();
    if (layer < 0 || layer > 31 || !(filter.layerMask & (1 << layer))) return false;
    if (c->isTrigger_ && !filter.hitTriggers) return false;
    return AcceptsRest(filter, c);
}

bool PhysicsWorld::AcceptsLayerAndTrigger(const QueryFilter& filter, const btCollisionObject* o) {
    int layer = o->getUserIndex();
    if (layer < 0 || layer > 31 || !(filter.layerMask & (1 << layer))) return false;
    return filter.hitTriggers || !(o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

bool PhysicsWorld::AcceptsRest(const QueryFilter& filter, const Collider* c) const {
    if (!c || !c->world_ || !c->IsAlive()) return false;
    if (filter.ignoreHierarchy)
        for (const Transform* t = c->transform(); t; t = t->parent())
            if (t == filter.ignoreHierarchy) return false;
    if (filter.accept && !filter.accept(filter.context, const_cast<Collider*>(c))) return false;
    return true;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider* c) {
    if (c->world_) return;
    c->world_ = this;
    c->transform_ = c->transform();
    if (!c->object_) {
        c->object_ = std::make_unique<btCollisionObject>();
        c->object_->setUserPointer(c);
    }
    Rigidbody* body = c->attachedRigidbody();
    if (body && !body->registered_) body = nullptr;
    c->body_ = body;
    c->hasBody_ = body != nullptr;
    c->hasDynamicBody_ = body && !body->isKinematic();
    int flags = c->object_->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (c->isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c->object_->setCollisionFlags(flags);
    c->Sync(true);
    c->syncedLayer_ = c->gameObject()->layer();
    c->object_->setUserIndex(c->syncedLayer_);
    bt_->addCollisionObject(c->object_.get());
    trees_.Place(c->object_.get(), c->treeLeaf_, c->treeLayer_);
    colliders_.push_back(c);
    Place(c);
}

void PhysicsWorld::Place(Collider* c) {
    byTransform_[c->transform_].push_back(c);
}

void PhysicsWorld::Unplace(Collider* c) {
    auto it = byTransform_.find(c->transform_);
    if (it == byTransform_.end()) return;
    std::erase(it->second, c);
    if (it->second.empty()) byTransform_.erase(it);
}

void PhysicsWorld::Unregister(Collider* c, bool notify) {
    if (c->world_ != this) return;
    bt_->removeCollisionObject(c->object_.get());
    trees_.Remove(c->treeLeaf_, c->treeLayer_);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    Unplace(c);
    c->world_ = nullptr;
    c->body_ = nullptr;
    // Contacts end with the collider: both sides hear of it now, while it still exists.
    std::vector<ContactRecord> ended;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->second.rawA == c || it->second.rawB == c) {
            ended.push_back(it->second);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    if (notify)
        for (const ContactRecord& r : ended) DeliverExit(r);
}

void PhysicsWorld::Refresh(Collider* c) {
    if (c->world_ != this) return;
    bt_->removeCollisionObject(c->object_.get());
    trees_.Remove(c->treeLeaf_, c->treeLayer_);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    Unplace(c);
    c->world_ = nullptr;
    Register(c);
}

void PhysicsWorld::Register(Rigidbody* b) {
    if (b->registered_) return;
    b->registered_ = true;
    bodies_.push_back(b);
}

void PhysicsWorld::Unregister(Rigidbody* b) {
    if (!b->registered_) return;
    b->registered_ = false;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), b), bodies_.end());
}

// ---------------------------------------------------------------- sync

void PhysicsWorld::SyncCollider(Collider* c) {
    if (!c || c->world_ != this) return;
    std::vector<Collider*> rebuild;
    SyncOne(c, false, rebuild);
    if (!rebuild.empty()) Refresh(c);
}

void PhysicsWorld::SyncLayers() {
    uint64_t epoch = GameObject::layerEpoch();
    if (epoch == syncedLayerEpoch_) return;
    syncedLayerEpoch_ = epoch;
    for (Collider* c : colliders_) {
        c->object_->setUserIndex(c->gameObject()->layer());
        if (c->object_->getUserIndex() != c->treeLayer_)
            trees_.Place(c->object_.get(), c->treeLeaf_, c->treeLayer_);
    }
}

void PhysicsWorld::Sync(bool layers) {
    SyncLayers();
    // Queries sync before they run; when no transform or shape changed since, there is nothing to do.
    const uint64_t epoch = Transform::changeEpoch();
    if (!layers && epoch == syncedEpoch_ && colliders_.size() == syncedCount_) return;
    const std::vector<Transform::Change>& log = Transform::changeLog();
    // Between the queries of one frame only a few transforms move: then only the colliders below
    // them are looked at. Everything is, at a physics step, after a shape changed, when colliders
    // came or went, when the log was started again, or when much moved.
    const bool everything = layers || colliders_.size() != syncedCount_ ||
                            Transform::markCount() != syncedMarks_ ||
                            Transform::changeLogGeneration() != syncedLogGeneration_ ||
                            log.size() - syncedLogEnd_ > colliders_.size() / 8;
    syncedEpoch_ = epoch;
    syncedCount_ = colliders_.size();
    syncedMarks_ = Transform::markCount();
    std::vector<Collider*> rebuild;
    if (everything) {
        // Every registered collider was built with its object's layer of the last look, or since: with no
        // layer changed anywhere since then, no object needs reading for it.
        const bool relayer = layers && GameObject::layerEpoch() != layersCheckedEpoch_;
        if (layers) layersCheckedEpoch_ = GameObject::layerEpoch();
        const size_t n = colliders_.size();
        for (size_t i = 0; i < n; ++i) SyncOne(colliders_[i], relayer, rebuild);
        if (Transform::changeLogReaders() == 1) Transform::ClearChangeLog();
        syncedLogGeneration_ = Transform::changeLogGeneration();
    } else {
        const uint64_t visit = Transform::NewVisit();
        std::vector<Transform*>& below = scratchBelow_;
        for (size_t i = syncedLogEnd_; i < log.size(); ++i) {
            // Null when gone since. Another world's has none of this world's colliders below it.
            Transform* changed = log[i].transform;
            if (!changed || !changed->Visit(visit)) continue;
            below.push_back(changed);
            while (!below.empty()) {
                Transform* t = below.back();
                below.pop_back();
                if (auto it = byTransform_.find(t); it != byTransform_.end())
                    for (Collider* c : it->second) SyncOne(c, false, rebuild);
                for (Transform* child : t->children())
                    if (child->Visit(visit)) below.push_back(child);
            }
        }
    }
    // Caught up: a transform that changes from now on is listed again.
    syncedLogEnd_ = log.size();
    Transform::CaughtUpWithChangeLog();
    for (Collider* c : rebuild) Refresh(c);
}

void PhysicsWorld::SyncOne(Collider* c, bool layers, std::vector<Collider*>& rebuild) {
    const Collider::SyncResult r = c->Sync(false);
    if (r == Collider::SyncResult::Rebuilt || (layers && c->LayerChanged())) {
        rebuild.push_back(c);
    } else if (r == Collider::SyncResult::Moved) {
        bt_->updateSingleAabb(c->object_.get());
        trees_.Place(c->object_.get(), c->treeLeaf_, c->treeLayer_);
    }
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::RaycastClosest(const Vector3& origin, const Vector3& direction, float maxDistance,
                                  const QueryFilter& filter, RaycastHit* hit) {
    float len = direction.magnitude();
    if (len < 1e-8f || !(maxDistance > 0)) return false;
    Vector3 dir = direction / len;
    float dist = std::min(maxDistance, Physics::kMaxDistance);
    if (dist <= kShortRay && colliders_.size() > kFewColliders) {
        // A short ray (a ground probe) searches only its layers' trees round it, then casts as
        // Bullet's ray test would against what it visits.
        const Vector3 end = origin + dir * dist;
        RayCandidates(Vector3::Min(origin, end), Vector3::Max(origin, end), filter, scratchCandidates_);
        return RaycastClosestAmong(scratchCandidates_, origin, direction, maxDistance, filter, hit);
    }
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * dist);
    SyncLayers();
    ClosestRay cb(this, &filter);
    bt_->rayTest(from, to, cb);
    return cb.Report(origin, dir, dist, hit);
}

void PhysicsWorld::RayCandidates(const Vector3& min, const Vector3& max, const QueryFilter& filter,
                                 std::vector<btCollisionObject*>& out) {
    out.clear();
    SyncLayers();
    struct Gather : btBroadphaseAabbCallback {
        const PhysicsWorld* world;
        const QueryFilter* filter;
        std::vector<btCollisionObject*>* out;
        bool process(const btBroadphaseProxy* proxy) override {
            if (NeedsCollision(world, *filter, proxy))
                out->push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } cb;
    cb.world = this;
    cb.filter = &filter;
    cb.out = &out;
    // Grown so that whatever a ray inside the box can come within reach of is found.
    const btVector3 grow(kGatherMargin, kGatherMargin, kGatherMargin);
    trees_.Query(filter.layerMask, ToBt(min) - grow, ToBt(max) + grow,
                 [&cb](btCollisionObject* o) { cb.process(o->getBroadphaseHandle()); });
}

void PhysicsWorld::LiveRayCandidates(const std::vector<btCollisionObject*>& candidates, const btVector3& from,
                                     const btVector3& to) {
    // Bullet's ray test visits the broadphase leaves the ray crosses, by this very test; the others
    // it never casts against.
    const RaySlab ray(from, to, false);
    const btVector3 reach(kRayReach, kRayReach, kRayReach);
    const Vector3 a = FromBt(from), b = FromBt(to);
    scratchEntries_.clear();
    for (btCollisionObject* o : candidates) {
        const auto* p = static_cast<const btDbvtProxy*>(o->getBroadphaseHandle());
        if (!p || !p->leaf) continue;
        const btVector3 leaf[2] = {p->leaf->volume.Mins(), p->leaf->volume.Maxs()};
        btScalar tmin = 1;
        if (!ray.Meets(leaf, tmin)) continue;
        // A ray that passes clear of a sphere, capsule or box cannot hit it (Bullet's ray test
        // reports a hit within 0.01 of the surface), nor one that starts inside it (that test
        // never advances).
        const ShapePrimitive shape = ShapePrimitive::Of(o->getCollisionShape(), o->getWorldTransform());
        if (shape.known() && (shape.SegmentMisses(a, b, kRayReach) || shape.Contains(a, kInsideDepth)))
            continue;
        // Where the ray comes within reach of the bounds: no hit on the collider lies nearer.
        const btVector3 near[2] = {leaf[0] - reach, leaf[1] + reach};
        btScalar entry = 0;
        if (!ray.Meets(near, entry)) entry = 0;
        scratchEntries_.emplace_back(std::max<btScalar>(entry, 0), o);
    }
    std::sort(scratchEntries_.begin(), scratchEntries_.end(), [](const auto& x, const auto& y) {
        return x.first < y.first || (x.first == y.first && ColliderOf(x.second)->GetInstanceID() <
                                                               ColliderOf(y.second)->GetInstanceID());
    });
}

bool PhysicsWorld::RaycastClosestAmong(const std::vector<btCollisionObject*>& candidates,
                                       const Vector3& origin, const Vector3& direction, float maxDistance,
                                       const QueryFilter& filter, RaycastHit* hit, Collider** firstOnly) {
    // The same ray as RaycastClosest casts, to the bit.
    float len = direction.magnitude();
    if (len < 1e-8f || !(maxDistance > 0)) return false;
    Vector3 dir = direction / len;
    float dist = std::min(maxDistance, Physics::kMaxDistance);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * dist);
    SyncLayers();
    LiveRayCandidates(candidates, from, to);
    if (firstOnly && scratchEntries_.size() == 1) {
        // One collider left, the ray starting well outside it and ending well inside: Bullet's ray
        // test meets it, and only which collider is wanted.
        btCollisionObject* o = scratchEntries_.front().second;
        const ShapePrimitive shape = ShapePrimitive::Of(o->getCollisionShape(), o->getWorldTransform());
        Collider* c = ColliderOf(o);
        if (shape.known() && !shape.Grown(kCertainHit).Contains(FromBt(from), 0) &&
            shape.Contains(FromBt(to), kCertainHit) && HitCounts(this, filter, c)) {
            *firstOnly = c;
            return true;
        }
    }
    btTransform fromT = btTransform::getIdentity(), toT = btTransform::getIdentity();
    fromT.setOrigin(from);
    toT.setOrigin(to);
    ClosestRay cb(this, &filter);
    const btScalar length = (to - from).length();
    for (const auto& [entry, o] : scratchEntries_) {
        if (cb.best && entry > cb.fraction * length + 1e-3f) break;
        btCollisionWorld::rayTestSingle(fromT, toT, o, o->getCollisionShape(), o->getWorldTransform(), cb);
    }
    if (firstOnly) *firstOnly = cb.best;
    return cb.Report(origin, dir, dist, hit);
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                              const QueryFilter& filter, std::vector<RaycastHit>& out) {
    out.clear();
    float len = direction.magnitude();
    if (len < 1e-8f || !(maxDistance > 0)) return;
    Vector3 dir = direction / len;
    float dist = std::min(maxDistance, Physics::kMaxDistance);
    SyncLayers();
    AllRay cb(this, &filter);
    bt_->rayTest(ToBt(origin), ToBt(origin + dir * dist), cb);
    for (const FractionHit& h : cb.hits) {
        RaycastHit r;
        r.collider = h.collider;
        r.distance = h.fraction * dist;
        r.point = origin + dir * r.distance;
        r.normal = FromBt(h.normal.normalized());
        out.push_back(r);
    }
    SortHits(out);
}

bool PhysicsWorld::SweepClosest(const QueryShape& shape, const Vector3& direction, float maxDistance,
                                const QueryFilter& filter, RaycastHit* hit, bool skipStartOverlaps) {
    float len = direction.magnitude();
    if (len < 1e-8f || !(maxDistance > 0)) return false;
    Vector3 dir = direction / len;
    float dist = std::min(maxDistance, Physics::kMaxDistance);
    SyncLayers();
    StackShape s(shape);
    btTransform from = QueryPose(shape.center, shape.rotation);
    SweepCallback cb(this, &filter, nullptr, false);
    if (skipStartOverlaps) {
        queryObject_->setCollisionShape(s.shape);
        queryObject_->setWorldTransform(from);
        s.shape->getAabb(from, cb.startMin, cb.startMax);
        cb.bt = bt_.get();
        cb.startObject = queryObject_.get();
        cb.start = ShapePrimitive::Of(s.shape, from);
    }
    const btTransform to = QueryPose(shape.center + dir * dist, shape.rotation);
    if (colliders_.size() <= kFewColliders || (trees_.UsedLayers() & ~filter.layerMask) == 0) {
        // A small world, or every layer with colliders asked for: Bullet's own sweep.
        bt_->convexSweepTest(s.shape, from, to, cb);
    } else {
        // A crowded world, some of whose layers are not asked for: only the trees of the layers
        // asked for are searched, round the swept bounds grown by a hit's reach. Of what they hold, those
        // Bullet's sweep would cast against are cast as it casts them: its broadphase leaves that the shape's
        // bounds, moved along the centre's path as Bullet moves them, pass through. The nearest hit (ties to
        // the lower id) does not depend on the order they come in.
        btVector3 linear, angular, reachMin, reachMax;
        btTransformUtil::calculateVelocity(from, to, 1, linear, angular);
        btTransform turn = btTransform::getIdentity();
        turn.setRotation(from.getRotation());
        s.shape->calculateTemporalAabb(turn, btVector3(0, 0, 0), angular, 1, reachMin, reachMax);
        const btVector3 a = from.getOrigin(), b = to.getOrigin();
        const RaySlab ray(a, b, true);
        const btVector3 reach(kClearOfContact, kClearOfContact, kClearOfContact);
        btVector3 low = a, high = a;
        low.setMin(b);
        high.setMax(b);
        trees_.Query(filter.layerMask, low + reachMin - reach, high + reachMax + reach,
                     [&](btCollisionObject* o) {
                         auto* p = static_cast<btDbvtProxy*>(o->getBroadphaseHandle());
                         if (!p || !p->leaf) return;
                         const btVector3 bounds[2] = {p->leaf->volume.Mins() - reachMax,
                                                      p->leaf->volume.Maxs() - reachMin};
                         btScalar enter = 1;
                         if (!ray.Meets(bounds, enter) || !cb.needsCollision(p)) return;
                         btCollisionWorld::objectQuerySingle(s.shape, from, to, o, o->getCollisionShape(),
                                                             o->getWorldTransform(), cb, 0);
                     });
    }
    queryObject_->setCollisionShape(nullptr);
    if (!cb.best) return false;
    if (hit) {
        hit->collider = cb.best;
        hit->distance = cb.bestHit.fraction * dist;
        hit->point = FromBt(cb.bestHit.point);
        hit->normal = FromBt(cb.bestHit.normal.normalized());
    }
    return true;
}

void PhysicsWorld::SweepAll(const QueryShape& shape, const Vector3& direction, float maxDistance,
                            const QueryFilter& filter, std::vector<RaycastHit>& out) {
    out.clear();
    float len = direction.magnitude();
    if (len < 1e-8f) return;
    Vector3 dir = direction / len;
    float dist = std::min(std::max(maxDistance, 0.0f), Physics::kMaxDistance);
    SyncLayers();
    std::vector<Collider*> start;
    Overlap(shape, filter, start);
    for (Collider* c : start) out.push_back({shape.center, -dir, 0.0f, c});
    if (dist > 0) {
        std::sort(start.begin(), start.end());
        StackShape s(shape);
        SweepCallback cb(this, &filter, &start, true);
        bt_->convexSweepTest(s.shape, QueryPose(shape.center, shape.rotation),
                             QueryPose(shape.center + dir * dist, shape.rotation), cb);
        for (const FractionHit& h : cb.hits)
            out.push_back({FromBt(h.point), FromBt(h.normal.normalized()), h.fraction * dist, h.collider});
    }
    SortHits(out);
}

void PhysicsWorld::Overlap(const QueryShape& shape, const QueryFilter& filter, std::vector<Collider*>& out) {
    out.clear();
    SyncLayers();
    StackShape s(shape);
    const btTransform pose = QueryPose(shape.center, shape.rotation);
    btVector3 aabbMin, aabbMax;
    s.shape->getAabb(pose, aabbMin, aabbMax);
    // The broadphase's candidates, as Bullet's contact test would visit them; spheres, capsules and
    // boxes are decided exactly here, other shapes by Bullet's contact test of the pair.
    struct Candidates : btBroadphaseAabbCallback {
        PhysicsWorld* world;
        const QueryFilter* filter;
        ShapePrimitive query;
        btCollisionObject* queryObject = nullptr;  // set up on the first shape left to Bullet
        btCollisionShape* queryShape;
        btTransform pose;
        std::vector<Collider*>* out;
        bool process(const btBroadphaseProxy* proxy) override {
            if (!NeedsCollision(world, *filter, proxy)) return true;
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            using Contact = ShapePrimitive::Contact;
            if (query.kind == ShapePrimitive::Kind::Sphere) {
                // Bounds wholly outside the sphere: apart; wholly inside: the shape within them is
                // inside the sphere too.
                const Contact byBounds = SphereAgainstBounds(query, proxy->m_aabbMin, proxy->m_aabbMax);
                if (byBounds == Contact::Apart) return true;
                if (byBounds == Contact::Touching) {
                    out->push_back(ColliderOf(o));
                    return true;
                }
            }
            const ShapePrimitive other = ShapePrimitive::Of(o->getCollisionShape(), o->getWorldTransform());
            const Contact contact =
                query.known() && other.known() ? ShapePrimitive::Test(query, other) : Contact::Unsure;
            bool touching = contact == Contact::Touching;
            if (contact == Contact::Unsure) {
                if (!queryObject) {
                    queryObject = world->queryObject_.get();
                    queryObject->setCollisionShape(queryShape);
                    queryObject->setWorldTransform(pose);
                }
                TouchTest t;
                world->bt_->contactPairTest(queryObject, o, t);
                touching = t.touching;
            }
            if (touching) out->push_back(ColliderOf(o));
            return true;
        }
    } cb;
    cb.world = this;
    cb.filter = &filter;
    cb.query = ShapePrimitive::Of(s.shape, pose);
    cb.queryShape = s.shape;
    cb.pose = pose;
    cb.out = &out;
    // A small world is searched faster in Bullet's one tree than in several layer trees.
    if (colliders_.size() <= kFewColliders)
        broadphase_->aabbTest(aabbMin, aabbMax, cb);
    else
        trees_.Query(filter.layerMask, aabbMin, aabbMax,
                     [&cb](btCollisionObject* o) { cb.process(o->getBroadphaseHandle()); });
    if (cb.queryObject) queryObject_->setCollisionShape(nullptr);
    std::erase_if(out, [this, &filter](const Collider* c) { return !c || !HitCounts(this, filter, c); });
    std::sort(out.begin(), out.end(), ByIdLess);
}

void PhysicsWorld::Penetrations(const QueryShape& shape, const QueryFilter& filter,
                                std::vector<Penetration>& out) {
    out.clear();
    SyncLayers();
    StackShape s(shape);
    const btTransform pose = QueryPose(shape.center, shape.rotation);
    queryObject_->setCollisionShape(s.shape);
    queryObject_->setWorldTransform(pose);
    btVector3 aabbMin, aabbMax;
    s.shape->getAabb(pose, aabbMin, aabbMax);
    auto cb = MakeCollector(
        queryObject_.get(), [](const btBroadphaseProxy*) { return true; },
        [this, &filter](const Collider* c) { return HitCounts(this, filter, c); }, out);
    if (colliders_.size() <= kFewColliders) {
        // A small world: Bullet's own search of its one tree is quicker.
        auto all = MakeCollector(
            queryObject_.get(),
            [this, &filter](const btBroadphaseProxy* p) { return NeedsCollision(this, filter, p); },
            [this, &filter](const Collider* c) { return HitCounts(this, filter, c); }, out);
        bt_->contactTest(queryObject_.get(), all);
        queryObject_->setCollisionShape(nullptr);
        std::sort(out.begin(), out.end(), [](const Penetration& a, const Penetration& b) {
            return ByIdLess(a.collider, b.collider);
        });
        return;
    }
    // Bullet's contact test of each candidate, as its world query would run it, except for those
    // plainly clear of the shape: they have no point at distance 0 or less to give.
    const ShapePrimitive near = ShapePrimitive::Of(s.shape, pose).Grown(kClearOfContact);
    trees_.Query(filter.layerMask, aabbMin, aabbMax, [&](btCollisionObject* o) {
        if (!NeedsCollision(this, filter, o->getBroadphaseHandle()) || ClearOf(near, o)) return;
        bt_->contactPairTest(queryObject_.get(), o, cb);
    });
    queryObject_->setCollisionShape(nullptr);
    std::sort(out.begin(), out.end(),
              [](const Penetration& a, const Penetration& b) { return ByIdLess(a.collider, b.collider); });
}

void PhysicsWorld::SortHits(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::FixedStep() {
    Sync(true);
    IntegrateBodies(world_.time().fixedDeltaTime);
    UpdateContacts();
}

void PhysicsWorld::IntegrateBodies(float dt) {
    std::vector<Rigidbody*> bodies = bodies_;
    for (Rigidbody* b : bodies) {
        if (!b->registered_ || !b->IsAlive() || b->isKinematic()) continue;
        if (b->useGravity) b->velocity += gravity * dt;
        b->velocity += b->force_ * dt;
        b->angularVelocity += b->torque_ * dt;
        b->force_ = Vector3::zero();
        b->torque_ = Vector3::zero();
        b->velocity *= 1.0f / (1.0f + b->drag * dt);
        b->angularVelocity *= 1.0f / (1.0f + b->angularDrag * dt);
        Transform* t = b->transform();
        t->set_position(t->position() + b->velocity * dt);
        float w = b->angularVelocity.magnitude();
        if (w > 1e-6f)
            t->set_rotation(Quaternion::AngleAxis(w * dt * 57.29578f, b->angularVelocity / w) *
                            t->rotation());
        Depenetrate(b);
    }
}

void PhysicsWorld::Depenetrate(Rigidbody* body) {
    std::vector<Collider*> own;
    for (Collider* c : colliders_)
        if (c->body_ == body && !c->isTrigger_) own.push_back(c);
    if (own.empty() || !body->detectCollisions) return;
    for (int iteration = 0; iteration < 4; ++iteration) {
        Penetration deepest;
        for (Collider* c : own) {
            SyncCollider(c);
            scratchPen_.clear();
            auto cb = MakeCollector(
                c->object_.get(),
                [this, c](const btBroadphaseProxy* p) {
                    Collider* other = ColliderOf(p);
                    return other && !other->isTrigger_ && other->body_ != c->body_ && PairAllowed(c, other);
                },
                [](const Collider*) { return true; }, scratchPen_);
            bt_->contactTest(c->object_.get(), cb);
            for (const Penetration& p : scratchPen_)
                if (p.depth > deepest.depth) deepest = p;
        }
        if (!deepest.collider || deepest.depth < 1e-5f) break;
        Transform* t = body->transform();
        t->set_position(t->position() + deepest.normal * deepest.depth);
        float into = Vector3::Dot(body->velocity, deepest.normal);
        if (into < 0) body->velocity -= deepest.normal * into;
    }
    for (Collider* c : own) SyncCollider(c);
}

namespace {

enum class EventKind { Enter, Stay, Exit };

// Every component that hears of a collider's contacts: its object's, then its body's object's.
std::vector<Component*> Listeners(Collider* c) {
    std::vector<Component*> out;
    GameObject* go = c->gameObject();
    for (auto& comp : go->components()) out.push_back(comp.get());
    if (Rigidbody* body = c->attachedRigidbody(); body && body->gameObject() != go)
        for (auto& comp : body->gameObject()->components()) out.push_back(comp.get());
    return out;
}

Collision MakeCollision(Collider* self, Collider* other, const std::vector<ContactPoint>& contactsFromA,
                        bool selfIsA) {
    Collision col;
    col.collider = other;
    col.rigidbody = other->attachedRigidbody();
    Rigidbody* mine = self->attachedRigidbody();
    Vector3 vo = col.rigidbody ? col.rigidbody->velocity : Vector3::zero();
    Vector3 vs = mine ? mine->velocity : Vector3::zero();
    col.relativeVelocity = vo - vs;
    for (ContactPoint p : contactsFromA) {
        if (!selfIsA) p.normal = -p.normal;
        p.thisCollider = self;
        p.otherCollider = other;
        col.contacts.push_back(p);
    }
    return col;
}

void Deliver(EventKind kind, bool trigger, Collider* self, Collider* other,
             const std::vector<ContactPoint>& contacts, bool selfIsA) {
    // An exit may name a collider that is being destroyed; it is still in memory for this call.
    bool needOther = kind != EventKind::Exit;
    if (!self->IsAlive() || !self->gameObject()->IsAlive() || (needOther && !other->IsAlive())) return;
    Collision col;
    if (!trigger) col = MakeCollision(self, other, contacts, selfIsA);
    for (Component* comp : Listeners(self)) {
        if (!comp->IsAlive() || !comp->isActiveAndEnabled()) continue;
        if (trigger) {
            if (kind == EventKind::Enter)
                comp->OnTriggerEnter(other);
            else if (kind == EventKind::Stay)
                comp->OnTriggerStay(other);
            else
                comp->OnTriggerExit(other);
        } else {
            if (kind == EventKind::Enter)
                comp->OnCollisionEnter(col);
            else if (kind == EventKind::Stay)
                comp->OnCollisionStay(col);
            else
                comp->OnCollisionExit(col);
        }
        if (!self->IsAlive() || (needOther && !other->IsAlive())) return;
    }
}

}  // namespace

void PhysicsWorld::DeliverExit(const ContactRecord& r) {
    Collider* a = r.a.get();
    Collider* b = r.b.get();
    // A collider being disabled is still alive; one being destroyed reads null and hears nothing.
    Collider* rawA = a ? a : (r.rawA->IsAlive() ? r.rawA : nullptr);
    Collider* rawB = b ? b : (r.rawB->IsAlive() ? r.rawB : nullptr);
    std::vector<ContactPoint> none;
    // The departing side may be mid-destruction; tell the surviving side with the departing
    // collider as `other` (still in memory during this call).
    if (rawA) Deliver(EventKind::Exit, r.trigger, rawA, r.rawB, none, true);
    if (rawB) Deliver(EventKind::Exit, r.trigger, rawB, r.rawA, none, false);
}

void PhysicsWorld::UpdateContacts() {
    bt_->computeOverlappingPairs();
    btOverlappingPairCache* pairs = broadphase_->getOverlappingPairCache();
    dispatcher_->dispatchAllCollisionPairs(pairs, bt_->getDispatchInfo(), dispatcher_.get());

    struct Current {
        Collider* a;
        Collider* b;
        bool trigger;
        std::vector<ContactPoint> contacts;
    };
    std::map<PairKey, Current> current;
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        Collider* c0 = ColliderOf(m->getBody0());
        Collider* c1 = ColliderOf(m->getBody1());
        if (!c0 || !c1 || c0->world_ != this || c1->world_ != this || !PairAllowed(c0, c1)) continue;
        bool touching = false;
        for (int k = 0; k < m->getNumContacts(); ++k)
            if (m->getContactPoint(k).getDistance() <= kContactOffset) touching = true;
        if (!touching) continue;
        bool swap = c1->GetInstanceID() < c0->GetInstanceID();
        Collider* a = swap ? c1 : c0;
        Collider* b = swap ? c0 : c1;
        Current cur{a, b, a->isTrigger_ || b->isTrigger_, {}};
        if (!cur.trigger)
            for (int k = 0; k < m->getNumContacts(); ++k) {
                const btManifoldPoint& p = m->getContactPoint(k);
                if (p.getDistance() > kContactOffset) continue;
                // The manifold normal points from body 1 to body 0; express it towards `a`.
                Vector3 normal = FromBt(p.m_normalWorldOnB);
                if (swap) normal = -normal;
                cur.contacts.push_back({FromBt(p.getPositionWorldOnB()), normal, p.getDistance(), a, b});
            }
        current.emplace(PairKey{a->GetInstanceID(), b->GetInstanceID()}, std::move(cur));
    }

    struct Event {
        EventKind kind;
        ContactRecord record;
        std::vector<ContactPoint> contacts;  // as seen from a
    };
    std::vector<Event> events;
    std::map<PairKey, ContactRecord> next;
    for (auto& [key, cur] : current) {
        ContactRecord rec{cur.a, cur.b, cur.a, cur.b, cur.trigger};
        auto old = contacts_.find(key);
        // The trigger flag may have changed while touching: close the old kind of contact first.
        if (old != contacts_.end() && old->second.trigger != cur.trigger) {
            events.push_back({EventKind::Exit, old->second, {}});
            old = contacts_.end();
        }
        events.push_back(
            {old != contacts_.end() ? EventKind::Stay : EventKind::Enter, rec, std::move(cur.contacts)});
        next.emplace(key, rec);
    }
    for (auto& [key, rec] : contacts_)
        if (!current.count(key)) events.push_back({EventKind::Exit, rec, {}});
    contacts_ = std::move(next);

    // Order: pairs by the lower then the higher instance id, then the pairs that ended.
    for (Event& e : events) {
        if (e.kind == EventKind::Exit) {
            DeliverExit(e.record);
            continue;
        }
        // A pair one of whose colliders went away during delivery got its exit then.
        auto live = [&e] {
            Collider* a = e.record.a.get();
            Collider* b = e.record.b.get();
            return a && b && a->registered() && b->registered();
        };
        if (!live()) continue;
        Deliver(e.kind, e.record.trigger, e.record.rawA, e.record.rawB, e.contacts, true);
        if (!live()) continue;
        Deliver(e.kind, e.record.trigger, e.record.rawB, e.record.rawA, e.contacts, false);
    }
}

}  // namespace engine
