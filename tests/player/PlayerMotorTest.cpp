/*
 * Calls the static functions of PlayerMotor directly: angle clamping, looking, moving and the
 * ground test. Pitch and yaw live in static fields that outlast a test, so the fixture resets them
 * before and after each one. The tests put bare transforms and boxes into a fresh world, set
 * inputs or poses, and read the result back from the statics or the transform.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "player/PlayerMotor.h"

namespace {

class PlayerMotorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterPhysicsTypes();
        PlayerMotor::ResetStatics();
    }
    void TearDown() override { PlayerMotor::ResetStatics(); }
    engine::World world;
};

TEST_F(PlayerMotorTest, ClampAngleWrapsOnceThenClamps) {
    struct Case {
        float angle, min, max, expected;
    } cases[] = {{-370, -360, 360, -10},
                 {370, -360, 360, 10},
                 {50, -60, 40, 40},
                 {-75, -60, 40, -60},
                 {0, -60, 40, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PlayerMotor::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

TEST_F(PlayerMotorTest, PitchStaysWithinItsLimits) {
    auto* body = world.CreateGameObject("Body")->transform();
    auto* head = world.CreateGameObject("Head", body)->transform();
    // Each look counts twice: 100 adds 200 and stops at 40, -100 gives 40 - 200 and stops at -60,
    // and 30 gives -60 + 60 = 0. The three horizontal looks of 10 add up to a yaw of 60.
    const float looks[] = {100, -100, 30};
    const float pitches[] = {40, -60, 0};
    for (int i = 0; i < 3; ++i) {
        PlayerMotor::lookVertical = looks[i];
        PlayerMotor::lookHorizontal = 10;
        PlayerMotor::RotateTransform(body, head);
        EXPECT_FLOAT_EQ(PlayerMotor::rotationX, pitches[i]) << i;
    }
    EXPECT_FLOAT_EQ(PlayerMotor::rotationY, 60);
    // A positive pitch looks up: the head's forward rises.
    PlayerMotor::lookVertical = 10;
    PlayerMotor::RotateTransform(body, head);
    EXPECT_GT(head->forward().y, 0);
}

TEST_F(PlayerMotorTest, MovesAlongItsFacingAndFindsTheGround) {
    auto* player = world.CreateGameObject("Player")->transform();
    player->set_rotation(engine::Quaternion::Euler(0, 90, 0));  // forward is +x
    world.Step(0.1f);
    // A local z of 2 over the 0.1 s step moves 0.2 along the facing; the 99 does not enter the
    // result.
    PlayerMotor::MovePlayer(player, 99, {0, 0, 2});
    EXPECT_NEAR(player->position().x, 0.2f, 1e-4f);
    EXPECT_NEAR(player->position().z, 0.0f, 1e-4f);

    auto* floor = world.CreateGameObject("Floor");
    floor->transform()->set_position({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->set_size({20, 1, 20});
    auto* character = world.CreateGameObject("Character");
    character->set_layer(9);
    character->AddComponent<engine::BoxCollider>()->set_size({20, 1, 20});
    world.Step(0.02f);
    const std::pair<float, bool> heights[] = {{0.0f, true}, {0.1f, true}, {3.0f, false}};
    for (auto [height, grounded] : heights) {
        player->set_position({0, height, 0});
        // At height 3 this box spans 2.3 to 3.3 and so surrounds the player's position, yet false
        // is expected: a box on layer 9 must not count as ground.
        character->transform()->set_position({0, height - 0.2f, 0});
        EXPECT_EQ(PlayerMotor::GroundCheck(player), grounded) << height;
    }
}

}  // namespace
