#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "foundation/GameCommon.h"

using namespace engine;

namespace {

class GameCommonPhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterPhysicsTypes(); }
    BoxCollider* Box(const Vector3& at, const Vector3& size, int layer) {
        GameObject* go = world.CreateGameObject("box");
        go->set_layer(layer);
        go->transform()->set_position(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->set_size(size);
        return box;
    }
    World world;
};

TEST_F(GameCommonPhysicsTest, SpaceCheckSeesTerrainAheadWithinLength) {
    Box({0, 0, 2}, {4, 4, 0.2f}, 0);
    Box({0, 0, -2}, {4, 4, 0.2f}, 9);  // behind, and not terrain anyway
    GameObject* who = world.CreateGameObject("who");
    EXPECT_TRUE(GameCommon::SpaceCheck(who->transform(), 3));
    EXPECT_FALSE(GameCommon::SpaceCheck(who->transform(), 1));
    who->transform()->set_rotation(Quaternion::Euler(0, 180, 0));
    EXPECT_FALSE(GameCommon::SpaceCheck(who->transform(), 3));
}

TEST_F(GameCommonPhysicsTest, SphereCheckFindsOnlyWhatTouchesTheSphere) {
    Box({0, 0, 1.2f}, {1, 1, 1}, 0);
    Box({5, 5, 5}, {1, 1, 1}, 0);      // along (r, r, r): a cast in that direction would reach it
    Box({0, 0, -1.2f}, {1, 1, 1}, 9);  // another layer
    int count = -1;
    auto hits = GameCommon::SphereCheck(Vector3::zero(), 1, 1, count);
    ASSERT_EQ(count, 1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].point.z, 0.7f, 1e-4f);
    EXPECT_FALSE(GameCommon::SphereCheck({0, 10, 0}, 1, 1, count).size());
    EXPECT_EQ(count, 0);
}

TEST_F(GameCommonPhysicsTest, CheckHasSapceToMoveUsesTheCapsuleItself) {
    GameObject* body = world.CreateGameObject("body");
    body->set_layer(9);
    body->transform()->set_position({0, 1, 0});
    auto* capsule = body->AddComponent<CapsuleCollider>();
    capsule->set_height(2);
    capsule->set_radius(0.5f);
    Box({0, 1, 1.6f}, {4, 4, 0.2f}, 0);  // a wall ahead: its face at z = 1.5
    Box({5, 2.4f, 0}, {4, 0.2f, 4}, 0);  // a ceiling slab to the right, above the capsule top (y = 2)
    struct Case {
        Vector3 dir;
        bool free;
    } cases[] = {
        {{0, 0, 0.5f}, true},
        {{0, 0, 1.5f}, false},
        // The end spheres lie inside the capsule; centres overhanging by a radius would reach
        // y = 3 and scrape the ceiling slab.
        {{4, 0, 0}, true},
        {{0, 0, 0}, true},
    };
    for (auto& c : cases)
        EXPECT_EQ(GameCommon::CheckHasSapceToMove(capsule, c.dir, 1), c.free)
            << c.dir.x << "," << c.dir.y << "," << c.dir.z;
}

}  // namespace
