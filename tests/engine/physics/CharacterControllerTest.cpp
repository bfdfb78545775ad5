#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestUtil.h"

using namespace engine;
using physics_test::MakeBox;

namespace {

// A capsule of radius 0.5 and height 2 standing on a floor whose top is y = 0, with a wall whose
// face is at x = 2 and a ceiling whose underside is at y = 3.
class CharacterControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPhysicsTypes();
        MakeBox(world, "Floor", {0, -0.5f, 0}, {40, 1, 40});
        MakeBox(world, "Wall", {2.5f, 1.5f, 0}, {1, 3, 40});
        MakeBox(world, "Ceiling", {-5, 3.5f, 0}, {4, 1, 40});
        GameObject* go = world.CreateGameObject("Character");
        go->transform()->set_position({0, 0.1f, 0});
        controller = go->AddComponent<CharacterController>();
        controller->set_center({0, 1, 0});
        world.Step(0.02f);
    }
    Vector3 position() const { return controller->transform()->position(); }

    World world;
    CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerTest, StopsShortOfWhatItMeetsAndReportsTheSide) {
    struct Case {
        const char* what;
        Vector3 start, motion;
        CollisionFlags flags;
        Vector3 end;  // within the skin width (0.08) plus a little
    } cases[] = {
        {"open air", {0, 0.5f, 0}, {0.5f, 0, 0.5f}, CollisionFlags::None, {0.5f, 0.5f, 0.5f}},
        {"wall", {0, 0.5f, 0}, {3, 0, 0}, CollisionFlags::Sides, {1.42f, 0.5f, 0}},
        {"floor", {0, 0.5f, 0}, {0, -2, 0}, CollisionFlags::Below, {0, 0.08f, 0}},
        {"ceiling", {-5, 0.1f, 0}, {0, 2, 0}, CollisionFlags::Above, {-5, 0.92f, 0}},
    };
    for (const Case& c : cases) {
        controller->transform()->set_position(c.start);
        CollisionFlags flags = controller->Move(c.motion);
        EXPECT_EQ(flags, c.flags) << c.what;
        EXPECT_EQ(controller->collisionFlags(), c.flags) << c.what;
        EXPECT_EQ(controller->isGrounded(), c.flags == CollisionFlags::Below) << c.what;
        EXPECT_NEAR((position() - c.end).magnitude(), 0, 0.02f)
            << c.what << " ended at " << position().x << ", " << position().y << ", " << position().z;
    }
}

TEST_F(CharacterControllerTest, SlidesAlongAWallAndStaysOnTheFloorUnderGravity) {
    controller->transform()->set_position({1.2f, 0.3f, 0});
    // Into the wall and along it: the part along the wall survives.
    EXPECT_EQ(controller->Move({1, 0, 1}), CollisionFlags::Sides);
    EXPECT_LT(position().x, 1.5f);
    EXPECT_NEAR(position().z, 1, 0.05f);

    // Falling each frame onto the floor: grounded from the landing on, never below it.
    controller->transform()->set_position({0, 0.3f, 0});
    for (int i = 0; i < 10; ++i) controller->Move({0.05f, -0.2f, 0});
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_GE(position().y, 0);
    EXPECT_LT(position().y, 0.1f);
    EXPECT_NEAR(position().x, 0.5f, 0.01f) << "the horizontal part slides on";
}

TEST_F(CharacterControllerTest, TinyMotionsAndInactiveControllersDoNotMove) {
    controller->transform()->set_position({0, 0.5f, 0});
    EXPECT_EQ(controller->Move({0.0005f, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(position(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(controller->velocity(), Vector3::zero());

    LogCapture log;
    controller->set_enabled(false);
    controller->Move({1, 0, 0});
    EXPECT_EQ(position(), Vector3(0, 0.5f, 0));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not active"));
}

TEST_F(CharacterControllerTest, StepsOutOfAnOverlapAndReportsVelocity) {
    // Placed with its feet inside the floor: the move lifts it out.
    controller->transform()->set_position({0, -0.3f, 0});
    CollisionFlags flags = controller->Move({0.01f, 0, 0});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
    EXPECT_GE(position().y, -0.01f);

    controller->transform()->set_position({0, 0.5f, 0});
    world.Step(0.1f);  // the frame time the next move is measured over
    controller->Move({0.3f, 0, 0});
    EXPECT_NEAR(controller->velocity().x, 3.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, ContentNamesItAndOtherBodiesMeetIt) {
    const TypeInfo* info = TypeRegistry::Instance().Find("CharacterController");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->create);
    // Its capsule is solid to others: a ray finds it.
    controller->transform()->set_position({0, 0.5f, 0});
    world.Step(0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-3, 1.5f, 0}, {1, 0, 0}, hit, 10));
    EXPECT_EQ(hit.collider, controller);
}

}  // namespace
