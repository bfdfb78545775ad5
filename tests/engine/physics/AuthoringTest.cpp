/*
 * Builds colliders the way content does, by type name and JSON fields, and then checks them
 * through physics queries, the field writer and the log. Authored does the loading for both tests
 * and insists that the field reader itself finds nothing wrong. Bad shape data therefore has to be
 * caught by the collider, which logs an error and carries on.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PhysicsTestUtil.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// Returns null, with a test failure recorded, when the type name is unknown. The message's
// errors.front() is evaluated only if the expectation fails, so it is not called on an empty list.
Component* Authored(World& world, const std::string& type, const Json& fields) {
    GameObject* go = world.CreateGameObject(type);
    Component* c = go->AddComponent(type);
    EXPECT_NE(c, nullptr) << type;
    if (!c) return nullptr;
    JsonFieldReader reader(fields, type);
    reader.strict = true;
    c->Fields(reader);
    reader.Finish();
    EXPECT_TRUE(reader.errors.empty()) << reader.errors.front();
    return c;
}

}  // namespace

TEST(PhysicsAuthoring, CollidersComeFromContentByNameAndFields) {
    World world;
    // Must come before Authored, which creates components by their registered name.
    RegisterPhysicsTypes();
    auto* cap = dynamic_cast<CapsuleCollider*>(Authored(
        world, "CapsuleCollider",
        {{"isTrigger", true}, {"center", {0, 1, 0}}, {"radius", 0.25}, {"height", 3}, {"direction", 0}}));
    ASSERT_NE(cap, nullptr);
    EXPECT_TRUE(cap->isTrigger());
    // Direction 0 lays the capsule along x: height 3 about the centre reaches from x = -1.5 to
    // 1.5, so a probe at 1.4 touches it.
    EXPECT_EQ(
        Physics::OverlapSphere({1.4f, 1, 0}, 0.05f, Physics::AllLayers, QueryTriggerInteraction::Collide)
            .size(),
        1u);
    // 0.4 above the axis is beyond the capsule's radius of 0.25 plus the probe's 0.05; an upright
    // capsule would have been hit.
    EXPECT_TRUE(
        Physics::OverlapSphere({0, 1.4f, 0}, 0.05f, Physics::AllLayers, QueryTriggerInteraction::Collide)
            .empty());
    // The same spot that was hit above, now skipped because the collider is a trigger.
    EXPECT_TRUE(
        Physics::OverlapSphere({1.4f, 1, 0}, 0.05f, Physics::AllLayers, QueryTriggerInteraction::Ignore)
            .empty());

    auto* box = dynamic_cast<BoxCollider*>(Authored(world, "BoxCollider", {{"size", {2, 4, 2}}}));
    ASSERT_NE(box, nullptr);
    JsonFieldWriter writer;
    box->Fields(writer);
    EXPECT_EQ(writer.result()["size"], Json::array({2.0, 4.0, 2.0}));
    // Fields that the content left out are written as well.
    EXPECT_TRUE(writer.result().contains("center"));
    EXPECT_TRUE(writer.result().contains("isTrigger"));
    EXPECT_NE(TypeRegistry::Instance().Create("SphereCollider"), nullptr);
    EXPECT_NE(TypeRegistry::Instance().Create("Rigidbody"), nullptr);
}

TEST(PhysicsAuthoring, BadShapeDataIsReportedAndSurvived) {
    World world;
    RegisterPhysicsTypes();
    LogCapture log;
    auto* cap = dynamic_cast<CapsuleCollider*>(Authored(world, "CapsuleCollider", {{"direction", 7}}));
    ASSERT_NE(cap, nullptr);
    // An out-of-range direction falls back to 1.
    EXPECT_EQ(cap->direction(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "direction 7"));
    // Seven indices: 0, 2, 1 is valid, 0, 5, 1 names a vertex beyond the three given, and the
    // final 2 is left over. Each of the two faults has its own message.
    auto* mesh = dynamic_cast<MeshCollider*>(
        Authored(world, "MeshCollider",
                 {{"vertices", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}}, {"triangles", {0, 2, 1, 0, 5, 1, 2}}}));
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(Physics::Raycast({0.2f, 1, 0.2f}, {0, -1, 0}, 5));  // the good triangle is kept
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad vertex indices"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a multiple of 3"));
    auto* empty = dynamic_cast<MeshCollider*>(Authored(world, "MeshCollider", Json::object()));
    ASSERT_NE(empty, nullptr);
    // Aimed well away from the shapes at the origin, so that only the empty collider could answer.
    EXPECT_FALSE(Physics::Raycast({5, 1, 5}, {0, -1, 0}, 5));
}
