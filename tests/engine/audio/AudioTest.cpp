/*
 * Checks audio playback without any sound device output, by reading the AudioLog and the playing
 * state of one AudioSource. Time moves only when a test steps the world, so clip lengths can be
 * checked with plain arithmetic.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
protected:
    // The log and the listener volume are static and shared by all tests, so they are reset both
    // before and after each one.
    void SetUp() override {
        RegisterAudioTypes();
        AudioLog::Clear();
        AudioListener::set_volume(1);
        go = world.CreateGameObject("Speaker");
        source = go->AddComponent<AudioSource>();
    }
    void TearDown() override {
        AudioLog::Clear();
        AudioListener::set_volume(1);
    }
    World world;
    GameObject* go = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> door = std::make_shared<AudioClip>("Door", 0.5f);
    std::shared_ptr<AudioClip> click = std::make_shared<AudioClip>("Click", 0.1f);
};

TEST_F(AudioTest, PlayLastsTheClipLengthUnlessLooping) {
    source->clip = door;
    // Moves the clock off zero, so the logged start time of 0.1 is known to be the world's time
    // and not a default.
    world.Step(0.1f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    world.StepFrames(4, 0.1f);  // 0.4 s in
    EXPECT_TRUE(source->isPlaying());
    // The fifth step of 0.1 s reaches the clip's length of 0.5 s, and playback ends.
    world.Step(0.1f);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    // Two seconds is four times the length of the clip, so only looping can keep it playing.
    world.StepFrames(20, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    // One entry for each Play call; the repeats of the loop add none.
    ASSERT_EQ(AudioLog::Entries().size(), 2u);
    EXPECT_NEAR(AudioLog::Entries()[0].time, 0.1, 1e-6);
    EXPECT_EQ(AudioLog::Entries()[0].source, "Speaker");
    EXPECT_EQ(AudioLog::Entries()[0].clip, "Door");
    EXPECT_FALSE(AudioLog::Entries()[0].oneShot);
}

TEST_F(AudioTest, OneShotsOverlapAndRecordTheirVolume) {
    source->set_volume(0.5f);
    AudioListener::set_volume(0.5f);
    source->PlayOneShot(click, 0.8f);
    source->PlayOneShot(door);
    EXPECT_TRUE(source->isPlaying());
    // After 0.3 s the 0.1 s click is over but the 0.5 s door is not. Three more steps make 0.6 s,
    // past both.
    world.StepFrames(3, 0.1f);
    EXPECT_TRUE(source->isPlaying());  // the door is still going
    world.StepFrames(3, 0.1f);
    EXPECT_FALSE(source->isPlaying());

    source->mute = true;
    source->PlayOneShot(click);
    const auto& log = AudioLog::Entries();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_TRUE(log[0].oneShot);
    // Source volume, one-shot scale and listener volume are multiplied: 0.5 * 0.8 * 0.5 = 0.2. The
    // next entry uses the default scale of 1, giving 0.25.
    EXPECT_FLOAT_EQ(log[0].volume, 0.5f * 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(log[1].volume, 0.25f);
    // A muted source still writes an entry, with volume 0.
    EXPECT_FLOAT_EQ(log[2].volume, 0.f);
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrWhileDisabled) {
    LogCapture capture;
    source->Play();  // no clip: silently nothing
    source->PlayOneShot(nullptr);
    source->clip = door;
    source->set_enabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->set_enabled(true);
    go->SetActive(false);
    source->PlayOneShot(click);
    EXPECT_TRUE(AudioLog::Entries().empty());
    // The warnings come from the null one-shot, Play on a disabled source and the one-shot on an
    // inactive object. Play without a clip adds none.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
}

TEST_F(AudioTest, VolumesAreClampedAndFieldsRoundTrip) {
    source->set_volume(3);
    EXPECT_FLOAT_EQ(source->volume(), 1.f);
    AudioListener::set_volume(-1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);

    nlohmann::json json = {{"clip", "Assets/AB/Audio/Door.wav"}, {"volume", 7}, {"loop", true}};
    JsonFieldReader reader(json);
    // Takes the place of real asset loading: it knows one path and returns the door clip for it,
    // so no file is needed.
    reader.assetResolver = [&](const nlohmann::json& j, const std::type_info&,
                               std::string&) -> std::shared_ptr<Asset> {
        return j == "Assets/AB/Audio/Door.wav" ? door : nullptr;
    };
    source->Fields(reader);
    EXPECT_TRUE(reader.errors.empty());
    EXPECT_EQ(source->clip, door);
    EXPECT_FLOAT_EQ(source->volume(), 1.f);  // clamped on load too
    EXPECT_TRUE(source->loop);

    EXPECT_NE(TypeRegistry::Instance().Create("AudioSource"), nullptr);
    EXPECT_NE(TypeRegistry::Instance().Create("AudioListener"), nullptr);
}

}  // namespace
