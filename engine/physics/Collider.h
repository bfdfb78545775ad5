#pragma once
#include <memory>
#include "engine/core/Transform.h"

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btCollisionObject;
class btCollisionShape;
struct btDbvtNode;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Base of the shapes attached to scene objects. A collider takes part in queries and contacts
// while it is enabled on an active object; it follows its transform (position, rotation and the
// world scale) and the layer of its object.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool value);

    // The rigid body on this object or the nearest ancestor, or null.
    Rigidbody* attachedRigidbody() const;
    // World-space axis-aligned bounds of the shape (empty at the transform when not enabled).
    virtual Bounds bounds() const;
    // The point of the bounds nearest to `position`.
    Vector3 ClosestPointOnBounds(const Vector3& position) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& v) override;

    // Internal to the physics layer.
    btCollisionObject* btObject() const { return object_.get(); }
    bool registered() const { return world_ != nullptr; }

protected:
    // Builds the shape for the given world scale; its origin is the collider's centre.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // The shape's centre in the object's local space.
    virtual Vector3 LocalCenter() const { return Vector3::zero(); }
    // Shape settings changed: rebuild at the next sync.
    void MarkShapeDirty() {
        shapeDirty_ = true;
        Transform::MarkChanged();  // the physics scene must look again
    }

private:
    friend class PhysicsWorld;
    enum class SyncResult { Unchanged, Moved, Rebuilt };
    // Updates the Bullet object from the transform.
    SyncResult Sync(bool force);
    bool LayerChanged() const;
    void RebuildShape(const Vector3& scale);

    bool isTrigger_ = false;
    std::unique_ptr<btCollisionObject> object_;
    std::unique_ptr<btCollisionShape> shape_;
    PhysicsWorld* world_ = nullptr;
    Transform* transform_ = nullptr;  // cached at registration: syncing touches it for every collider
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
    Vector3 syncedScale_;
    Vector3 shapeScale_;
    int syncedLayer_ = -1;
    uint64_t syncedAt_ = 0;  // the transforms' change count when last synced
    bool shapeDirty_ = true;
    // Cached at registration: what contact pairs it can form.
    bool hasBody_ = false;
    bool hasDynamicBody_ = false;
    Rigidbody* body_ = nullptr;
    // Its place in the physics world's tree of its layer.
    btDbvtNode* treeLeaf_ = nullptr;
    int treeLayer_ = -1;
};

}  // namespace engine
