/*
 * Drives coroutine tasks by stepping a World by hand and checks in which frame, and in which phase
 * of it, they resume. A task body runs at once up to its first wait; after that it moves on only
 * when the world is stepped, so the tests step and then check. Outcomes come back through captured
 * locals, the task handle or LogCapture. The last tests end tasks from outside, by destroying the
 * owning object or the World, and use Flag to see that the suspended frame was released.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/task/LoggedFailure.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"

using namespace engine;

namespace {

constexpr float kDt = 1 / 60.f;

// Sets *set when it is destroyed. As a local of a coroutine it shows that the frame was torn down,
// whether or not the body reached its end.
struct Flag {
    bool* set;
    ~Flag() { *set = true; }
};

class TaskTest : public ::testing::Test {
protected:
    World world;
    // Frames stepped until `done` turns true, or -1.
    int FramesUntil(const bool& done, int max = 1000) {
        for (int i = 1; i <= max; ++i) {
            world.Step(kDt);
            if (done) return i;
        }
        return -1;
    }
};

// done is written after the wait and the coroutine frame keeps only the reference, so the caller's
// flag must outlive the task.
Task<> WaitMs(int ms, TaskScheduler::Clock clock, bool& done) {
    if (clock == TaskScheduler::Clock::Scaled) co_await Delay(ms);
    if (clock == TaskScheduler::Clock::Unscaled) co_await DelayUnscaled(ms);
    if (clock == TaskScheduler::Clock::Realtime) co_await DelayRealtime(ms);
    done = true;
}

TEST_F(TaskTest, DelaysCountTheirClockAndScaledStopsAtTimeScaleZero) {
    struct Case {
        TaskScheduler::Clock clock;
        float timeScale;
        int frames;  // -1: never within the limit
    } cases[] = {
        {TaskScheduler::Clock::Scaled, 1, 6},  // 100 ms at 60 fps: the sixth frame reaches 0.1 s
        {TaskScheduler::Clock::Scaled, 0.5f, 12}, {TaskScheduler::Clock::Scaled, 0, -1},
        {TaskScheduler::Clock::Unscaled, 0, 6},   {TaskScheduler::Clock::Realtime, 0, 6},
    };
    for (auto& c : cases) {
        // At scale 0 the scaled wait is still pending when the loop below gives up; its own World
        // ends it with the iteration, so it cannot run on into the next case.
        World w;
        Time::set_timeScale(c.timeScale);
        bool done = false;
        WaitMs(100, c.clock, done).Forget();
        int frames = -1;
        // At scale 0.5 a frame counts for 8.33 ms, so 100 ms take 12 frames. The limit of 120
        // frames is 2 s, twenty times the wait.
        for (int i = 1; i <= 120; ++i) {
            w.Step(kDt);
            if (done) {
                frames = i;
                break;
            }
        }
        EXPECT_EQ(frames, c.frames) << "clock " << static_cast<int>(c.clock) << " scale " << c.timeScale;
    }
}

TEST_F(TaskTest, NextFrameYieldAndEndOfFrameResumeAtTheirPhase) {
    std::vector<std::string> order;
    struct Late : Behaviour {
        std::vector<std::string>* order;
        void LateUpdate() override { order->push_back("late"); }
    };
    world.CreateGameObject("l")->AddComponent<Late>()->order = &order;
    // A lambda coroutine reaches its captures through the closure object, so body must be a named
    // local that lives as long as the task does. Calling a temporary lambda would leave the
    // resumed code with a dangling closure.
    auto body = [&]() -> Task<> {
        order.push_back("start");
        co_await NextFrame();
        order.push_back("frame");
        co_await EndOfFrame();
        order.push_back("end");
        // The frame is already at its end here, so Yield can resume only in the next one, where it
        // still comes before LateUpdate.
        co_await Yield();
        order.push_back("yield");
    };
    body().Forget();
    EXPECT_EQ(order, (std::vector<std::string>{"start"}));  // started at once
    world.Step(kDt);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "frame", "late", "end"}));
    world.Step(kDt);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "frame", "late", "end", "yield", "late"}));
}

TEST_F(TaskTest, AwaitingATaskGivesItsResultAndRethrowsItsFailure) {
    auto child = []() -> Task<int> {
        co_await NextFrame();
        co_return 7;
    };
    auto failing = []() -> Task<int> {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    int got = 0;
    std::string caught;
    auto parent = [&]() -> Task<> {
        got = co_await child();
        try {
            co_await failing();
        } catch (const std::exception& e) {
            caught = e.what();
        }
    };
    LogCapture log;
    Task<> t = parent();
    // The two NextFrame waits run one after the other, so at least two steps are needed for the
    // parent to finish.
    world.StepFrames(3, kDt);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(got, 7);
    EXPECT_EQ(caught, "boom");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);  // observed by the parent: not reported
}

TEST_F(TaskTest, ForgottenTaskReportsItsEscapingFailure) {
    LogCapture log;
    auto failing = []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("lost");
    };
    // After Forget nobody can observe the exception through the task, so the log is the only place
    // where it can show up.
    failing().Forget();
    world.Step(kDt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "lost"));

    // A failure logged where it happened is not reported a second time.
    log.Clear();
    auto logged = []() -> Task<> {
        co_await NextFrame();
        Log::Error("file.json: field 'x': bad");
        throw LoggedFailure("file.json: field 'x': bad");
    };
    logged().Forget();
    world.Step(kDt);
    // The one error is the line the body logged itself; a second one would mean that LoggedFailure
    // was reported like any other exception.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
}

TEST_F(TaskTest, WaitUntilPollsEachFrame) {
    int counter = 0;
    bool done = false;
    auto body = [&]() -> Task<> {
        co_await WaitUntil([&] { return counter >= 3; });
        done = true;
    };
    body().Forget();
    world.Step(kDt);
    EXPECT_FALSE(done);
    counter = 3;
    world.Step(kDt);
    EXPECT_TRUE(done);
}

// Its member coroutines end with the component. Both pointers must be set before Run is called,
// because Flag writes through cleaned when the frame is released.
class Owner : public Behaviour {
public:
    bool* reachedEnd = nullptr;
    bool* cleaned = nullptr;
    Task<> Run() {
        Flag f{cleaned};
        co_await Delay(1000);
        *reachedEnd = true;
    }
    Task<int> Slow() {
        co_await Delay(1000);
        co_return 1;
    }
};

TEST_F(TaskTest, TaskOfADestroyedComponentEndsQuietly) {
    bool reached = false, cleaned = false;
    auto* owner = world.CreateGameObject("o")->AddComponent<Owner>();
    owner->reachedEnd = &reached;
    owner->cleaned = &cleaned;
    Task<> t = owner->Run();
    // Ten frames are about 0.17 s of the 1 s delay, so Run is still suspended when its object is
    // destroyed. The 120 frames afterwards would be ample for the delay to run out.
    world.StepFrames(10, kDt);
    Object::Destroy(owner->gameObject());
    world.StepFrames(120, kDt);
    EXPECT_FALSE(reached);
    EXPECT_TRUE(cleaned);  // the frame was released, its locals destroyed
    EXPECT_TRUE(t.IsCanceled());
}

TEST_F(TaskTest, AwaiterOfACancelledTaskEndsToo) {
    auto* owner = world.CreateGameObject("o")->AddComponent<Owner>();
    bool after = false, cleaned = false;
    auto parent = [&]() -> Task<> {
        Flag f{&cleaned};
        // The parent is a plain lambda and belongs to no component. It ends because the task it
        // awaits is cancelled, and its frame is released without reaching the next line.
        co_await owner->Slow();
        after = true;
    };
    parent().Forget();
    world.Step(kDt);
    Object::Destroy(owner->gameObject());
    world.StepFrames(120, kDt);
    EXPECT_FALSE(after);
    EXPECT_TRUE(cleaned);
}

TEST(TaskShutdown, WorldReleasesSuspendedTasks) {
    bool cleaned = false;
    {
        // cleaned stays outside this block because Flag writes to it while the World is being
        // destroyed at the closing brace.
        World world;
        auto body = [&]() -> Task<> {
            Flag f{&cleaned};
            co_await WaitUntil([] { return false; });
        };
        body().Forget();
        world.Step(kDt);
    }
    EXPECT_TRUE(cleaned);
}

}  // namespace
