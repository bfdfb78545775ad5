/*
 * Steps a small engine world frame by frame and checks in which frame an ATimeManager fires its
 * count-downs, how it adds up play time and how its hit stops freeze and restore the time scale.
 * The fixture builds a fresh world and manager for each test. Callbacks made by Record append
 * "name@frame" to one shared list, so a single vector comparison checks both order and timing. The
 * play time source is static, so the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "foundation/ATimeManager.h"
#include "foundation/FoundationTypes.h"

namespace {

// One frame of 0.1 s is one tick of the count-down loop.
constexpr float kTick = 0.1f;

class ATimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFoundationTypes();
        ATimeManager::playTimeSource = nullptr;
        manager = world.CreateGameObject("Managers")->AddComponent<ATimeManager>();
    }
    // Tests install sources that capture their own locals by reference; one left in place would
    // point at a dead variable once the test body has returned.
    void TearDown() override { ATimeManager::playTimeSource = nullptr; }

    // Records the tick (frame) in which a count-down fired.
    std::function<void()> Record(const std::string& name) {
        // The frame number is read when the callback runs, not when Record is called; the name is
        // copied into the callback.
        return [this, name] { fired.push_back(name + "@" + std::to_string(world.time().frameCount)); };
    }

    engine::World world;
    engine::LogCapture log;
    ATimeManager* manager = nullptr;
    std::vector<std::string> fired;
};

TEST_F(ATimeManagerTest, CountDownFiresAtTheCeilOfItsHundredsOfMilliseconds) {
    struct Case {
        int ms;
        int tick;
    };
    // The expected tick is the delay divided by 100 and rounded up, but at least 1: 101 ms gives
    // 2, 250 ms gives 3, and 0 or -50 still wait for the first tick.
    const Case cases[] = {{-50, 1}, {0, 1},   {1, 1},   {100, 1},  {101, 2},
                          {200, 2}, {250, 3}, {300, 3}, {1000, 10}};
    // Zero marks a count-down that did not fire, since the first stepped frame is number 1.
    std::vector<int> firedAt(std::size(cases), 0);
    for (size_t i = 0; i < std::size(cases); ++i)
        manager->AddCountDown(cases[i].ms, [&, i] { firedAt[i] = world.time().frameCount; });
    // Two frames more than the longest delay needs, so one that fires late shows its real tick
    // instead of 0.
    world.StepFrames(12, kTick);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(firedAt[i], cases[i].tick) << cases[i].ms << " ms";
    EXPECT_EQ(manager->liveCountDowns(), 0);
}

TEST_F(ATimeManagerTest, TicksAreAtLeastHundredMillisecondsApartOnShortFrames) {
    // 200 ms is two ticks of six frames each, hence frame 12; a tick on each frame would give
    // frame 2.
    manager->AddCountDown(200, Record("a"));
    world.StepFrames(13, 1 / 60.f);  // 100 ms is six frames
    EXPECT_EQ(fired, (std::vector<std::string>{"a@12"}));
}

TEST_F(ATimeManagerTest, SameTickRunsNewestFirstAndEachKeepsItsCallback) {
    manager->AddCountDown(300, Record("300"));
    manager->AddCountDown(200, Record("200"));
    // 150 ms rounds up to two ticks and so falls due together with the 200 ms one. It was added
    // later, so it runs first.
    manager->AddCountDown(150, Record("150"));
    world.StepFrames(4, kTick);
    EXPECT_EQ(fired, (std::vector<std::string>{"150@2", "200@2", "300@3"}));
}

TEST_F(ATimeManagerTest, RemovingLeavesOthersKeysAndCallbacks) {
    int a = manager->AddCountDown(300, Record("a"));
    int b = manager->AddCountDown(300, Record("b"));
    int c = manager->AddCountDown(300, Record("c"));
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    manager->RemoveCountDown(b);
    world.StepFrames(1, kTick);
    manager->RemoveCountDown(c);
    // Added after frame 1, so its single tick is frame 2, ahead of a in frame 3. Its key must
    // differ from that of a, which is still running.
    int d = manager->AddCountDown(100, Record("d"));
    EXPECT_NE(d, a);
    world.StepFrames(3, kTick);
    EXPECT_EQ(fired, (std::vector<std::string>{"d@2", "a@3"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // The key b is already gone, so this second removal is logged as an error, while removing the
    // live keys above logged none.
    manager->RemoveCountDown(b);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RemoveCountDown:?????ID????" + std::to_string(b)));
}

TEST_F(ATimeManagerTest, CountDownAddedByCallbackStartsNextTick) {
    manager->AddCountDown(100, [&] {
        fired.push_back("outer@" + std::to_string(world.time().frameCount));
        // Added while tick 1 is being handled, this count-down must not be counted in that same
        // tick; its 100 ms end in frame 2.
        manager->AddCountDown(100, Record("inner"));
    });
    world.StepFrames(3, kTick);
    EXPECT_EQ(fired, (std::vector<std::string>{"outer@1", "inner@2"}));
}

TEST_F(ATimeManagerTest, FailingCallbackIsLoggedAndOthersGoOn) {
    manager->AddCountDown(200, Record("older"));
    manager->AddCountDown(100, [] { throw std::runtime_error("boom"); });
    manager->AddCountDown(100, Record("newer"));
    world.StepFrames(3, kTick);
    EXPECT_EQ(fired, (std::vector<std::string>{"newer@1", "older@2"}));
    // One error over three frames shows that the throwing count-down is dropped after its first
    // run and not tried again in the next tick.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Dump().find("boom") != std::string::npos) << log.Dump();
    EXPECT_EQ(manager->liveCountDowns(), 0);
}

TEST_F(ATimeManagerTest, TimeScaleZeroStopsCountDownsAndPlayTime) {
    double archivePlayTime = 10;
    // The source hands out a pointer, and the manager adds the elapsed time straight to the
    // variable behind it.
    ATimeManager::playTimeSource = [&] { return &archivePlayTime; };
    manager->AddCountDown(100, Record("a"));
    engine::Time::set_timeScale(0);
    world.StepFrames(5, kTick);
    EXPECT_TRUE(fired.empty());
    EXPECT_DOUBLE_EQ(archivePlayTime, 10);
    int pausedFrame = manager->currentFrameCount;

    engine::Time::set_timeScale(0.5f);
    world.Step(kTick);  // 0.05 s of game time
    EXPECT_TRUE(fired.empty());
    EXPECT_NEAR(archivePlayTime, 10.05, 1e-6);
    EXPECT_GT(manager->currentFrameCount, pausedFrame);
    // The second half-speed frame brings game time to 0.1 s, one tick. Five paused frames plus
    // these two make frame 7.
    world.Step(kTick);
    EXPECT_EQ(fired, (std::vector<std::string>{"a@7"}));
}

TEST_F(ATimeManagerTest, PlayTimeAdjustmentsAndText) {
    double archivePlayTime = 0;
    ATimeManager::playTimeSource = [&] { return &archivePlayTime; };
    manager->AddOneHour();
    manager->AddOneM();
    manager->AddOneM();
    // Changed behind the manager's back to show that the value is read through the pointer: 3600 +
    // 2 * 60 + 5 = 3725 s, or 1:02:05.
    archivePlayTime += 5;
    EXPECT_EQ(manager->GetTimeSpanStringByCurrentPlayerTime(), "1:02:05");
    manager->AddOneDay();
    EXPECT_DOUBLE_EQ(manager->playTime(), 86400 + 3725);
    manager->CLearPl();
    EXPECT_DOUBLE_EQ(archivePlayTime, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // Without a current archive nothing changes and the caller's mistake is logged.
    ATimeManager::playTimeSource = [] { return static_cast<double*>(nullptr); };
    manager->AddOneDay();
    EXPECT_DOUBLE_EQ(manager->playTime(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    // No check follows; the frames just have to run through while the source returns null.
    world.StepFrames(2, kTick);
}

TEST(TimeSpanTextTest, WholeHoursThenMinutesAndSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // The argument is in seconds, whatever the function's name says. Fractions are cut off (59.9
    // gives 59), hours run on past 24, the sign goes in front, and NaN reads as zero.
    const Case cases[] = {
        {0, "0:00:00"},      {59.9, "0:00:59"},     {60, "0:01:00"},   {3599.5, "0:59:59"},
        {3600, "1:00:00"},   {3725, "1:02:05"},     {5400, "1:30:00"}, {86399, "23:59:59"},
        {90000, "25:00:00"}, {360000, "100:00:00"}, {-90, "-0:01:30"}, {std::nan(""), "0:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ATimeManager::GetTimeSpanStringFromMinutes(c.seconds), c.text) << c.seconds;
}

TEST_F(ATimeManagerTest, HitStopFreezesForRealTimeAndRestoresTheScaleItFound) {
    engine::Time::set_timeScale(0.5f);
    manager->FrameExtraction(0.1f);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "frozen within the call";
    // The stop has to be measured in unscaled time, because game time stands still at scale 0. Two
    // steps of 0.05 s make up its 0.1 s.
    world.Step(0.05f);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    world.Step(0.05f);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(ATimeManagerTest, OverlappingHitStopsDoNotLeaveTheGameFrozen) {
    manager->FrameExtraction(0.1f);
    world.Step(0.05f);
    // The first stop covers 0 to 0.1 s and this one 0.05 to 0.15 s. Restoring the 0 it finds would
    // freeze the game for good, so the scale from before the first stop must come back.
    manager->FrameExtraction(0.1f);  // finds the scale at 0
    world.Step(0.05f);  // the first stop ends
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the second stop is still running";
    world.Step(0.05f);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ATimeManagerTest, DestroyEndsTheLoopAndAnyHitStop) {
    manager->AddCountDown(300, Record("late"));
    // Ten seconds is far longer than the 0.6 s stepped below, so a scale of 1 at the end can come
    // only from the destruction.
    manager->FrameExtraction(10);
    world.Step(kTick);
    engine::Object::Destroy(manager->gameObject());
    world.StepFrames(5, kTick);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
