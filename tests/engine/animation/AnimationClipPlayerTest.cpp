/*
 * Drives an Animation component through a stepped world and follows one object from its automatic
 * start, past the end of a clip that plays once, to a looping clip, a refused Play and a Stop.
 */
#include <gtest/gtest.h>

#include "AnimationTestUtil.h"
#include "engine/animation/Animation.h"

using engine::Animation;
using engine::AnimationClip;
using engine::AnimationEvent;

namespace animtest {
namespace {

// A power of two, so the summed steps are exact: 16 of them make precisely 0.5 s.
constexpr float kStep = 1.0f / 32.0f;

TEST(AnimationClipPlayer, PlaysByNameFiresEventsAndStopsAtTheEnd) {
    RegisterTestTypes();
    engine::LogCapture log;
    engine::World world;
    auto open = std::make_shared<AnimationClip>("Open", 0.5f);
    open->AddEvent(AnimationEvent{0.25f, "Midway", 0, 0, ""});
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    engine::GameObject* door = world.CreateGameObject("Door");
    auto* recorder = door->AddComponent<EventRecorder>();
    auto* player = door->AddComponent<Animation>();
    player->clip = open;
    player->clips = {open, idle};

    world.Step(kStep);  // plays the default clip by itself
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->IsPlaying("Open"));
    // With the step above this makes 16, the full 0.5 s of Open, and passes the event at 0.25 s
    // once.
    for (int i = 0; i < 15; ++i) world.Step(kStep);
    EXPECT_EQ(recorder->Count("Midway"), 1);
    EXPECT_FALSE(player->isPlaying());

    EXPECT_TRUE(player->Play("Idle"));
    // 64 steps are 2 s, twice the length of Idle, so it is still playing only because it loops.
    for (int i = 0; i < 64; ++i) world.Step(kStep);
    EXPECT_TRUE(player->IsPlaying("Idle"));
    EXPECT_FALSE(player->IsPlaying("Open"));
    EXPECT_EQ(player->GetClipCount(), 2);
    EXPECT_EQ(player->GetClip("Idle"), idle);

    EXPECT_FALSE(player->Play("Close"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no clip named 'Close'"));
    EXPECT_TRUE(player->IsPlaying("Idle"));
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
}  // namespace animtest
