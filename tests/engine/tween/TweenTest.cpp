/*
 * Steps a World by fixed amounts and checks the values that tweens write through their setters. A
 * tween is built from a getter, a setter, an end value and a duration in seconds; the chained
 * calls give back a handle, which tests keep when they need to query or kill it. The getter
 * supplies the start value when the tween starts, and each step then moves it on by scaled or
 * unscaled time. The cases go through the easing curves, callbacks, early ends, delays, transforms
 * and tasks that wait for a tween.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

// Eased progress, where 0 is the start and 1 the end, at a quarter, half and three quarters of the
// duration. InQuad is t squared, so 0.25 gives 0.0625.
struct EaseCase {
    Ease ease;
    float at25, at50, at75;
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, ValuesAtQuarterSteps) {
    const EaseCase c = GetParam();
    World world;
    float v = 100;
    // From 100 to 200: the start value is read when the tween starts, not assumed to be 0.
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 200.f, 1.f)->SetEase(c.ease);
    const float expected[] = {c.at25, c.at50, c.at75, 1.f};
    for (float e : expected) {
        world.Step(0.25f);
        // Progress e maps to 100 + 100 * e: InQuad must read 106.25 after the first step. The
        // fourth value, 1, is the same for every curve and is added by the test.
        EXPECT_NEAR(v, 100 + 100 * e, 1e-3) << "at " << world.time().time;
    }
    // The handle was dropped right after creation, so this shows that a tween runs without one and
    // leaves the system when it ends.
    EXPECT_EQ(world.System<TweenSystem>().activeCount(), 0u);
}

// The out curves mirror the in curves, out(t) = 1 - in(1 - t): OutCubic at 0.25 is 1 - 0.75 cubed
// = 0.578125. The in-out curves all pass through 0.5 at half time.
INSTANTIATE_TEST_SUITE_P(Easing, EaseTable,
                         ::testing::Values(EaseCase{Ease::Linear, .25f, .5f, .75f},
                                           EaseCase{Ease::InQuad, .0625f, .25f, .5625f},
                                           EaseCase{Ease::OutQuad, .4375f, .75f, .9375f},
                                           EaseCase{Ease::InOutQuad, .125f, .5f, .875f},
                                           EaseCase{Ease::InCubic, .015625f, .125f, .421875f},
                                           EaseCase{Ease::OutCubic, .578125f, .875f, .984375f},
                                           EaseCase{Ease::InOutCubic, .0625f, .5f, .9375f},
                                           EaseCase{Ease::InQuint, .0009765625f, .03125f, .2373046875f},
                                           EaseCase{Ease::OutQuint, .7626953125f, .96875f, .9990234375f},
                                           EaseCase{Ease::InOutQuint, .015625f, .5f, .984375f},
                                           EaseCase{Ease::InSine, .0761205f, .2928932f, .6173166f},
                                           EaseCase{Ease::OutSine, .3826834f, .7071068f, .9238795f},
                                           EaseCase{Ease::InOutSine, .1464466f, .5f, .8535534f}));

TEST(Tween, DefaultEaseIsOutQuad) {
    World world;
    float v = 0;
    auto t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f);
    EXPECT_EQ(t->ease(), Ease::OutQuad);
    // A quarter of the duration, where OutQuad gives 1 - 0.75 squared = 0.4375; a linear tween
    // would give 0.25.
    world.Step(0.5f * 0.5f);
    EXPECT_NEAR(v, 0.4375f, 1e-4);
}

TEST(Tween, CompletionRunsOnceAtTheEndWithTheEndValue) {
    World world;
    float v = 0;
    int updates = 0, completes = 0;
    float valueAtComplete = -1;
    auto t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 3.f, 0.125f)
                 ->SetEase(Ease::Linear)
                 ->OnUpdate([&] { ++updates; })
                 ->OnComplete([&] {
                     ++completes;
                     // Reads v inside the callback to prove that the setter has received the end
                     // value before completion is announced.
                     valueAtComplete = v;
                 });
    // 0.125 s at 1/32 s a step is exactly four steps, with no rounding. The other four must add
    // neither an update nor a second completion.
    world.StepFrames(8, 1 / 32.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(valueAtComplete, 3.f);
    EXPECT_EQ(updates, 4);  // the last update carries the end value
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsActive());
}

TEST(Tween, KillStopsWhereItIsWithoutCompletion) {
    World world;
    float v = 0;
    bool completed = false;
    auto t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f)
                 ->SetEase(Ease::Linear)
                 ->OnComplete([&] { completed = true; });
    world.Step(0.25f);
    t->Kill();
    // Ten more steps are 2.5 s, well past the duration, so a tween that was still running would
    // reach 1 and complete.
    world.StepFrames(10, 0.25f);
    EXPECT_NEAR(v, 0.25f, 1e-5);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t->IsKilled());

    // Kill(true) jumps to the end and completes, even before the tween has started.
    float w = 5;
    auto u = Tween::To([&] { return w; }, [&](float x) { w = x; }, 9.f, 1.f)->SetDelay(3)->OnComplete([&] {
        completed = true;
    });
    // No step has run since the tween was built, so the 3 s delay is untouched; the setter and the
    // completion callback must both run inside this call.
    u->Kill(true);
    EXPECT_FLOAT_EQ(w, 9.f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(u->IsComplete());
}

TEST(Tween, KillFromItsOwnUpdateCallbackStopsIt) {
    World world;
    float v = 0;
    int updates = 0;
    TweenHandle t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f);
    // The callback takes a plain pointer, so the tween does not store a handle to itself. raw
    // stays valid because t is held until after the last step.
    t->OnUpdate([&, raw = t.get()] {
        if (++updates == 2) raw->Kill();
    });
    world.StepFrames(10, 0.05f);
    EXPECT_EQ(updates, 2);
}

TEST(Tween, DestroyingTheOwnerKillsTheTween) {
    World world;
    GameObject* go = world.CreateGameObject("Mover");
    bool completed = false;
    // No SetOwner call is needed here: a transform tween ends with the object whose transform it
    // moves.
    auto t = Tween::MoveX(go->transform(), 10.f, 1.f)->SetEase(Ease::Linear)->OnComplete([&] {
        completed = true;
    });
    world.Step(0.25f);
    EXPECT_NEAR(go->transform()->position().x, 2.5f, 1e-4);
    Object::Destroy(go);
    world.StepFrames(8, 0.25f);
    EXPECT_TRUE(t->IsKilled());
    EXPECT_FALSE(completed);

    // A plain value tween owned by a component dies with that component's object.
    GameObject* holder = world.CreateGameObject("Holder");
    float v = 0;
    auto u = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f)->SetOwner(holder->transform());
    world.Step(0.25f);
    Object::Destroy(holder);
    // Taken after Destroy and before the next step, so that any later write by the tween would
    // show as a difference.
    const float before = v;
    world.StepFrames(8, 0.25f);
    EXPECT_FLOAT_EQ(v, before);
    EXPECT_TRUE(u->IsKilled());

    // A tween on a null transform is dead from the start.
    EXPECT_TRUE(Tween::Move(nullptr, Vector3::one(), 1.f)->IsKilled());
}

TEST(Tween, UnscaledTweenRunsAtTimeScaleZero) {
    World world;
    Time::set_timeScale(0);
    float scaled = 0, unscaled = 0;
    Tween::To([&] { return scaled; }, [&](float x) { scaled = x; }, 1.f, 0.5f)->SetEase(Ease::Linear);
    Tween::To([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1.f, 0.5f)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true);
    // 15 frames at 1/60 s are 0.25 s, half of the 0.5 s duration. The scaled tween gets no time at
    // all.
    world.StepFrames(15, 1 / 60.f);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4);
    world.StepFrames(15, 1 / 60.f);
    EXPECT_FLOAT_EQ(unscaled, 1.f);

    // Scaled time at half speed takes twice as long.
    Time::set_timeScale(0.5f);
    // 30 frames are 0.5 s, of which 0.25 s count at half speed. That is half of the scaled tween's
    // duration, which had not moved before.
    world.StepFrames(30, 1 / 60.f);
    EXPECT_NEAR(scaled, 0.5f, 1e-4);
}

TEST(Tween, DelayReadsTheStartValueWhenItStarts) {
    World world;
    float v = 0;
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    world.Step(0.25f);
    v = 2;  // changed during the delay: the tween starts from here
    world.Step(0.25f);
    // The delay has just run out, so the tween is at its start and v must still hold the 2 written
    // from outside.
    EXPECT_FLOAT_EQ(v, 2.f);
    world.Step(0.25f);
    EXPECT_NEAR(v, 2 + 8 * 0.25f, 1e-4);
    // Overflow past the delay counts: 0.3 + 0.3 with a 0.5 delay is 0.1 into the tween.
    float w = 0;
    Tween::To([&] { return w; }, [&](float x) { w = x; }, 1.f, 1.f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    world.Step(0.3f);
    world.Step(0.3f);
    EXPECT_NEAR(w, 0.1f, 1e-4);
}

TEST(Tween, TransformTweensPositionAxesAndRotation) {
    World world;
    GameObject* parent = world.CreateGameObject("Parent");
    parent->transform()->set_position({10, 0, 0});
    GameObject* child = world.CreateGameObject("Child", parent->transform());
    child->transform()->set_localPosition({1, 2, 3});

    Tween::LocalMoveZ(child->transform(), 7.f, 1.f)->SetEase(Ease::Linear);
    Tween::Move(parent->transform(), {20, 0, 0}, 1.f)->SetEase(Ease::Linear);
    world.Step(0.25f);
    // After a quarter, local z has gone from 3 to 4 of the way to 7, and the parent's x from 10 to
    // 12.5. Each tween writes its own axis or object and leaves the child's local x and y alone.
    EXPECT_EQ(child->transform()->localPosition(), Vector3(1, 2, 4));
    EXPECT_EQ(parent->transform()->position(), Vector3(12.5f, 0, 0));
    world.StepFrames(3, 0.25f);
    // Both tweens have ended: the parent's x of 20 plus the child's local x of 1 gives 21.
    EXPECT_EQ(child->transform()->position(), Vector3(21, 2, 7));

    // Rotation goes the short way: from 350 to 10 degrees is 20 degrees through 0.
    GameObject* spinner = world.CreateGameObject("Spinner");
    spinner->transform()->set_eulerAngles({0, 350, 0});
    Tween::Rotate(spinner->transform(), Vector3(0, 10, 0), 1.f)->SetEase(Ease::Linear);
    // Halfway along the 20 degrees is 0, the identity; the long way round would be at 180 degrees
    // here.
    world.StepFrames(2, 0.25f);
    EXPECT_NEAR(Quaternion::Angle(spinner->transform()->rotation(), Quaternion::identity()), 0.f, 0.05f);
    world.StepFrames(2, 0.25f);
    EXPECT_NEAR(spinner->transform()->eulerAngles().y, 10.f, 0.01f);

    spinner->transform()->SetParent(parent->transform());
    parent->transform()->set_eulerAngles({0, 90, 0});
    Tween::LocalRotate(spinner->transform(), Vector3(0, 0, 30), 0.5f);
    // 0.75 s goes beyond the 0.5 s duration, so the rotation must stop at its target. The parent's
    // 90 degree turn must not enter into the local value.
    world.StepFrames(3, 0.25f);
    EXPECT_EQ(spinner->transform()->localRotation(), Quaternion::Euler(0, 0, 30));
}

// Records the frame in which the wait ended. The coroutine keeps its own copy of the handle but
// only a reference to resumedAt, which must outlive it.
Task<> AwaitTween(TweenHandle tween, int& resumedAt) {
    co_await tween->AwaitCompletion();
    resumedAt = Time::frameCount();
}

TEST(Tween, TaskAwaitsCompletionOrKill) {
    World world;
    float v = 0;
    auto done = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 0.1f);
    // Its setter does nothing, so the two tweens do not fight over v.
    auto killed = Tween::To([&] { return v; }, [&](float) {}, 1.f, 10.f);
    int doneAt = -1, killedAt = -1;
    AwaitTween(done, doneAt).Forget();
    AwaitTween(killed, killedAt).Forget();
    world.StepFrames(3, 0.05f);  // the tween ends in frame 2; the task sees it the frame after
    EXPECT_EQ(doneAt, 3);
    EXPECT_EQ(killedAt, -1);
    // Killed between frames 3 and 4, so the waiting task resumes in frame 4; a kill ends the wait
    // just as completion does.
    killed->Kill();
    world.Step(0.05f);
    EXPECT_EQ(killedAt, 4);
}

}  // namespace
