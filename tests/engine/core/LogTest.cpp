#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

TEST(LogTest, FormatsPositionalArgumentsVectorsAndObjects) {
    World world;
    GameObject* go = world.CreateGameObject("Orc");
    struct Case {
        std::string got, want;
    } cases[] = {
        {Log::Format("{0}[{1}] Awake", "ATimeManager", 1234), "ATimeManager[1234] Awake"},
        {Log::Format("{1}-{0}", 1, 2), "2-1"},
        {Log::Format("不存在当前ID配置:{0}", 7), "不存在当前ID配置:7"},
        {Log::Format("{0}", 0.5f), "0.5"},
        {Log::Format("{0}", 3.0f), "3"},
        {Log::Format("{0}", Vector3(1, 2.5f, -3)), "(1.00, 2.50, -3.00)"},
        {Log::Format("{0}", go), "Orc (GameObject)"},
        {Log::Format("{0}", static_cast<GameObject*>(nullptr)), "null"},
        // Without arguments the text stands as it is, braces included.
        {Log::Format("a {b}"), "a {b}"},
    };
    for (auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(LogTest, MalformedFormatIsReportedNotThrown) {
    std::string text = Log::Format("{0} {1}", 1);
    EXPECT_NE(text.find("format error"), std::string::npos);
}

TEST(LogTest, CaptureRecordsLevels) {
    LogCapture log;
    Log::Message("m");
    Log::Warning("w {0}", 1);
    Log::Error("e");
    ASSERT_EQ(log.entries().size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "w 1"));
}

}  // namespace
