// Overlap queries against Bullet's generic contact test of each pair, on random scenes of spheres,
// capsules along each axis and boxes, turned and scaled. A collider may be found by one and not the
// other only when it lies within 1e-4 m of touching: Bullet itself then answers differently for the
// query shape grown and shrunk by that much.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PhysicsTestUtil.h"
#include "engine/physics/LinecastBatch.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using namespace physics_test;

namespace {

// A linear congruential generator whose state wraps modulo 2^32, so a seed fixes the whole
// sequence and a failing query index can be reached again. Adding, removing or reordering a draw
// anywhere shifts every value after it, and with it the rest of the scene or the later queries.
struct Lcg {
    uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        // Uses the upper 24 bits, which a float holds exactly; the low bits of such a generator
        // repeat with short periods. The result lies in [0, 1) and never reaches 1: a state of
        // 0x80000000 gives 0x800000 / 2^24 = 0.5.
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
    Vector3 In(float half) { return {Range(-half, half), Range(-half, half), Range(-half, half)}; }
    Quaternion Turn() { return Quaternion::Euler(Range(0, 360), Range(0, 360), Range(0, 360)); }
};

enum class Query { Sphere, Capsule, Box };

// MakeQuery fills every field whatever the kind, but only some are read: center and radius for a
// sphere, p0, p1 and radius for a capsule, center, halfExtents and rotation for a box.
struct QueryCase {
    Query kind;
    Vector3 center, p0, p1, halfExtents;
    Quaternion rotation;
    float radius;
};

// Contact points at distance 0 or less: touching, as the queries count it.
struct Touch : btCollisionWorld::ContactResultCallback {
    // Set by the first touching point and never cleared, so each pair needs a fresh Touch.
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet can also report points with a positive distance, for shapes that are near but
        // still apart; those must not count.
        if (cp.getDistance() <= 0) touching = true;
        return 0;
    }
};

// Bullet's own answer for one pair: contact points at distance 0 or less, as the queries count them.
class Reference {
public:
    // The world stays empty: contactPairTest is handed both objects directly, so one Reference can
    // serve any number of scenes and keeps nothing from one call to the next.
    Reference() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &config_) {}

    // `grow` widens the query shape by that much (negative: narrows it).
    bool Touches(const QueryCase& q, Collider* c, float grow) {
        // At most one of these is filled. They sit outside the switch because the collision object
        // keeps only a pointer to its shape, which must still be alive when contactPairTest runs.
        std::optional<btSphereShape> sphere;
        std::optional<btCapsuleShape> capsule;
        std::optional<btBoxShape> box;
        btCollisionShape* shape = nullptr;
        btTransform pose = btTransform::getIdentity();
        switch (q.kind) {
            case Query::Sphere:
                shape = &sphere.emplace(q.radius + grow);
                pose.setOrigin(Bt(q.center));
                break;
            case Query::Capsule: {
                const Vector3 axis = q.p1 - q.p0;
                // The division by len below needs two distinct ends. MakeQuery puts them at least
                // 0.1 apart.
                const float len = axis.magnitude();
                const Quaternion rot = Quaternion::FromToRotation(Vector3::up(), axis / len);
                // Bullet's capsule lies along its local y axis, is centred on its origin, and
                // takes the distance between the end centres as its height, without the caps. Ends
                // at (0, 0, 0) and (0, 0, 4) give height 4, origin (0, 0, 2) and a turn from y to
                // z. Growing changes the radius alone, which widens the surface evenly.
                shape = &capsule.emplace(q.radius + grow, len);
                pose = btTransform(btQuaternion(rot.x, rot.y, rot.z, rot.w), Bt((q.p0 + q.p1) * 0.5f));
                break;
            }
            case Query::Box: {
                const Vector3 h = q.halfExtents + Vector3(grow, grow, grow);
                btBoxShape& b = box.emplace(Bt(h));
                // Bullet keeps a box's outer size but shrinks its core by the margin, so a margin
                // above the smallest half side would turn the core inside out. Half sides of
                // (0.05, 1, 1) keep 0.01; one of 0.004 would lower the margin to 0.004.
                b.setMargin(std::min({0.01f, h.x, h.y, h.z}));
                shape = &b;
                const Quaternion& r = q.rotation;
                pose = btTransform(btQuaternion(r.x, r.y, r.z, r.w), Bt(q.center));
                break;
            }
        }
        // A temporary object that is never added to a world; it only carries the shape and pose
        // into the pair test.
        btCollisionObject query;
        query.setCollisionShape(shape);
        query.setWorldTransform(pose);
        Touch t;
        world_.contactPairTest(&query, c->btObject(), t);
        return t.touching;
    }

private:
    static btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
    // Members are built in this order and the later ones take the addresses of the earlier ones,
    // so config_ must come before dispatcher_, and world_ last.
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
};

// Fills `world` from the seed and returns the colliders in creation order, which lets the tests
// pick some by index. It sets no layers and makes no triggers. The callers run
// Physics::SyncTransforms() before they hand these colliders' Bullet objects to Bullet.
std::vector<Collider*> Scene(World& world, uint32_t seed, int count) {
    Lcg r{seed};
    std::vector<Collider*> all;
    for (int i = 0; i < count; ++i) {
        GameObject* go = world.CreateGameObject("C" + std::to_string(i));
        go->transform()->SetPositionAndRotation(r.In(6), r.Turn());
        // Half of them scaled, unevenly.
        if (r.Next() < 0.5f)
            go->transform()->set_localScale({r.Range(0.5f, 2), r.Range(0.5f, 2), r.Range(0.5f, 2)});
        // One draw picks the type: about 30% spheres, 35% capsules and 35% boxes.
        const float kind = r.Next();
        if (kind < 0.3f) {
            auto* s = go->AddComponent<SphereCollider>();
            s->set_radius(r.Range(0.1f, 1.5f));
            s->set_center(r.In(0.5f));
            all.push_back(s);
        } else if (kind < 0.65f) {
            auto* c = go->AddComponent<CapsuleCollider>();
            const float radius = r.Range(0.1f, 1.0f);
            c->set_radius(radius);
            // The height counts both caps, so starting from the diameter keeps it from being too
            // short for the radius. A radius of 0.4 and a draw of 1 give 1.8, of which 1 is the
            // straight part.
            c->set_height(2 * radius + r.Range(0, 3));
            // Truncation gives axis 0, 1 or 2; a draw of 0.5 gives 1. The remainder keeps the
            // index in range even if the product were rounded up to 3.
            c->set_direction(static_cast<int>(r.Next() * 3) % 3);
            c->set_center(r.In(0.5f));
            all.push_back(c);
        } else {
            auto* b = go->AddComponent<BoxCollider>();
            b->set_size({r.Range(0.05f, 3), r.Range(0.05f, 3), r.Range(0.05f, 3)});
            b->set_center(r.In(0.5f));
            all.push_back(b);
        }
    }
    return all;
}

// Makes the same draws for every kind, so the kind does not change how far a query advances the
// generator.
QueryCase MakeQuery(Lcg& r, Query kind) {
    QueryCase q;
    q.kind = kind;
    q.center = r.In(6);
    q.radius = r.Range(0.05f, 3);
    // Turning a vector along y keeps its length, so the half axis is 0.05 to 2 long and the
    // capsule's ends lie 0.1 to 4 apart, never in one point.
    const Vector3 half =
        Quaternion::Euler(r.Range(0, 360), r.Range(0, 360), 0) * Vector3(0, r.Range(0.05f, 2), 0);
    q.p0 = q.center - half;
    q.p1 = q.center + half;
    q.halfExtents = {r.Range(0.05f, 2.5f), r.Range(0.05f, 2.5f), r.Range(0.05f, 2.5f)};
    q.rotation = r.Turn();
    return q;
}

// Passes no mask or trigger rule, so the defaults apply. The test that uses it leaves the scene's
// layers and triggers as Scene made them, and so can compare against every collider.
std::vector<Collider*> RunQuery(const QueryCase& q) {
    switch (q.kind) {
        case Query::Sphere:
            return Physics::OverlapSphere(q.center, q.radius);
        case Query::Capsule:
            return Physics::OverlapCapsule(q.p0, q.p1, q.radius);
        case Query::Box:
            return Physics::OverlapBox(q.center, q.halfExtents, q.rotation);
    }
    // Reached by none of the three kinds; it gives the function a value on every path.
    return {};
}

// Every query is compared with every collider of the scene, so both missed and extra colliders
// show up: 300 queries on 60 colliders make 18,000 pairs, on 400 colliders 120,000.
TEST(OverlapAgainstBullet, RandomScenesFindTheCollidersBulletsContactTestFinds) {
    // Crowded scenes as well: a large world searches its layer trees instead of Bullet's tree.
    struct Case {
        const char* name;
        Query kind;
        uint32_t seed;
        int colliders;
    } cases[] = {
        {"sphere", Query::Sphere, 11, 60},
        {"sphere, second scene", Query::Sphere, 12, 60},
        {"capsule", Query::Capsule, 21, 60},
        {"capsule, second scene", Query::Capsule, 22, 60},
        {"box", Query::Box, 31, 60},
        {"box, second scene", Query::Box, 32, 60},
        {"sphere, crowded", Query::Sphere, 13, 400},
        {"capsule, crowded", Query::Capsule, 23, 400},
        {"box, crowded", Query::Box, 33, 400},
    };
    Reference reference;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegisterPhysicsTypes();
        World world;
        const std::vector<Collider*> scene = Scene(world, c.seed, c.colliders);
        Physics::SyncTransforms();
        // A seed of its own, so that the queries do not replay the draws that placed the
        // colliders.
        Lcg r{c.seed * 7919u};
        int found = 0, unexplained = 0, borderline = 0;
        for (int i = 0; i < 300; ++i) {
            const QueryCase q = MakeQuery(r, c.kind);
            const std::vector<Collider*> got = RunQuery(q);
            // The strict comparison lets equal neighbours pass as sorted, so a collider listed
            // twice is caught only by the size check on the set below.
            ASSERT_TRUE(std::is_sorted(got.begin(), got.end(), [](const Collider* a, const Collider* b) {
                return a->GetInstanceID() < b->GetInstanceID();
            }));
            const std::set<Collider*> engineSet(got.begin(), got.end());
            ASSERT_EQ(engineSet.size(), got.size()) << "each collider once";
            for (Collider* collider : scene) {
                const bool bullet = reference.Touches(q, collider, 0);
                const bool engine = engineSet.count(collider) > 0;
                // Counts what Bullet finds, whether or not the engine agrees, so an engine that
                // finds nothing cannot make the scene look empty.
                found += bullet;
                if (bullet == engine) continue;
                // Reached only when the two disagree. With a gap of 0.00005 the grown shape
                // touches and the shrunk one does not: borderline. With a gap of 0.01 neither
                // touches, so an engine hit there is unexplained.
                if (reference.Touches(q, collider, 1e-4f) != reference.Touches(q, collider, -1e-4f))
                    ++borderline;
                else
                    ++unexplained;
                // The same test again as an expectation, so that each unexplained pair is reported
                // with its query and collider, not just as a total.
                EXPECT_NE(reference.Touches(q, collider, 1e-4f), reference.Touches(q, collider, -1e-4f))
                    << "query " << i << ", " << collider->name() << ": Bullet " << bullet << ", engine "
                    << engine;
            }
        }
        // More than one touching pair per query on average; without this, a scene where nothing
        // meets would pass.
        EXPECT_GT(found, 300) << "the scenes give the queries something to find";
        EXPECT_EQ(unexplained, 0);
        // Borderline pairs do not fail the test; their number only goes into the test report.
        RecordProperty(std::string(c.name) + " borderline", borderline);
    }
}

// The buffer forms give the first colliders of the list form, in its order, whatever the buffer's size,
// also when some colliders are left out by layer or as triggers.
TEST(OverlapAgainstBullet, BufferFormsGiveTheFirstOfTheList) {
    struct Case {
        const char* name;
        Query kind;
        uint32_t seed;
        int colliders;
    } cases[] = {
        {"sphere", Query::Sphere, 41, 60},
        {"capsule", Query::Capsule, 42, 60},
        {"box", Query::Box, 43, 60},
        {"sphere, crowded", Query::Sphere, 44, 400},
        {"capsule, crowded", Query::Capsule, 45, 400},
        {"box, crowded", Query::Box, 46, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegisterPhysicsTypes();
        World world;
        const std::vector<Collider*> scene = Scene(world, c.seed, c.colliders);
        for (size_t i = 0; i < scene.size(); ++i) {
            // The two patterns overlap at every 21st collider, so some are both on layer 3 and
            // triggers. Of 60 colliders, 20 are on layer 3, 9 are triggers, and 0, 21 and 42 are
            // both.
            if (i % 3 == 0) scene[i]->gameObject()->set_layer(3);
            if (i % 7 == 0) scene[i]->set_isTrigger(true);
        }
        Physics::SyncTransforms();
        Lcg r{c.seed * 104729u};
        size_t cut = 0;
        for (int i = 0; i < 200; ++i) {
            const QueryCase q = MakeQuery(r, c.kind);
            // Four turns cover each pairing of mask and trigger rule: i = 0 drops layer 3 and
            // keeps triggers, 1 keeps both, 2 drops both, 3 keeps layer 3 and drops triggers.
            const int mask = i % 2 ? Physics::AllLayers : ~(1 << 3);
            const QueryTriggerInteraction qti =
                i % 4 < 2 ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
            std::vector<Collider*> list;
            switch (q.kind) {
                case Query::Sphere:
                    list = Physics::OverlapSphere(q.center, q.radius, mask, qti);
                    break;
                case Query::Capsule:
                    list = Physics::OverlapCapsule(q.p0, q.p1, q.radius, mask, qti);
                    break;
                case Query::Box:
                    list = Physics::OverlapBox(q.center, q.halfExtents, q.rotation, mask, qti);
                    break;
            }
            // From no room at all to more than the 400 colliders of the largest scene, so the last
            // size is never too small.
            for (const size_t size : {size_t{0}, size_t{1}, size_t{3}, size_t{20}, size_t{500}}) {
                std::vector<Collider*> buffer(size, nullptr);
                int n = 0;
                switch (q.kind) {
                    case Query::Sphere:
                        n = Physics::OverlapSphereNonAlloc(q.center, q.radius, buffer, mask, qti);
                        break;
                    case Query::Capsule:
                        n = Physics::OverlapCapsuleNonAlloc(q.p0, q.p1, q.radius, buffer, mask, qti);
                        break;
                    case Query::Box:
                        n = Physics::OverlapBoxNonAlloc(q.center, q.halfExtents, buffer, q.rotation, mask,
                                                        qti);
                        break;
                }
                // The count returned is what was written, not what was found: 7 colliders and a
                // buffer of 3 give 3.
                const size_t expected = std::min(size, list.size());
                // Must stop the test on a mismatch, because the comparison below reads n entries
                // from both the buffer and the list.
                ASSERT_EQ(static_cast<size_t>(n), expected) << "query " << i << ", buffer " << size;
                EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + n, list.begin()))
                    << "query " << i << ", buffer " << size;
                // Counts the calls that really had to leave colliders out. Size 0 is not counted,
                // since any find at all would overflow it.
                cut += size > 0 && list.size() > size;
            }
            if (q.kind == Query::Sphere) {
                // The yes-or-no form has to follow the same mask and trigger rule as the list.
                EXPECT_EQ(Physics::CheckSphere(q.center, q.radius, mask, qti), !list.empty())
                    << "query " << i;
            }
        }
        EXPECT_GT(cut, 50u) << "the buffers are often too small for all that is found";
    }
}

// Bullet's own nearest hit of a sphere or capsule swept through a scene: each collider on the mask
// cast alone as Bullet's sweep casts it, those the shape starts in left out, ties to the lower id.
struct SweepAnswer {
    // Null means the sweep met nothing. The fraction is the share of the path covered at the hit,
    // so 1 is the far end.
    Collider* collider = nullptr;
    float fraction = 1;
};

// Goes through the colliders one by one without any search tree, so the answer cannot depend on
// how a tree is built or walked.
SweepAnswer BulletSweep(const std::vector<Collider*>& scene, btConvexShape& shape, const btTransform& from,
                        const btTransform& to, int layerMask) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld pairs(&dispatcher, &broadphase, &config);
    btCollisionObject start;
    start.setCollisionShape(&shape);
    start.setWorldTransform(from);
    // Neither field is reset, so each collider gets its own callback; a nearer hit on one
    // therefore cannot cut short the cast against the next.
    struct Nearest : btCollisionWorld::ConvexResultCallback {
        bool hit = false;
        float fraction = 1;
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
            hit = true;
            fraction = r.m_hitFraction;
            return fraction;
        }
    };
    SweepAnswer best;
    for (Collider* c : scene) {
        // objectQuerySingle tests the one pair it is given without any filtering, so layers and
        // triggers must be sorted out by hand. A collider on layer 3 has bit 8, which a mask of
        // ~(1 << 3) lacks.
        if (c->isTrigger() || !(layerMask & (1 << c->gameObject()->layer()))) continue;
        Touch t;
        pairs.contactPairTest(&start, c->btObject(), t);
        if (t.touching) continue;
        Nearest n;
        btCollisionWorld::objectQuerySingle(&shape, from, to, c->btObject(),
                                            c->btObject()->getCollisionShape(),
                                            c->btObject()->getWorldTransform(), n, 0);
        if (!n.hit) continue;
        // The first hit is taken as it is, because one at fraction 1 would not beat the starting
        // value. That check also keeps the id comparison from reading a null collider.
        if (!best.collider || n.fraction < best.fraction ||
            (n.fraction == best.fraction && c->GetInstanceID() < best.collider->GetInstanceID()))
            best = {c, n.fraction};
    }
    return best;
}

// Sphere and capsule casts, in small and crowded scenes, on some layers or all: the nearest hit is
// Bullet's, unless two colliders lie within 1e-4 m of each other along the cast.
TEST(SweepAgainstBullet, RandomScenesGiveBulletsNearestHit) {
    struct Case {
        const char* name;
        bool capsule;
        uint32_t seed;
        int colliders;
    } cases[] = {
        {"sphere", false, 51, 60},
        {"capsule", true, 52, 60},
        {"sphere, crowded", false, 53, 400},
        {"capsule, crowded", true, 54, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegisterPhysicsTypes();
        World world;
        const std::vector<Collider*> scene = Scene(world, c.seed, c.colliders);
        for (size_t i = 0; i < scene.size(); ++i)
            if (i % 3 == 0) scene[i]->gameObject()->set_layer(3);
        Physics::SyncTransforms();
        Lcg r{c.seed * 15485863u};
        int hits = 0, borderline = 0;
        for (int i = 0; i < 200; ++i) {
            const int mask = i % 2 ? Physics::AllLayers : ~(1 << 3);
            // Wider than the 6 used for the colliders, so some casts start at the rim of the scene
            // or outside it.
            const Vector3 center = r.In(7);
            // A turned unit vector keeps length 1, so the path below is `distance` long and a
            // fraction of it converts straight into metres.
            const Vector3 direction =
                Quaternion::Euler(r.Range(0, 360), r.Range(0, 360), 0) * Vector3::forward();
            const float distance = r.Range(0.5f, 6), radius = r.Range(0.1f, 0.8f);
            const Vector3 half = r.Turn() * Vector3(0, r.Range(0.05f, 1), 0);
            RaycastHit hit;
            bool got = false;
            std::optional<btSphereShape> sphere;
            std::optional<btCapsuleShape> capsule;
            btConvexShape* shape = nullptr;
            btTransform from = btTransform::getIdentity();
            if (c.capsule) {
                got = Physics::CapsuleCast(center - half, center + half, radius, direction, hit, distance,
                                           mask);
                const QueryShape q = QueryShape::Capsule(center - half, center + half, radius);
                // The height from QueryShape counts the caps while Bullet's does not. Ends 1.2
                // apart with radius 0.3 give 1.8, and 1.8 - 0.6 is 1.2 again.
                shape = &capsule.emplace(radius, q.height - 2 * radius);
                from.setRotation(btQuaternion(q.rotation.x, q.rotation.y, q.rotation.z, q.rotation.w));
            } else {
                got = Physics::SphereCast(center, radius, direction, hit, distance, mask);
                shape = &sphere.emplace(radius);
            }
            // Holds for both shapes, since the capsule's ends lie equally far on either side of
            // `center`.
            from.setOrigin({center.x, center.y, center.z});
            // Copies the rotation too, so the shape moves without turning.
            btTransform to = from;
            const Vector3 end = center + direction * distance;
            to.setOrigin({end.x, end.y, end.z});
            const SweepAnswer bullet = BulletSweep(scene, *shape, from, to, mask);
            SCOPED_TRACE(::testing::Message() << "cast " << i);
            // Hit or miss must agree exactly; the allowance for near ties covers only which
            // collider was hit.
            ASSERT_EQ(got, bullet.collider != nullptr);
            if (!got) continue;
            ++hits;
            // Only a near tie may go the other way.
            borderline += hit.collider != bullet.collider;
            // Checked even when the colliders differ, which is what limits such a difference to a
            // near tie. Fraction 0.25 of a 4 m cast is a distance of 1.
            EXPECT_NEAR(hit.distance, bullet.fraction * distance, 1e-4f);
        }
        EXPECT_GT(hits, 40) << "the casts meet something";
        EXPECT_LE(borderline, 2);
    }
}

// Touching counts: a sphere resting exactly on a box face, a capsule end on a sphere, box edges met.
TEST(OverlapAgainstBullet, ShapesThatJustTouchAreFoundAndThoseJustApartAreNot) {
    RegisterPhysicsTypes();
    World world;
    MakeBox(world, "Box", {0, 0, 0}, {2, 2, 2});  // faces at +-1
    MakeSphere(world, "Sphere", {10, 0, 0}, 1);   // surface at x = 9 and 11
    Physics::SyncTransforms();
    // The queries run while this table is built, so SyncTransforms has to come first. Some of the
    // margins: a capsule at height 1.2 with radius 0.19 stays 0.01 above the box. The turned box
    // at 2.4 reaches down to 0.986, below the face at 1, but from 2.42 only to 1.006. At (1.7,
    // 1.7) its flat side faces the edge 0.7 * 1.414 = 0.990 away, within its half side of 1; at
    // 1.72 that is 1.018.
    struct Case {
        const char* name;
        std::vector<Collider*> found;
        std::vector<std::string> expected;
    } cases[] = {
        {"sphere on the face", Physics::OverlapSphere({0, 1.5f, 0}, 0.5f), {"Box"}},
        {"sphere just off the face", Physics::OverlapSphere({0, 1.51f, 0}, 0.5f), {}},
        {"sphere over the corner",
         Physics::OverlapSphere({1.3f, 1.3f, 1.3f}, 0.53f),
         {"Box"}},  // 0.5196 away
        {"sphere short of the corner", Physics::OverlapSphere({1.3f, 1.3f, 1.3f}, 0.51f), {}},
        {"capsule end on the sphere", Physics::OverlapCapsule({7.5f, 0, 0}, {8.5f, 0, 0}, 0.5f), {"Sphere"}},
        {"capsule across both", Physics::OverlapCapsule({0, 0, 0}, {10, 0, 0}, 0.1f), {"Box", "Sphere"}},
        {"capsule beside the box", Physics::OverlapCapsule({-3, 1.2f, 0}, {3, 1.2f, 0}, 0.19f), {}},
        // Turned 45 degrees about z, a unit box reaches 1.414 below its centre.
        {"turned box, edge into the face",
         Physics::OverlapBox({0, 2.4f, 0}, {1, 1, 1}, Quaternion::Euler(0, 0, 45)),
         {"Box"}},
        {"turned box above the face",
         Physics::OverlapBox({0, 2.42f, 0}, {1, 1, 1}, Quaternion::Euler(0, 0, 45)),
         {}},
        {"turned box over the edge",
         Physics::OverlapBox({1.7f, 1.7f, 0}, {1, 1, 1}, Quaternion::Euler(0, 0, 45)),
         {"Box"}},
        {"turned box off the edge",
         Physics::OverlapBox({1.72f, 1.72f, 0}, {1, 1, 1}, Quaternion::Euler(0, 0, 45)),
         {}},
    };
    for (const Case& c : cases) {
        // Compared in order, not as a set: results come sorted by instance id, and the box was
        // made before the sphere.
        std::vector<std::string> names;
        for (Collider* col : c.found) names.push_back(col->name());
        EXPECT_EQ(names, c.expected) << c.name;
    }
}

}  // namespace

namespace {

// Line casts from eyes in a crowd: the batch and the single cast give exactly what Bullet's ray
// test finds, for lines that start inside the looker's own capsule, end inside another's, pass close
// by, or leave the batch's box.
TEST(LinecastBatchAgainstLinecast, CrowdsGiveTheSameHitsAndFirstColliders) {
    for (uint32_t seed : {5u, 6u, 7u}) {
        SCOPED_TRACE(seed);
        RegisterPhysicsTypes();
        World world;
        Lcg r{seed};
        std::vector<Vector3> feet;
        for (int i = 0; i < 80; ++i) {
            GameObject* go = world.CreateGameObject("C" + std::to_string(i));
            const Vector3 at{r.Range(-8, 8), 0, r.Range(-8, 8)};
            go->transform()->SetPositionAndRotation(at, Quaternion::Euler(0, r.Range(0, 360), 0));
            const float kind = r.Next();
            if (kind < 0.7f) {
                auto* c = go->AddComponent<CapsuleCollider>();
                // With this centre, radius and height the capsule stands on the object's position
                // and spans 0 to 1.8 above it. Only capsules go into `feet`, so each looker and
                // each target has such a body.
                c->set_center({0, 0.9f, 0});
                c->set_radius(0.35f);
                c->set_height(1.8f);
                feet.push_back(at);
            } else if (kind < 0.85f) {
                go->AddComponent<SphereCollider>()->set_radius(r.Range(0.2f, 0.8f));
            } else {
                go->AddComponent<BoxCollider>()->set_size(
                    {r.Range(0.2f, 2), r.Range(0.2f, 2), r.Range(0.2f, 2)});
            }
        }
        // Far below, enough others to make the world a large one, whose short rays search its trees.
        for (int i = 0; i < 250; ++i) {
            GameObject* go = world.CreateGameObject("Far");
            // Rows of 16, one metre apart: i = 37 lands at x = 5, z = 2. At y = -50 they lie far
            // below every line and every batch box, so they add to the count without being hit.
            go->transform()->set_position({static_cast<float>(i % 16), -50, static_cast<float>(i / 16)});
            go->AddComponent<SphereCollider>()->set_radius(0.3f);
        }
        Physics::SyncTransforms();
        int hits = 0, rays = 0;
        for (size_t i = 0; i < feet.size(); ++i) {
            const Vector3 eyes = feet[i] + Vector3(0, 1.7f, 0);  // inside its own capsule
            // The box reaches 6 m each way while targets can be up to 16 m off along an axis, so
            // many lines end outside it and must still give the same answer.
            LinecastBatch batch(eyes - Vector3(6, 6, 6), eyes + Vector3(6, 6, 6), Physics::AllLayers,
                                QueryTriggerInteraction::Ignore);
            for (size_t j = 0; j < feet.size(); ++j) {
                // To each other one's body, and a little beside it.
                for (const Vector3& aside : {Vector3(0, 0, 0), Vector3(0.36f, 0, 0), Vector3(0, 0, 0.34f)}) {
                    // Half a metre up, the target's body is a straight cylinder of radius 0.35, so
                    // an offset of 0.34 ends just inside it and 0.36 just outside. When i equals j
                    // the line runs down inside the looker's own capsule and still has length.
                    const Vector3 end = feet[j] + Vector3(0, 0.5f, 0) + aside;
                    RaycastHit single, batched;
                    const bool a = Physics::Linecast(eyes, end, single, Physics::AllLayers,
                                                     QueryTriggerInteraction::Ignore);
                    const bool b = batch.Linecast(eyes, end, batched);
                    // Bullet's own ray test, every hit listed: its first is the single cast's hit.
                    const auto all = Physics::RaycastAll(eyes, end - eyes, (end - eyes).magnitude(),
                                                         Physics::AllLayers, QueryTriggerInteraction::Ignore);
                    ASSERT_EQ(a, !all.empty()) << i << " to " << j;
                    if (a) {
                        EXPECT_EQ(all[0].collider, single.collider);
                        // Compared exactly rather than within a tolerance: the forms must agree to
                        // the last bit.
                        EXPECT_EQ(all[0].distance, single.distance);
                        EXPECT_EQ(all[0].normal, single.normal);
                    }
                    ++rays;
                    hits += a;
                    ASSERT_EQ(a, b) << i << " to " << j;
                    EXPECT_EQ(single.collider, batched.collider);
                    EXPECT_EQ(single.distance, batched.distance);
                    EXPECT_EQ(single.point, batched.point);
                    EXPECT_EQ(single.normal, batched.normal);
                    EXPECT_EQ(batch.FirstCollider(eyes, end), a ? single.collider : nullptr)
                        << i << " to " << j;
                }
            }
        }
        // Most lines end in or beside a body, so fewer hits than this would mean that the
        // comparisons ran mainly on misses.
        EXPECT_GT(hits, rays / 2);
    }
}

}  // namespace
