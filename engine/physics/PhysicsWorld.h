#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerTrees.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btCollisionWorld;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btCollisionObject;
class btOverlapFilterCallback;

namespace engine {

class Rigidbody;
class Transform;
class World;

// Which colliders a query may report.
struct QueryFilter {
    int layerMask = -1;
    bool hitTriggers = false;
    // Colliders on this transform or below it are skipped (a character's own capsule).
    const Transform* ignoreHierarchy = nullptr;
    // Further test; null accepts all.
    bool (*accept)(void* context, Collider* collider) = nullptr;
    void* context = nullptr;
};

// The shape of an overlap or sweep query, in world space; a capsule lies along the rotation's up.
struct QueryShape {
    enum class Kind { Sphere, Capsule, Box };
    Kind kind = Kind::Sphere;
    Vector3 center;
    Quaternion rotation;
    float radius = 0.5f;
    float height = 2.0f;  // capsule: full height with both caps
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};

    static QueryShape Sphere(const Vector3& c, float r);
    // A capsule between two end centres.
    static QueryShape Capsule(const Vector3& p0, const Vector3& p1, float r);
    static QueryShape Capsule(const Vector3& c, const Quaternion& rot, float r, float h);
    static QueryShape Box(const Vector3& c, const Vector3& halfExtents, const Quaternion& rot);
};

// A penetration of a query shape by a collider.
struct Penetration {
    Collider* collider = nullptr;
    Vector3 normal;  // direction to move the query shape out
    float depth = 0;
};

// The collision world of one scene world: colliders, the layer matrix, rigid bodies and contact
// callbacks. Queries here do not sync transforms; Physics's static queries sync first.
class PhysicsWorld : public WorldSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // After the motors (which run earlier in the step).
    int Order() const override { return 100; }
    void FixedStep() override;
    void Shutdown() override;

    static PhysicsWorld& Current();

    // Brings Bullet objects in line with moved transforms and changed shapes. Queries read layers
    // live; the contact pairs follow layer changes at the next physics step.
    void SyncTransforms() { Sync(false); }
    // The same for one collider (a motor that just moved).
    void SyncCollider(Collider* collider);

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    // The filter of a query asked with a layer mask and a trigger rule.
    QueryFilter Filter(int layerMask, QueryTriggerInteraction qti) const {
        QueryFilter f;
        f.layerMask = layerMask;
        f.hitTriggers = qti == QueryTriggerInteraction::Collide ||
                        (qti == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
        return f;
    }
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    // The layers that layer `layer` collides with.
    int LayerCollisionMask(int layer) const;

    // Queries. Results are unsorted unless said otherwise; distances are along the unit direction.
    bool RaycastClosest(const Vector3& origin, const Vector3& direction, float maxDistance,
                        const QueryFilter& filter, RaycastHit* hit);
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                    const QueryFilter& filter, std::vector<RaycastHit>& out);
    // Sweeps ignore colliders the shape already overlaps at its start, unless `skipStartOverlaps`
    // is false: then a touching collider blocks only movement into it.
    bool SweepClosest(const QueryShape& shape, const Vector3& direction, float maxDistance,
                      const QueryFilter& filter, RaycastHit* hit, bool skipStartOverlaps = true);
    // All colliders met by the sweep, each once at its first contact; colliders overlapping at the
    // start are reported at distance 0 with the start centre as the point.
    void SweepAll(const QueryShape& shape, const Vector3& direction, float maxDistance,
                  const QueryFilter& filter, std::vector<RaycastHit>& out);
    // The Bullet objects passing `filter` whose bounds meet the box: what any ray lying inside the box
    // can hit, for several rays to share one broadphase search.
    void RayCandidates(const Vector3& min, const Vector3& max, const QueryFilter& filter,
                       std::vector<btCollisionObject*>& out);
    // RaycastClosest against those candidates only: the same answer for a ray inside their box.
    // With `firstOnly` only the collider met is wanted (written there, null for none; `hit` is
    // then left alone): it is told without a cast where it is plain.
    bool RaycastClosestAmong(const std::vector<btCollisionObject*>& candidates, const Vector3& origin,
                             const Vector3& direction, float maxDistance, const QueryFilter& filter,
                             RaycastHit* hit, Collider** firstOnly = nullptr);
    // Colliders overlapping the shape, each once.
    void Overlap(const QueryShape& shape, const QueryFilter& filter, std::vector<Collider*>& out);
    void Penetrations(const QueryShape& shape, const QueryFilter& filter, std::vector<Penetration>& out);

    // Sorting used by every list query: by distance, then by collider instance id.
    static void SortHits(std::vector<RaycastHit>& hits);

    size_t colliderCount() const { return colliders_.size(); }

    // Used by Collider and Rigidbody.
    void Register(Collider* c);
    // `notify`: deliver the exits of its contacts (not from a destructor).
    void Unregister(Collider* c, bool notify = true);
    void Refresh(Collider* c);
    void Register(Rigidbody* b);
    void Unregister(Rigidbody* b);
    bool PairAllowed(const Collider* a, const Collider* b) const;
    bool Accepts(const QueryFilter& filter, const Collider* c) const;
    // The two halves of Accepts, for the query callbacks: layer and trigger as the Bullet object
    // carries them (so the many candidates these rule out are never looked up), then the rest, on
    // the collider (alive, hierarchy, the further test).
    static bool AcceptsLayerAndTrigger(const QueryFilter& filter, const btCollisionObject* o);
    bool AcceptsRest(const QueryFilter& filter, const Collider* c) const;

private:
    struct ContactRecord {
        Ref<Collider> a, b;
        Collider* rawA = nullptr;
        Collider* rawB = nullptr;
        bool trigger = false;
    };
    using PairKey = std::pair<int, int>;

    // `layers`: also re-filter the contact pairs of colliders whose layer changed.
    void Sync(bool layers);
    // Copies objects' layers into their Bullet objects after any layer change, so that queries see
    // the layers of the moment; cheap when nothing changed.
    void SyncLayers();
    // The candidates a ray from `from` to `to` may hit, nearest bounds first, into scratchEntries_.
    void LiveRayCandidates(const std::vector<btCollisionObject*>& candidates, const btVector3& from,
                           const btVector3& to);
    uint64_t syncedLayerEpoch_ = ~uint64_t{0};
    uint64_t layersCheckedEpoch_ = ~uint64_t{0};  // of the last pass that compared layers
    static PhysicsWorld* current_;  // the last one looked up, while it exists
    uint64_t syncedEpoch_ = ~uint64_t{0};
    size_t syncedCount_ = 0;
    // How far the transforms' change log has been followed (see Sync).
    uint64_t syncedMarks_ = ~uint64_t{0};
    uint64_t syncedLogGeneration_ = 0;
    size_t syncedLogEnd_ = 0;
    // The registered colliders by the transform they sit on.
    std::unordered_map<const Transform*, std::vector<Collider*>> byTransform_;
    void Place(Collider* c);
    void Unplace(Collider* c);
    // One collider brought up to date; one to rebuild is listed.
    void SyncOne(Collider* c, bool layers, std::vector<Collider*>& rebuild);
    void IntegrateBodies(float dt);
    void Depenetrate(Rigidbody* body);
    void UpdateContacts();
    void DeliverExit(const ContactRecord& record);

    World& world_;
    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btCollisionWorld> bt_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<btCollisionObject> queryObject_;
    LayerTrees trees_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::array<uint32_t, 32> layerMatrix_{};
    std::map<PairKey, ContactRecord> contacts_;
    std::vector<Penetration> scratchPen_;
    std::vector<std::pair<float, btCollisionObject*>> scratchEntries_;
    std::vector<btCollisionObject*> scratchCandidates_;
    std::vector<Transform*> scratchBelow_;  // the walk below changed transforms in Sync
};

}  // namespace engine
