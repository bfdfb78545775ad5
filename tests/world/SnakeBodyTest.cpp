#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "world/SnakeController.h"
#include "world/WorldTypes.h"

namespace {

constexpr float kDt = 0.1f;

// A head at the origin with three bones one unit apart behind it along -z.
class SnakeBodyTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterWorldTypes(); }

    SnakeController* Make(float bodySpeed, float weight = 1, bool missingBone = false) {
        auto* go = world.CreateGameObject("Snake");
        go->SetActive(false);
        head = world.CreateGameObject("Head", go->transform());
        snake = go->AddComponent<SnakeController>();
        snake->FirstTail = head->transform();
        snake->bodySpeed = bodySpeed;
        snake->weight = weight;
        for (int i = 0; i < 3; ++i) {
            SnakeController::Tail tail;
            if (!(missingBone && i == 1)) {
                auto* bone = world.CreateGameObject("Bone" + std::to_string(i), go->transform());
                bone->transform()->set_position({0, 0, -1.0f - i});
                tail.bone = bone->transform();
            }
            snake->tails.push_back(tail);
        }
        go->SetActive(true);
        world.Step(kDt);
        return snake;
    }
    engine::Vector3 BonePos(int i) const { return snake->tails[i].bone->position(); }

    engine::World world;
    engine::GameObject* head = nullptr;
    SnakeController* snake = nullptr;
    engine::LogCapture log;
};

TEST_F(SnakeBodyTest, FirstBoneLandsOnTheHeadWhenTheSmoothingIsOneFrameOrLess) {
    // Zero or negative smoothing must not divide by zero: the bone lands at once.
    for (float speed : {kDt, 0.0f, -1.0f}) {
        SCOPED_TRACE(speed);
        Make(speed);
        head->transform()->set_position({0, 0, 2});
        world.Step(kDt);
        engine::Vector3 p = BonePos(0);
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
        EXPECT_NEAR((p - engine::Vector3(0, 0, 2)).magnitude(), 0, 1e-4f);
        engine::Object::Destroy(snake->gameObject());
        world.Step(kDt);
    }
}

TEST_F(SnakeBodyTest, AFrameOfNoTimeWithNoSmoothingLeavesNoNaN) {
    Make(0.0f);
    head->transform()->set_position({0, 0, 2});
    world.Step(0.0f);
    for (int i = 0; i < 3; ++i) {
        engine::Vector3 p = BonePos(i);
        engine::Quaternion q = snake->tails[i].bone->rotation();
        EXPECT_FALSE(std::isnan(p.x + p.y + p.z + q.x + q.y + q.z + q.w)) << i;
    }
}

TEST_F(SnakeBodyTest, BonesFollowPartwayAndFaceTheBoneAhead) {
    Make(1.0f);
    head->transform()->set_position({0, 0, 1});
    world.Step(kDt);
    // Two updates of 10 % each from z = -1 towards z = 1.
    EXPECT_NEAR(BonePos(0).z, -1 + 2 * 0.1f + (1 - (-1 + 2 * 0.1f)) * 0.1f, 1e-4f);
    EXPECT_GT(BonePos(1).z, -2.0f);
    engine::Vector3 facing = snake->tails[0].bone->forward();
    EXPECT_GT(facing.z, 0.0f);
}

TEST_F(SnakeBodyTest, StillOrSwitchedOffChainKeepsItsBones) {
    struct Case {
        const char* name;
        float weight;
        engine::Vector3 headMove;
    };
    for (Case c : {Case{"weight 0", 0, {0, 0, 3}}, Case{"small head move", 1, {0, 0, 0.05f}}}) {
        SCOPED_TRACE(c.name);
        Make(0.5f, c.weight);
        engine::Vector3 before = BonePos(0);
        head->transform()->set_position(c.headMove);
        world.Step(kDt);
        EXPECT_NEAR((BonePos(0) - before).magnitude(), 0, 1e-5f);
        engine::Object::Destroy(snake->gameObject());
        world.Step(kDt);
    }
}

TEST_F(SnakeBodyTest, ABoneWithoutATransformIsSkippedAndTheChainIsNotSetUp) {
    Make(0.5f, 1, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "dont has bone, can not initiate solvers."));
    EXPECT_FALSE(snake->initiated);
    EXPECT_FALSE(snake->tails[1].initiated);
    head->transform()->set_position({0, 0, 2});
    world.Step(kDt);
    EXPECT_GT(BonePos(0).z, -1.0f);
}

TEST_F(SnakeBodyTest, HeadSoundReplaysOnlyAfterSixSeconds) {
    Make(0.5f);
    std::vector<float> plays;
    float last = snake->lastPlaySnakeSplitSound;
    for (int i = 0; i < 140; ++i) {
        world.Step(kDt);
        if (snake->lastPlaySnakeSplitSound != last) plays.push_back(last = snake->lastPlaySnakeSplitSound);
    }
    ASSERT_GE(plays.size(), 2u);
    EXPECT_GT(plays[0], 6.0f);
    for (size_t i = 1; i < plays.size(); ++i) EXPECT_GT(plays[i] - plays[i - 1], 6.0f);
}

}  // namespace
