#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "PhysicsTestUtil.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using namespace physics_test;

namespace {

// Along +z from the origin: a trigger at 3, a solid on layer 9 at 4, a solid on layer 0 at 6.
class RayRow : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPhysicsTypes();
        trigger = MakeBox(world, "Trigger", {0, 0, 3}, {1, 1, 1}, 0, true);
        character = MakeBox(world, "Character", {0, 0, 4}, {1, 1, 1}, 9);
        wall = MakeBox(world, "Wall", {0, 0, 6}, {1, 1, 1}, 0);
    }
    World world;
    BoxCollider* trigger = nullptr;
    BoxCollider* character = nullptr;
    BoxCollider* wall = nullptr;
};

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits) out.push_back(h.collider->name());
    return out;
}

}  // namespace

TEST_F(RayRow, MaskAndTriggerRuleSelectHitsInDistanceOrder) {
    struct Case {
        int mask;
        QueryTriggerInteraction qti;
        bool globalTriggers;
        std::vector<std::string> expected;
    } cases[] = {
        {Physics::AllLayers, QueryTriggerInteraction::Collide, false, {"Trigger", "Character", "Wall"}},
        {Physics::AllLayers, QueryTriggerInteraction::Ignore, true, {"Character", "Wall"}},
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, {"Trigger", "Character", "Wall"}},
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false, {"Character", "Wall"}},
        {1 << 9, QueryTriggerInteraction::Collide, true, {"Character"}},
        {1 << 0, QueryTriggerInteraction::Ignore, true, {"Wall"}},
        {1 << 5, QueryTriggerInteraction::Collide, true, {}},
        // The default mask leaves out layer 2 only.
        {Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::Collide,
         true,
         {"Trigger", "Character", "Wall"}},
    };
    for (const Case& c : cases) {
        Physics::set_queriesHitTriggers(c.globalTriggers);
        auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, c.mask, c.qti);
        EXPECT_EQ(Names(hits), c.expected) << "mask " << c.mask << " qti " << static_cast<int>(c.qti);
        RaycastHit first;
        bool any = Physics::Raycast({0, 0, 0}, {0, 0, 1}, first, 100, c.mask, c.qti);
        ASSERT_EQ(any, !c.expected.empty());
        if (any) {
            EXPECT_EQ(first.collider->name(), c.expected.front());
        }
    }
}

TEST_F(RayRow, HitCarriesPointNormalDistanceAndTransform) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, 100, 1 << 0, QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform(), wall->transform());
}

TEST_F(RayRow, DistanceLimitsAndLinecastEnds) {
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.4f, 1 << 9));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.6f, 1 << 9));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 5.4f}, 1 << 0, QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 5.6f}, 1 << 0, QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100));  // no direction, no hit
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));        // unlimited
}

TEST_F(RayRow, RayStartingInsideAColliderPassesIt) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 4}, {0, 0, 1}, hit, 100, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_EQ(
        Physics::RaycastAll({0, 0, 4}, {0, 0, 1}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore)
            .size(),
        1u);
}

TEST_F(RayRow, NonAllocFillsBufferNearestFirstAndCounts) {
    std::array<RaycastHit, 2> small;
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, small, 100, Physics::AllLayers,
                                       QueryTriggerInteraction::Collide),
              2);
    EXPECT_EQ(small[0].collider, trigger);
    EXPECT_EQ(small[1].collider, character);
    std::array<RaycastHit, 8> big;
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, big, 100, Physics::AllLayers,
                                       QueryTriggerInteraction::Collide),
              3);
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, std::span<RaycastHit>(), 100), 0);
}

TEST_F(RayRow, QueriesFollowMovedTransformsDisabledCollidersAndLayerChanges) {
    wall->transform()->set_position({0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << 0, QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    wall->set_enabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1 << 0, QueryTriggerInteraction::Ignore));
    wall->set_enabled(true);
    wall->gameObject()->set_layer(9);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1 << 0, QueryTriggerInteraction::Ignore));
    character->gameObject()->SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << 9));
    EXPECT_EQ(hit.collider, wall);
}

TEST(PhysicsQuery, EqualDistancesOrderByInstanceId) {
    World world;
    RegisterPhysicsTypes();
    // Created in this order, so ids rise left to right; listed order must not depend on position.
    std::vector<Collider*> made;
    for (float x : {1.0f, -1.0f, 0.0f}) made.push_back(MakeBox(world, "B", {x, 0, 5}, {0.5f, 0.5f, 0.5f}));
    std::vector<Collider*> sorted = made;
    std::sort(sorted.begin(), sorted.end(),
              [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    auto overlaps = Physics::OverlapSphere({0, 0, 5}, 2);
    EXPECT_EQ(overlaps, sorted);
    auto hits = Physics::SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 10);
    ASSERT_EQ(hits.size(), 3u);
    // The middle box is met first; the two side boxes tie and follow in id order.
    EXPECT_EQ(hits[0].collider, made[2]);
    EXPECT_LT(hits[1].collider->GetInstanceID(), hits[2].collider->GetInstanceID());
}

TEST(PhysicsQuery, ShapeCastDistancesAndStartOverlaps) {
    World world;
    RegisterPhysicsTypes();
    BoxCollider* wall = MakeBox(world, "Wall", {0, 0, 5}, {4, 4, 1});  // near face at z = 4.5
    BoxCollider* around = MakeBox(world, "Around", {0, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    // The single-hit form passes the collider it starts in; the list form reports it at 0.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 0.02f);
    auto all = Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 10);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, around);
    EXPECT_EQ(all[0].distance, 0.0f);
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 3.9f));

    // A lying capsule (ends 1 apart along x, radius 0.25) swept forward.
    ASSERT_TRUE(Physics::CapsuleCast({-0.5f, 0, 1}, {0.5f, 0, 1}, 0.25f, {0, 0, 1}, hit, 10));
    EXPECT_NEAR(hit.distance, 3.25f, 0.02f);
    // Swept sideways past the wall's edge it misses; a buffer takes the list form.
    std::array<RaycastHit, 4> buffer;
    EXPECT_EQ(Physics::CapsuleCastNonAlloc({-0.5f, 3, 1}, {0.5f, 3, 1}, 0.25f, {0, 0, 1}, buffer, 10), 0);
    EXPECT_EQ(Physics::CapsuleCastNonAlloc({-0.5f, 0, 1}, {0.5f, 0, 1}, 0.25f, {0, 0, 1}, buffer, 10), 1);
}

TEST(PhysicsQuery, OverlapShapesMaskBufferAndOrientation) {
    World world;
    RegisterPhysicsTypes();
    // A long box along x, turned to lie along z.
    BoxCollider* beam = MakeBox(world, "Beam", {0, 0, 0}, {10, 1, 1});
    beam->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    SphereCollider* ball = MakeSphere(world, "Ball", {3, 0, 0}, 0.5f, 9);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4}, 0.2f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({4, 0, 0}, 0.2f).empty());
    EXPECT_EQ(Physics::OverlapBox({3, 0, 0}, {0.1f, 0.1f, 0.1f}), std::vector<Collider*>{ball});
    EXPECT_TRUE(Physics::OverlapBox({3, 0, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::identity(), 1 << 0).empty());
    EXPECT_EQ(Physics::OverlapCapsule({0, 0, 4}, {4, 0, 4}, 0.2f).size(), 1u);
    std::array<Collider*, 1> one{};
    EXPECT_EQ(Physics::OverlapCapsuleNonAlloc({-1, 0, 0}, {3, 0, 0}, 0.3f, one), 1);
    EXPECT_EQ(one[0], beam);  // the lower id comes first
    EXPECT_EQ(Physics::OverlapCapsule({-1, 0, 0}, {3, 0, 0}, 0.3f).size(), 2u);
    // World scale follows the transform.
    ball->transform()->set_localScale({4, 4, 4});
    EXPECT_EQ(Physics::OverlapSphere({4.8f, 0, 0}, 0.1f, 1 << 9).size(), 1u);
    Bounds b = ball->bounds();
    EXPECT_NEAR(b.extents.x, 2.0f, 0.05f);
    EXPECT_NEAR(ball->ClosestPointOnBounds({10, 0, 0}).x, 5.0f, 0.05f);
}

TEST(PhysicsQuery, CapsuleAxisAndMeshColliders) {
    World world;
    RegisterPhysicsTypes();
    GameObject* go = world.CreateGameObject("Pole");
    auto* cap = go->AddComponent<CapsuleCollider>();
    cap->set_direction(2);
    cap->set_height(4);
    cap->set_radius(0.5f);
    cap->set_center({0, 1, 0});
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 1.8f}, 0.1f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 1, 2.2f}, 0.1f).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.1f).empty());

    GameObject* floor = world.CreateGameObject("Floor");
    floor->transform()->set_position({0, -2, 0});
    auto* mesh = floor->AddComponent<MeshCollider>();
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2, 0, 1, 99});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 0, 2}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // From below the normal faces the ray.
    ASSERT_TRUE(Physics::Raycast({2, -4, 2}, {0, 1, 0}, hit, 10));
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(Physics::OverlapSphere({0, -2.2f, 0}, 0.3f).size(), 1u);
}

// Single-hit queries that meet several colliders at the same distance report the lowest instance
// id, whatever order the bounds tree visits them in.
TEST(PhysicsQuery, SingleHitTiesGoToTheLowestId) {
    for (int count : {2, 3, 4, 6}) {
        World world;
        RegisterPhysicsTypes();
        std::vector<Collider*> made;
        for (int i = 0; i < count; ++i) made.push_back(MakeBox(world, "Same", {0, 0, 5}, {1, 1, 1}));
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10)) << count;
        EXPECT_EQ(hit.collider, made[0]) << count << " boxes, ray";
        ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, hit, 10)) << count;
        EXPECT_EQ(hit.collider, made[0]) << count << " boxes, sphere";
        ASSERT_TRUE(Physics::CapsuleCast({0, -0.2f, 0}, {0, 0.2f, 0}, 0.25f, {0, 0, 1}, hit, 10)) << count;
        EXPECT_EQ(hit.collider, made[0]) << count << " boxes, capsule";
    }
}

// A collider destroyed this frame is gone for every query at once, though it leaves the physics
// scene only at the end of the frame; one made a trigger after it was placed follows the trigger rule.
TEST(PhysicsQuery, DestroyedAndNewlyTriggeredCollidersFollowAtOnce) {
    World world;
    RegisterPhysicsTypes();
    BoxCollider* near = MakeBox(world, "Near", {0, 0, 3}, {1, 1, 1});
    BoxCollider* mid = MakeBox(world, "Mid", {0, 0, 5}, {1, 1, 1});
    BoxCollider* far = MakeBox(world, "Far", {0, 0, 7}, {1, 1, 1});
    Object::Destroy(near->gameObject());
    mid->set_isTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, far);
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, hit, 20, Physics::AllLayers,
                                    QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, mid);
    std::array<Collider*, 4> buffer{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 5}, 5, buffer, Physics::AllLayers,
                                             QueryTriggerInteraction::Ignore),
              1);
    EXPECT_EQ(buffer[0], far);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 5, Physics::AllLayers, QueryTriggerInteraction::Collide),
              (std::vector<Collider*>{mid, far}));
}

namespace {

// A box on an arm on a root, in a row along x; each world's own physics scene answers its queries.
struct Rig {
    Transform* root;
    Transform* arm;
    BoxCollider* box;
};

Rig MakeRig(World& world, float x) {
    Rig r;
    r.root = world.CreateGameObject("Root")->transform();
    r.root->set_position({x, 0, 0});
    r.arm = world.CreateGameObject("Arm", r.root)->transform();
    GameObject* go = world.CreateGameObject("Box", r.arm);
    r.box = go->AddComponent<BoxCollider>();
    r.box->set_size({1, 1, 1});
    return r;
}

// The collider a ray straight down onto `at` meets first in `world`.
Collider* Below(World& world, const Vector3& at) {
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    physics.SyncTransforms();
    RaycastHit hit;
    if (!physics.RaycastClosest(at + Vector3(0, 5, 0), Vector3::down(), 10,
                                physics.Filter(Physics::AllLayers, QueryTriggerInteraction::Collide), &hit))
        return nullptr;
    return hit.collider;
}

}  // namespace

// Between two queries a few transforms move: the second query sees every collider below them where
// it now is, whatever moved up its chain, with objects destroyed and moves made in another world
// in between.
TEST(PhysicsSync, QueriesSeeEveryMoveUpTheChainBetweenThem) {
    RegisterPhysicsTypes();
    // Objects are made and destroyed in the world current at the time: each world's rigs are made
    // while it is the newest, and b, made last, stays current.
    World a;
    std::vector<Rig> inA, inB;
    for (int i = 0; i < 40; ++i) inA.push_back(MakeRig(a, 3.0f * static_cast<float>(i)));
    World b;
    for (int i = 0; i < 40; ++i) inB.push_back(MakeRig(b, 3.0f * static_cast<float>(i)));
    ASSERT_EQ(Below(a, {0, 0, 0}), inA[0].box);
    ASSERT_EQ(Below(b, {0, 0, 0}), inB[0].box);
    struct Step {
        const char* name;
        std::function<void()> change;
        World* world;
        const Rig* rig;
        Vector3 now;  // where the rig's box is afterwards
    };
    const Vector3 away(0, 0, 10);
    Step steps[] = {
        {"a root moved",
         [&] { inA[3].root->set_position(inA[3].root->position() + away); },
         &a,
         &inA[3],
         {9, 0, 10}},
        {"an arm moved", [&] { inA[4].arm->set_localPosition(away); }, &a, &inA[4], {12, 0, 10}},
        {"the box's own object moved",
         [&] { inA[5].box->transform()->set_localPosition(away); },
         &a,
         &inA[5],
         {15, 0, 10}},
        {"a moved object destroyed before the query",
         [&] {
             inA[6].root->set_position({18, 0, 10});
             GameObject* loose = b.CreateGameObject("Loose");
             loose->transform()->set_position(away);
             Object::DestroyImmediate(loose);
         },
         &a,
         &inA[6],
         {18, 0, 10}},
        {"moved in the other world, then this one looked",
         [&] {
             inB[8].root->set_position({24, 0, 10});
             Below(a, {0, 0, 0});
         },
         &b,
         &inB[8],
         {24, 0, 10}},
        {"moved here after the other world looked",
         [&] {
             Below(b, {0, 0, 0});
             inA[9].root->set_position({27, 0, 10});
         },
         &a,
         &inA[9],
         {27, 0, 10}},
        {"moved again after a query saw its first move",
         [&] {
             inA[3].root->set_position({9, 0, 20});
         },
         &a,
         &inA[3],
         {9, 0, 20}},
        {"put under another rig's arm",
         [&] { inA[10].box->transform()->SetParent(inA[5].arm, false); },
         &a,
         &inA[10],
         {15, 0, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const Vector3 before = s.rig->box->transform()->position();
        s.change();
        EXPECT_EQ(Below(*s.world, s.now), s.rig->box);
        if (Vector3::Distance(before, s.now) > 2) {
            EXPECT_NE(Below(*s.world, before), s.rig->box);
        }
    }
}
