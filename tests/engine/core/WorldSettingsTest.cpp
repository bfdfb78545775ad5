#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

TEST(WorldSettingsTest, CallsWithoutAWorldFailLoudly) {
    ASSERT_EQ(World::Current(), nullptr);
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"the clock", [] { (void)Time::deltaTime(); }},
        {"making an object", [] { GameObject::Create("Orphan"); }},
        {"a lookup", [] { (void)GameObject::Find("Anything"); }},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_THROW(c.call(), NoWorldError) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "No world exists")) << c.what;
        EXPECT_EQ(World::Current(), nullptr) << c.what << ": no world was made to stand in";
    }
}

TEST(WorldSettingsTest, TheSeedIsTakenAtCreation) {
    Random::InitState(99);
    const int expected = Random::Range(0, 1 << 30);
    Random::InitState(5);
    WorldSettings settings;
    settings.seed = 99;
    World world(settings);
    EXPECT_EQ(Random::Range(0, 1 << 30), expected);
}

TEST(WorldSettingsTest, FoldersAndProjectValuesApplyAndEmptyFoldersKeepTheCurrentOnes) {
    Application::set_persistentDataPath("/kept/data");
    Application::set_contentPath("/kept/content");
    Application::set_streamingAssetsPath("/kept/assets");
    WorldSettings settings;
    settings.contentPath = "/given/content";
    settings.buildScenes = {"Menu", "Level"};
    settings.fixedDeltaTime = 0.01f;
    int built = 0;
    settings.sceneBuilder = [&built](World&, Scene&) { return ++built > 0; };
    World world(settings);
    EXPECT_EQ(Application::contentPath(), "/given/content");
    EXPECT_EQ(Application::persistentDataPath(), "/kept/data");
    EXPECT_EQ(Application::streamingAssetsPath(), "/kept/assets");
    EXPECT_EQ(world.BuildIndexOf("Level"), 1);
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime, 0.01f);
    EXPECT_TRUE(world.LoadSceneNow("Menu"));
    EXPECT_EQ(built, 1);
}

TEST(WorldSettingsTest, ProcessStateResetsOnceTheLastWorldIsGone) {
    static int resets = 0;
    ProcessState::OnReset("WorldSettingsTest.counter", [] { ++resets; });
    ProcessState::OnReset("WorldSettingsTest.counter", [] { resets += 100; });  // the first entry stays
    resets = 0;
    {
        World outer;
        { World inner; }
        EXPECT_EQ(resets, 0);
    }
    EXPECT_EQ(resets, 1);
}

}  // namespace
