#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ik/LimbSolver.h"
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

TEST_F(SnakeBodyTest, ATailsLimbGoalFollowsItsTarget) {
    Make(0.5f);
    auto* goal = world.CreateGameObject("Goal");
    goal->transform()->set_position({2, 1, -1});
    snake->tails[0].target = goal->transform();
    world.Step(kDt);
    EXPECT_NEAR((snake->tails[0].IKPosition() - engine::Vector3(2, 1, -1)).magnitude(), 0, 1e-5f);
    EXPECT_FLOAT_EQ(snake->tails[0].solver.IKPositionWeight, 1);
    snake->weight = 0;  // switched off: the goal is left where it was
    goal->transform()->set_position({5, 5, 5});
    world.Step(kDt);
    EXPECT_NEAR((snake->tails[0].IKPosition() - engine::Vector3(2, 1, -1)).magnitude(), 0, 1e-5f);
}

// A head walking for two seconds, then standing for one, at the frame rates the game runs: the
// body trails it by about the same distance at each, and stays where it got to once the head stops
// (it neither freezes behind a slow head nor falls back to its rest pose).
TEST_F(SnakeBodyTest, AtEveryFrameRateTheBodyTrailsAWalkingHeadAndStaysWhenItStops) {
    struct Case {
        float dt;
        float speed;
        float lag0;  // bone 0 behind the head after the walk, measured
    };
    for (Case c : {Case{1 / 30.f, 3, 0.41f}, Case{1 / 60.f, 3, 0.43f}, Case{1 / 144.f, 3, 0.44f},
                   Case{1 / 30.f, 6, 0.75f}, Case{1 / 144.f, 6, 0.81f}}) {
        SCOPED_TRACE(testing::Message() << c.speed << " m/s at " << 1 / c.dt << " frames a second");
        Make(0.3f);
        const int frames = static_cast<int>(2 / c.dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            head->transform()->set_position(head->transform()->position() +
                                            engine::Vector3(0, 0, c.speed * c.dt));
            world.Step(c.dt);
        }
        EXPECT_NEAR(head->transform()->position().z - BonePos(0).z, c.lag0, 0.05f);
        EXPECT_LT(BonePos(2).z, BonePos(1).z);  // still in order behind it
        EXPECT_LT(BonePos(1).z, BonePos(0).z);
        std::vector<engine::Vector3> stopped;
        for (int b = 0; b < 3; ++b) stopped.push_back(BonePos(b));
        for (int i = 0; i < frames / 2; ++i) world.Step(c.dt);
        for (int b = 0; b < 3; ++b) EXPECT_NEAR((BonePos(b) - stopped[b]).magnitude(), 0, 1e-4f) << b;
        engine::Object::Destroy(snake->gameObject());
        world.Step(c.dt);
    }
}

// Three bones one unit apart up the y axis; the goal (1, 1, 0) is within reach.
class LimbSolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* parent = world.CreateGameObject("Root");
        engine::Transform* at = parent->transform();
        for (int i = 0; i < 3; ++i) {
            at = world.CreateGameObject("Bone" + std::to_string(i), at)->transform();
            at->set_localPosition({0, i == 0 ? 0.0f : 1.0f, 0});
            bones.push_back(at);
        }
        ASSERT_TRUE(solver.Initiate(parent->transform(), bones));
        solver.IKPosition = {1, 1, 0};
        solver.bendNormal = {0, 0, 1};
        solver.IKRotationWeight = 0;
    }
    engine::Vector3 End() const { return bones[2]->position(); }

    engine::World world;
    std::vector<engine::Transform*> bones;
    engine::LimbSolver solver;
};

TEST_F(LimbSolverTest, ReachesTheGoalByItsWeightAndFixTransformsRestores) {
    struct Case {
        float weight;
        engine::Vector3 end;
    };
    // The end's goal is blended from where it is: half weight aims at (0.5, 1.5, 0).
    for (Case c : {Case{1, {1, 1, 0}}, Case{0, {0, 2, 0}}, Case{0.5f, {0.5f, 1.5f, 0}}}) {
        SCOPED_TRACE(c.weight);
        solver.IKPositionWeight = c.weight;
        solver.Update();
        EXPECT_NEAR((End() - c.end).magnitude(), 0, 1e-4f);
        EXPECT_NEAR((bones[1]->position() - bones[0]->position()).magnitude(), 1, 1e-4f) << "lengths stay";
        solver.FixTransforms();
        EXPECT_NEAR((End() - engine::Vector3(0, 2, 0)).magnitude(), 0, 1e-5f);
    }
}

// The goal lies at the corner of a unit square: the joint goes to one of its two other corners, on
// the side the bend plane's normal gives; the goal's rotation carries the normal.
TEST_F(LimbSolverTest, TheBendNormalChoosesTheSideTheJointBendsTo) {
    struct Case {
        engine::Vector3 normal;
        float goalYaw;
        engine::Vector3 joint;
    };
    for (Case c :
         {Case{{0, 0, 1}, 0, {1, 0, 0}}, Case{{0, 0, -1}, 0, {0, 1, 0}}, Case{{0, 0, 1}, 180, {0, 1, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.normal.z << " turned " << c.goalYaw);
        solver.bendNormal = c.normal;
        solver.IKRotation = engine::Quaternion::Euler(0, c.goalYaw, 0);
        solver.Update();
        EXPECT_NEAR((End() - engine::Vector3(1, 1, 0)).magnitude(), 0, 1e-4f);
        EXPECT_NEAR((bones[1]->position() - c.joint).magnitude(), 0, 1e-3f);
        solver.FixTransforms();
    }
}

TEST_F(LimbSolverTest, RotationGoalAndBadChains) {
    solver.IKPositionWeight = 0;
    solver.IKRotationWeight = 1;
    solver.IKRotation = engine::Quaternion::Euler(0, 90, 0);
    solver.Update();
    EXPECT_NEAR(engine::Quaternion::Angle(bones[2]->rotation(), solver.IKRotation), 0, 1e-3f);

    engine::LimbSolver bad;
    EXPECT_FALSE(bad.Initiate(nullptr, {}));
    EXPECT_FALSE(bad.Initiate(nullptr, {bones[0], nullptr}));
    EXPECT_FALSE(bad.Initiate(nullptr, {bones[0], bones[1], bones[2], bones[2]}));
    bad.Update();  // not set up: nothing to do
    EXPECT_FALSE(bad.initiated());
}

}  // namespace
