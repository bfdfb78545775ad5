/*
 * Drives MissionManager with hand-made mission lists and counts how often it reports a failure.
 * Each test builds a manager through Make, then feeds it progress calls or frames and reads the
 * current mission. The failure count runs on through a test, so each expected number includes the
 * earlier failures.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/GameFlowTypes.h"
#include "game/MissionManager.h"

namespace {

std::shared_ptr<MissionConfig> Config(MissionTarget target, int count, float seconds,
                                      FoodType food = FoodType::Corn) {
    auto c = std::make_shared<MissionConfig>();
    c->target = target;
    c->targetCount = count;
    c->CountDownTimeSecond = seconds;
    c->_FoodType = food;
    return c;
}

class Missions : public ::testing::Test {
protected:
    // The list and the start index are set between BeginBuild and EndBuild, so they are in place
    // when the build ends and the manager can begin its first mission.
    MissionManager* Make(std::vector<std::shared_ptr<MissionConfig>> configs, int start = 0) {
        world.BeginBuild();
        engine::GameObject* go = world.CreateGameObject("Missions");
        auto* m = go->AddComponent<MissionManager>();
        m->AllMissionConfig = std::move(configs);
        m->currentMissionIdx = start;
        m->OnMissionFail.Add(this, [this] { ++fails; });
        world.EndBuild(go);
        return m;
    }
    engine::World world;
    int fails = 0;
};

}  // namespace

TEST_F(Missions, MissionsAdvanceInOrderUntilNoneIsLeft) {
    MissionManager* m =
        Make({Config(MissionTarget::FindBaby, 1, 60), Config(MissionTarget::Feed, 2, 60, FoodType::Tomato),
              Config(MissionTarget::Feed, 0, 60, FoodType::Can)});
    ASSERT_TRUE(m->currentMission);
    // Progress of the wrong kind is not symmetric: a feeding during FindBaby counts as a failure,
    // while a grab during Feed is ignored.
    m->AddProgressFeedMission(FoodType::Tomato);  // the right food, but not a feeding mission
    EXPECT_EQ(fails, 1);
    m->AddProgressBabyMission(5);  // the count is not used: one advance completes it
    ASSERT_EQ(m->currentMission->GetTarget(), MissionTarget::Feed);
    m->AddProgressBabyMission(1);  // grabs outside a FindBaby mission do nothing
    // The wrong food fails without adding progress, so the next right one brings it to 1 and not
    // 2.
    m->AddProgressFeedMission(FoodType::Corn);
    EXPECT_EQ(fails, 2);
    m->AddProgressFeedMission(FoodType::Tomato);
    EXPECT_EQ(m->currentMission->GetProgress(), 1);
    m->AddProgressFeedMission(FoodType::Tomato);
    ASSERT_EQ(m->currentMissionIdx, 2);
    m->AddProgressFeedMission(FoodType::Can);  // a target of 0 completes on its first advance
    EXPECT_FALSE(m->currentMission);
    m->AddProgressFeedMission(FoodType::Can);
    EXPECT_EQ(fails, 2);
}

TEST_F(Missions, TheCountDownFailsOnEveryFrameAtZero) {
    MissionManager* m = Make({Config(MissionTarget::Shower, 1, 0.05f)});
    // Two frames use 0.04 of the 0.05 s. The third would pass zero and is held at 0, so frames 3,
    // 4 and 5 each report a failure.
    world.StepFrames(2, 0.02f);
    EXPECT_EQ(fails, 0);
    world.StepFrames(3, 0.02f);
    EXPECT_EQ(m->currentMission->GetCurrentCountDown(), 0.0f);
    EXPECT_TRUE(m->currentMission->MissionIsFail());
    EXPECT_EQ(fails, 3);  // from the frame it reached zero
    world.StepFrames(4, 0.02f);
    EXPECT_EQ(fails, 7);
}

TEST_F(Missions, AStartIndexPastTheListLeavesNoMission) {
    // Index 1 is one past a list of one. Frames and progress calls must then do nothing, not even
    // fail.
    MissionManager* m = Make({Config(MissionTarget::FindBaby, 1, 60)}, 1);
    EXPECT_FALSE(m->currentMission);
    world.StepFrames(3);
    m->AddProgressBabyMission(1);
    EXPECT_EQ(fails, 0);
}
