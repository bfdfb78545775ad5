/*
 * Drives UI click sounds from a button's relay component to the audio manager and reads back what
 * was played. The tests never hand the relay a pointer to the manager, so a press has to find it
 * by itself, even on another object. Plays are read from AudioLog, a static record that each test
 * counting plays clears first, while LogCapture counts logged errors.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/AudioManager.h"
#include "foundation/AudioManagerHelp.h"
#include "foundation/FoundationTypes.h"

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterFoundationTypes(); }
    // The listener volume is static and outlives the world, so it goes back to 1 here or a muted
    // state would leak into the next test.
    void TearDown() override { engine::AudioListener::set_volume(1); }
    engine::World world;
    engine::LogCapture log;
};

TEST_F(AudioManagerTest, ButtonRelayPlaysTheClickOnTheInterfaceSource) {
    engine::GameObject* ui = world.CreateGameObject("UIAudio");
    auto* source = ui->AddComponent<engine::AudioSource>();
    auto* manager = ui->AddComponent<AudioManager>();
    manager->UIAudioSource = source;
    manager->CommonBtnClick = std::make_shared<engine::AudioClip>();
    manager->CommonBtnClick->name = "Click";

    auto* button = world.CreateGameObject("Button")->AddComponent<AudioManagerHelp>();
    engine::AudioLog::Clear();
    // The press by name must reach exactly one receiver; with the direct call below it accounts
    // for the two entries expected.
    EXPECT_EQ(button->gameObject()->SendMessage("PlayOneShotCommonBtnClick"), 1);
    button->PlayOneShotCommonBtnClick();
    // Both presses were heard: the click, once each, as one-shots on the interface source.
    const auto& played = engine::AudioLog::Entries();
    ASSERT_EQ(played.size(), 2u);
    for (const auto& e : played) {
        EXPECT_EQ(e.source, "UIAudio");
        EXPECT_EQ(e.clip, "Click");
        EXPECT_TRUE(e.oneShot);
        EXPECT_FLOAT_EQ(e.volume, 1);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AudioManagerTest, MissingManagerOrSourcePlaysNothing) {
    engine::AudioLog::Clear();
    auto* button = world.CreateGameObject("Button")->AddComponent<AudioManagerHelp>();
    // With no manager in the world the relay stays silent. The error count runs on through the
    // test, so the 1 expected later comes from the manager that has a clip but no source.
    button->PlayOneShotCommonBtnClick();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    auto* manager = world.CreateGameObject("UIAudio")->AddComponent<AudioManager>();
    manager->CommonBtnClick = std::make_shared<engine::AudioClip>();
    manager->PlayOneShotCommonBtnClick();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "a manager without its source is scene-data error";
    EXPECT_TRUE(engine::AudioLog::Entries().empty());
}

TEST_F(AudioManagerTest, MuteSetsTheListenerVolume) {
    auto* manager = world.CreateGameObject("UIAudio")->AddComponent<AudioManager>();
    manager->SetMute(true);
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    manager->SetMute(false);
    EXPECT_EQ(engine::AudioListener::volume(), 1);
}

}  // namespace
