// The engine's scene queries against the same queries written straight on Bullet, on the same scene:
// N static boxes (100, 1,000, 10,000) scattered over a 100 x 100 m area, on four layers, one in ten
// a trigger. Both sides do the same work: the layer mask, triggers left out, an overlap written into
// a caller's buffer in collider order, a single-hit capsule cast that ignores what the capsule
// overlaps at its start (nearest first, ties by collider order) and a closest-hit ray. Before timing,
// every query's answer is checked to be the same on both sides. A dense scene (10,000 boxes of
// 1 x 2 x 1 m on the same area, 2 m casts) sets the engine's capsule cast, start-overlap rule and all,
// against a plain closest sweep of Bullet's that keeps no such rule (its answers are checked against
// the rule's own Bullet form instead). After the usual table, the program prints each pair's times
// and their ratio (engine / Bullet).
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"

using namespace engine;

namespace {

constexpr int kMask = 0b0111;  // layers 0 to 2; layer 3 is left out
constexpr int kQueries = 512;
constexpr float kOverlapRadius = 2.0f;
constexpr float kCapsuleRadius = 0.4f, kCapsuleHalfSegment = 0.5f, kCastDistance = 10.0f;
constexpr float kRayDistance = 30.0f;
constexpr size_t kBuffer = 16;

// A small deterministic generator, so both scenes and all queries are the same on every run.
struct Lcg {
    uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

struct BoxSpec {
    Vector3 position, size;
    float yaw;
    Quaternion rotation;  // as the engine's transform holds it, so both scenes agree to the bit
    int layer;
    bool trigger;
};

constexpr int kDense = -10000;  // the dense scene's key: 10,000 boxes of one size
constexpr float kDenseCastDistance = 2.0f;

std::vector<BoxSpec> Boxes(int key) {
    const bool dense = key == kDense;
    const int n = dense ? 10000 : key;
    Lcg r{12345u + static_cast<uint32_t>(key)};
    std::vector<BoxSpec> out;
    for (int i = 0; i < n; ++i) {
        BoxSpec b;
        b.size = {r.Range(0.3f, 2.0f), r.Range(0.3f, 3.0f), r.Range(0.3f, 2.0f)};
        if (dense) b.size = {1, 2, 1};
        b.position = {r.Range(-50, 50), b.size.y * 0.5f, r.Range(-50, 50)};
        b.yaw = r.Range(0, 360);
        b.layer = static_cast<int>(r.Next() * 4) & 3;
        b.trigger = i % 10 == 9;
        out.push_back(b);
    }
    return out;
}

struct QuerySpec {
    Vector3 point, castDir, rayDir;
};

const std::vector<QuerySpec>& Queries() {
    static const std::vector<QuerySpec> queries = [] {
        Lcg r{777u};
        std::vector<QuerySpec> out;
        for (int i = 0; i < kQueries; ++i) {
            QuerySpec q;
            q.point = {r.Range(-48, 48), r.Range(0.5f, 1.5f), r.Range(-48, 48)};
            float a = r.Range(0, 6.2831853f);
            q.castDir = {std::cos(a), 0, std::sin(a)};
            float b = r.Range(0, 6.2831853f);
            q.rayDir = Vector3(std::cos(b), r.Range(-0.2f, 0.05f), std::sin(b)).normalized();
            out.push_back(q);
        }
        return out;
    }();
    return queries;
}

// ---------------------------------------------------------------- straight on Bullet

btVector3 Bt(const Vector3& v) {
    return {v.x, v.y, v.z};
}

btTransform Pose(const Vector3& p, const Quaternion& q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), Bt(p));
}

btTransform At(const Vector3& p) {
    btTransform t = btTransform::getIdentity();
    t.setOrigin(Bt(p));
    return t;
}

// The scene built the way a hand-written Bullet program would: one object per box, its layer in the
// user index, its order in the second user index, triggers without contact response.
class RawScene {
public:
    explicit RawScene(const std::vector<BoxSpec>& boxes)
        : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &config_) {
        for (size_t i = 0; i < boxes.size(); ++i) {
            const BoxSpec& b = boxes[i];
            btVector3 half = Bt(b.size * 0.5f);
            auto shape = std::make_unique<btBoxShape>(half);
            shape->setMargin(std::min({0.01f, half.x(), half.y(), half.z()}));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setWorldTransform(Pose(b.position, b.rotation));
            object->setUserIndex(b.layer);
            object->setUserIndex2(static_cast<int>(i));
            if (b.trigger) object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world_.addCollisionObject(object.get());
            shapes_.push_back(std::move(shape));
            objects_.push_back(std::move(object));
        }
    }

    static bool Accept(const btCollisionObject* o) {
        return (kMask & (1 << o->getUserIndex())) &&
               !(o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }

    // Overlapping boxes in order, the first `buffer.size()` of them into the buffer.
    int Overlap(const Vector3& center, float radius, std::span<int> buffer) {
        btSphereShape sphere(radius);
        query_.setCollisionShape(&sphere);
        query_.setWorldTransform(At(center));
        struct Collect : btCollisionWorld::ContactResultCallback {
            std::vector<int>* found;
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            }
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                     const btCollisionObjectWrapper* w1, int, int) override {
                if (cp.getDistance() > 0) return 0;
                const btCollisionObject* other = w0->getCollisionObject()->getUserIndex2() < 0
                                                     ? w1->getCollisionObject()
                                                     : w0->getCollisionObject();
                int id = other->getUserIndex2();
                if (std::find(found->begin(), found->end(), id) == found->end()) found->push_back(id);
                return 0;
            }
        } cb;
        found_.clear();
        cb.found = &found_;
        world_.contactTest(&query_, cb);
        query_.setCollisionShape(nullptr);
        std::sort(found_.begin(), found_.end());
        size_t n = std::min(found_.size(), buffer.size());
        std::copy_n(found_.begin(), n, buffer.begin());
        return static_cast<int>(n);
    }

    // The nearest box the capsule meets, skipping those it overlaps where it starts: a box whose
    // bounds the start pose touches is tested once, and only when it would be the new nearest.
    bool CapsuleCast(const Vector3& center, const Vector3& direction, float distance, int& id, float& at) {
        Vector3 dir = direction / direction.magnitude();
        btCapsuleShape capsule(kCapsuleRadius, 2 * kCapsuleHalfSegment);
        btTransform from = At(center);
        btTransform to = At(center + dir * distance);
        query_.setCollisionShape(&capsule);
        query_.setWorldTransform(from);
        btVector3 startMin, startMax;
        capsule.getAabb(from, startMin, startMax);
        struct Touching : btCollisionWorld::ContactResultCallback {
            bool touching = false;
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                     const btCollisionObjectWrapper*, int, int) override {
                if (cp.getDistance() <= 0) touching = true;
                return 0;
            }
        };
        struct Sweep : btCollisionWorld::ConvexResultCallback {
            RawScene* scene;
            btVector3 startMin, startMax;
            std::vector<std::pair<const btCollisionObject*, bool>> startTested;
            const btCollisionObject* best = nullptr;
            float bestFraction = 1;
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            }
            bool StartsInside(const btCollisionObject* o) {
                for (auto& [known, inside] : startTested)
                    if (known == o) return inside;
                const btBroadphaseProxy* p = o->getBroadphaseHandle();
                bool inside = false;
                if (TestAabbAgainstAabb2(startMin, startMax, p->m_aabbMin, p->m_aabbMax)) {
                    Touching t;
                    scene->world_.contactPairTest(&scene->query_, const_cast<btCollisionObject*>(o), t);
                    inside = t.touching;
                }
                startTested.push_back({o, inside});
                return inside;
            }
            btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
                const btCollisionObject* o = r.m_hitCollisionObject;
                float f = r.m_hitFraction;
                bool better = !best || f < bestFraction ||
                              (f == bestFraction && o->getUserIndex2() < best->getUserIndex2());
                if (!better || StartsInside(o)) return m_closestHitFraction;
                best = o;
                bestFraction = f;
                // Equal fractions still come through, for the tie-break.
                m_closestHitFraction = std::nextafter(f, 2.0f);
                return m_closestHitFraction;
            }
        } cb;
        cb.scene = this;
        cb.startMin = startMin;
        cb.startMax = startMax;
        world_.convexSweepTest(&capsule, from, to, cb);
        query_.setCollisionShape(nullptr);
        if (!cb.best) return false;
        id = cb.best->getUserIndex2();
        at = cb.bestFraction * distance;
        return true;
    }

    // Bullet's own closest sweep: the nearest box met, those the capsule starts in included.
    bool PlainCapsuleCast(const Vector3& center, const Vector3& direction, float distance, int& id,
                          float& at) {
        Vector3 dir = direction / direction.magnitude();
        btCapsuleShape capsule(kCapsuleRadius, 2 * kCapsuleHalfSegment);
        const btVector3 from = Bt(center), to = Bt(center + dir * distance);
        struct Closest : btCollisionWorld::ClosestConvexResultCallback {
            Closest(const btVector3& a, const btVector3& b) : ClosestConvexResultCallback(a, b) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            }
        } cb(from, to);
        world_.convexSweepTest(&capsule, At(center), At(center + dir * distance), cb);
        if (!cb.hasHit()) return false;
        id = cb.m_hitCollisionObject->getUserIndex2();
        at = cb.m_closestHitFraction * distance;
        return true;
    }

    bool Raycast(const Vector3& origin, const Vector3& direction, float distance, int& id, float& at) {
        Vector3 dir = direction / direction.magnitude();  // the same end point to the last bit
        struct Closest : btCollisionWorld::RayResultCallback {
            const btCollisionObject* best = nullptr;
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            }
            btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
                float f = r.m_hitFraction;
                if (!best || f < m_closestHitFraction ||
                    (f == m_closestHitFraction &&
                     r.m_collisionObject->getUserIndex2() < best->getUserIndex2())) {
                    best = r.m_collisionObject;
                    m_closestHitFraction = f;
                }
                return m_closestHitFraction;
            }
        } cb;
        world_.rayTest(Bt(origin), Bt(origin + dir * distance), cb);
        if (!cb.best) return false;
        id = cb.best->getUserIndex2();
        at = cb.m_closestHitFraction * distance;
        return true;
    }

private:
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    btCollisionObject query_;
    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<int> found_;
};

// ---------------------------------------------------------------- through the engine

class EngineScene {
public:
    explicit EngineScene(std::vector<BoxSpec>& boxes) {
        RegisterPhysicsTypes();
        for (size_t i = 0; i < boxes.size(); ++i) {
            BoxSpec& b = boxes[i];
            GameObject* go = world_.CreateGameObject("Box");
            go->transform()->SetPositionAndRotation(b.position, Quaternion::Euler(0, b.yaw, 0));
            b.position = go->transform()->position();
            b.rotation = go->transform()->rotation();
            go->set_layer(b.layer);
            auto* box = go->AddComponent<BoxCollider>();
            box->set_size(b.size);
            box->set_isTrigger(b.trigger);
            order_[box] = static_cast<int>(i);
        }
        Physics::SyncTransforms();
    }
    int Order(const Collider* c) const { return order_.at(c); }
    World& world() { return world_; }

private:
    World world_;
    std::unordered_map<const Collider*, int> order_;
};

Vector3 CapsuleEnd(const Vector3& c, float sign) {
    return c + Vector3(0, sign * kCapsuleHalfSegment, 0);
}

// Both scenes of the size being run; one size at a time, so the engine's world is the current one.
struct Scenes {
    int n = 0;
    std::vector<BoxSpec> boxes;
    std::unique_ptr<RawScene> raw;
    std::unique_ptr<EngineScene> engine;
};

// What one query found: the boxes (Bullet: their order; engine: the colliders, mapped to their order
// only when answers are compared) and, for the casts, the distance.
struct Answer {
    int count = 0;
    std::array<intptr_t, kBuffer> who;
    float at = 0;
};

using Side = Answer (*)(Scenes&, const QuerySpec&);

Answer OverlapBullet(Scenes& s, const QuerySpec& q) {
    Answer a;
    std::array<int, kBuffer> ids;
    a.count = s.raw->Overlap(q.point, kOverlapRadius, ids);
    std::copy_n(ids.begin(), a.count, a.who.begin());
    return a;
}

Answer OverlapEngine(Scenes&, const QuerySpec& q) {
    Answer a;
    std::array<Collider*, kBuffer> hits;
    a.count =
        Physics::OverlapSphereNonAlloc(q.point, kOverlapRadius, hits, kMask, QueryTriggerInteraction::Ignore);
    for (int i = 0; i < a.count; ++i) a.who[i] = reinterpret_cast<intptr_t>(hits[i]);
    return a;
}

// Bullet's capsule cast `distance` long, with the start-overlap rule the engine's cast must match.
template <float distance>
Answer CastBullet(Scenes& s, const QuerySpec& q) {
    Answer a;
    int id = -1;
    a.count = s.raw->CapsuleCast(q.point, q.castDir, distance, id, a.at);
    a.who[0] = id;
    return a;
}

template <float distance>
Answer CastEngine(Scenes&, const QuerySpec& q) {
    Answer a;
    RaycastHit hit;
    a.count = Physics::CapsuleCast(CapsuleEnd(q.point, -1), CapsuleEnd(q.point, 1), kCapsuleRadius, q.castDir,
                                   hit, distance, kMask, QueryTriggerInteraction::Ignore);
    a.who[0] = reinterpret_cast<intptr_t>(hit.collider);
    a.at = hit.distance;
    return a;
}

Answer DenseCastBullet(Scenes& s, const QuerySpec& q) {
    Answer a;
    int id = -1;
    a.count = s.raw->PlainCapsuleCast(q.point, q.castDir, kDenseCastDistance, id, a.at);
    a.who[0] = id;
    return a;
}

Answer RayBullet(Scenes& s, const QuerySpec& q) {
    Answer a;
    int id = -1;
    a.count = s.raw->Raycast(q.point, q.rayDir, kRayDistance, id, a.at);
    a.who[0] = id;
    return a;
}

Answer RayEngine(Scenes&, const QuerySpec& q) {
    Answer a;
    RaycastHit hit;
    a.count = Physics::Raycast(q.point, q.rayDir, hit, kRayDistance, kMask, QueryTriggerInteraction::Ignore);
    a.who[0] = reinterpret_cast<intptr_t>(hit.collider);
    a.at = hit.distance;
    return a;
}

struct Pair {
    const char* query;
    Side bullet, engine;
    Side check = nullptr;  // the side the engine's answers are checked against, when not `bullet`
};
const Pair kPairs[] = {{"Overlap", OverlapBullet, OverlapEngine},
                       {"CapsuleCast", CastBullet<kCastDistance>, CastEngine<kCastDistance>},
                       {"Ray", RayBullet, RayEngine}};
const Pair kDensePair{"DenseCapsuleCast", DenseCastBullet, CastEngine<kDenseCastDistance>,
                      CastBullet<kDenseCastDistance>};

bool Same(const Scenes& s, const Answer& raw, const Answer& engine) {
    if (raw.count != engine.count || std::fabs(raw.at - engine.at) > 1e-4f) return false;
    for (int i = 0; i < raw.count; ++i)
        if (raw.who[i] != s.engine->Order(reinterpret_cast<const Collider*>(engine.who[i]))) return false;
    return true;
}

Scenes& SceneOf(int n) {
    static std::unique_ptr<Scenes> current;
    if (!current || current->n != n) {
        current.reset();
        current = std::make_unique<Scenes>();
        Scenes& s = *current;
        s.n = n;
        s.boxes = Boxes(n);
        s.engine = std::make_unique<EngineScene>(s.boxes);
        s.raw = std::make_unique<RawScene>(s.boxes);
        // The two sides must agree before their times mean anything.
        std::vector<Pair> pairs(std::begin(kPairs), std::end(kPairs));
        if (n == kDense) pairs = {kDensePair};
        for (const Pair& p : pairs) {
            int mismatches = 0;
            for (const QuerySpec& q : Queries())
                mismatches += Same(s, (p.check ? p.check : p.bullet)(s, q), p.engine(s, q)) ? 0 : 1;
            if (mismatches)
                std::fprintf(stderr, "%s, %d boxes: %d of %d queries differ\n", p.query, n, mismatches,
                             kQueries);
        }
    }
    return *current;
}

void Run(benchmark::State& state, int boxes, Side side) {
    Scenes& s = SceneOf(boxes);
    size_t i = 0;
    int found = 0;
    for (auto _ : state) found += side(s, Queries()[i++ % kQueries]).count;
    benchmark::DoNotOptimize(found);
}

std::string Name(const char* query, const char* side, int boxes) {
    char name[64];
    std::snprintf(name, sizeof name, "BM_%s_%s/%d", query, side, boxes == kDense ? 10000 : boxes);
    return name;
}

// Prints the usual table, then one line per query and size: both times and engine / Bullet.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the pair; a single run stands for itself.
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            std::string name = r.benchmark_name();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                medians_[name.substr(0, name.size() - std::string("_median").size())] =
                    r.GetAdjustedCPUTime();
            } else if (r.run_type == Run::RT_Iteration) {
                times_[name] = r.GetAdjustedCPUTime();
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (auto& [name, t] : medians_) times_[name] = t;
        std::printf("\n%-12s %7s %12s %12s %7s\n", "query", "boxes", "bullet (us)", "engine (us)", "ratio");
        for (const char* query : {"Overlap", "CapsuleCast", "Ray", "DenseCapsuleCast"})
            for (int n : {100, 1000, 10000}) {
                auto raw = times_.find(Name(query, "Bullet", n));
                auto eng = times_.find(Name(query, "Engine", n));
                if (raw == times_.end() || eng == times_.end()) continue;
                std::printf("%-12s %7d %12.3f %12.3f %7.3f\n", query, n, raw->second, eng->second,
                            eng->second / raw->second);
            }
    }

private:
    std::map<std::string, double> times_, medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Size by size, each query's two sides one after the other, on the same pair of scenes.
    for (int n : {100, 1000, 10000})
        for (const Pair& p : kPairs)
            for (auto [name, side] : {std::pair{"Bullet", p.bullet}, std::pair{"Engine", p.engine}})
                benchmark::RegisterBenchmark(Name(p.query, name, n).c_str(), [side = side,
                                                                              n](benchmark::State& st) {
                    Run(st, n, side);
                })->Unit(benchmark::kMicrosecond);
    for (auto [name, side] : {std::pair{"Bullet", kDensePair.bullet}, std::pair{"Engine", kDensePair.engine}})
        benchmark::RegisterBenchmark(Name(kDensePair.query, name, kDense).c_str(), [side = side](
                                                                                       benchmark::State& st) {
            Run(st, kDense, side);
        })->Unit(benchmark::kMicrosecond);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
