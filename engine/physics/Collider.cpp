/*
 * Ties a collider component to its Bullet collision object and keeps the two in step. Enabling
 * registers it with the PhysicsWorld, and disabling, destroying or destructing takes it out.
 * Changes to the shape only set a dirty flag; Sync later compares the transform chain with the
 * last synced pose and rebuilds, moves or does nothing, telling the caller which.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// World pose from the local values up the chain; cheaper than the matrix path and exact enough
// for change detection.
void WorldPose(const Transform* t, Vector3& pos, Quaternion& rot, Vector3& scale) {
    pos = t->localPosition();
    rot = t->localRotation();
    scale = t->localScale();
    // Applies each parent in turn: local (1,0,0) under a parent at (10,0,0) with scale 2 becomes
    // (12,0,0). Scale is multiplied per axis, so shear from rotated, unevenly scaled parents is
    // not represented.
    for (const Transform* p = t->parent(); p; p = p->parent()) {
        Vector3 ps = p->localScale();
        Quaternion pr = p->localRotation();
        pos = p->localPosition() + pr * Vector3::Scale(ps, pos);
        rot = pr * rot;
        scale = Vector3::Scale(ps, scale);
    }
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->Unregister(this, false);
}

void Collider::set_isTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    if (world_) world_->Refresh(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!gameObject()) return nullptr;
    // Starts at the collider's own object, so the nearest body up the chain wins.
    for (Transform* t = transform(); t; t = t->parent())
        if (Rigidbody* b = t->gameObject()->GetComponent<Rigidbody>()) return b;
    return nullptr;
}

Bounds Collider::bounds() const {
    if (!object_ || !shape_ || !world_) return Bounds(transform()->position(), Vector3::zero());
    // Brings the Bullet transform up to date first, or the box would be that of the last sync.
    world_->SyncCollider(const_cast<Collider*>(this));
    btVector3 mn, mx;
    shape_->getAabb(object_->getWorldTransform(), mn, mx);
    Bounds b;
    b.SetMinMax(FromBt(mn), FromBt(mx));
    return b;
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& position) const {
    return bounds().ClosestPoint(position);
}

void Collider::OnEnable() {
    World::Get().System<PhysicsWorld>().Register(this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(this);
}

void Collider::OnDestroy() {
    if (world_) world_->Unregister(this);
}

void Collider::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v("isTrigger", isTrigger_);
    if (v.Loading()) MarkShapeDirty();
}

void Collider::RebuildShape(const Vector3& scale) {
    // Mirrored (negative) scales still need positive dimensions.
    Vector3 s(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    auto shape = CreateShape(s);
    // The object must point at the new shape before the assignment below destroys the old one.
    if (object_) object_->setCollisionShape(shape.get());
    shape_ = std::move(shape);
    // Keeps the sign, because Sync compares it with the signed world scale.
    shapeScale_ = scale;
    shapeDirty_ = false;
}

bool Collider::LayerChanged() const {
    return gameObject()->layer() != syncedLayer_;
}

Collider::SyncResult Collider::Sync(bool force) {
    const Transform* own = transform_ ? transform_ : transform();
    // Nothing up the chain changed since the last look: the pose is as it was.
    uint64_t latest = 0;
    // The newest stamp in the chain counts, so moving a distant parent is noticed too.
    for (const Transform* t = own; t; t = t->parent()) latest = std::max(latest, t->changedAt());
    if (!force && !shapeDirty_ && shape_ && latest <= syncedAt_) return SyncResult::Unchanged;
    syncedAt_ = Transform::changeEpoch();
    Vector3 pos, scale;
    Quaternion rot;
    WorldPose(own, pos, rot, scale);
    // Scale is built into the shape, so a new scale needs a rebuild, while a new position or
    // rotation only moves the object.
    bool changed = force || shapeDirty_ || !shape_ || scale != shapeScale_;
    if (changed) RebuildShape(scale);
    // Exact comparison: the quaternion operator tolerates small turns.
    bool sameRot = rot.x == syncedRotation_.x && rot.y == syncedRotation_.y && rot.z == syncedRotation_.z &&
                   rot.w == syncedRotation_.w;
    // A stamp can be newer although the pose came out the same, for example after a value was set
    // and put back.
    if (!changed && pos == syncedPosition_ && sameRot) return SyncResult::Unchanged;
    syncedPosition_ = pos;
    syncedRotation_ = rot;
    syncedScale_ = scale;
    // Bullet's object sits at the shape's centre: centre (0,1,0) with scale 2 and no rotation lies
    // 2 above the transform.
    Vector3 c = pos + rot * Vector3::Scale(scale, LocalCenter());
    object_->setWorldTransform(ToBt(c, rot));
    return changed ? SyncResult::Rebuilt : SyncResult::Moved;
}

}  // namespace engine
