#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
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

// Text from outside (script lines, file names, host messages) never reaches the terminal as control
// sequences, and stays readable where it is ordinary text.
TEST(LogTest, PrintableTextEscapesControlBytes) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain text 1.0", "plain text 1.0"},
        {"tab\tstays", "tab\tstays"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
        {"two\nlines\r", "two\\nlines\\r"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7F"},
        {"back\\slash", "back\\\\slash"},
        {"玩家存档 Ülle", "玩家存档 Ülle"},
        {"\xc2\x9b"
         "31m",
         "\\u{9B}31m"},                               // C1 CSI in UTF-8
        {"\xff\xfe bad", "\\xFF\\xFE bad"},           // not UTF-8
        {"\xe7\x8e", "\\xE7\\x8E"},                   // cut-off sequence
        {"\xc0\xaf", "\\xC0\\xAF"},                   // overlong '/'
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},          // a surrogate
        {"abc\u202Efdp.exe", "abc\\u{202E}fdp.exe"},  // right-to-left override
        {"\u2066x\u2069\u200F\u061C", "\\u{2066}x\\u{2069}\\u{200F}\\u{061C}"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintableText(c.in), c.out) << c.out;
}

// Outside text in a log line is cut to its cap between characters and tells its full size.
TEST(LogTest, PrintableExcerptCapsBetweenCharacters) {
    EXPECT_EQ(PrintableExcerpt("short"), "short");
    EXPECT_EQ(PrintableExcerpt(std::string(kMaxExcerptBytes, 'a')), std::string(kMaxExcerptBytes, 'a'));
    EXPECT_EQ(PrintableExcerpt(std::string(15u << 20, 'a')),
              std::string(kMaxExcerptBytes, 'a') + "... (15728640 bytes)");
    // "玩" is three bytes: a cap inside it keeps the whole characters before it.
    EXPECT_EQ(PrintableExcerpt("ab玩家", 4), "ab... (8 bytes)");
    EXPECT_EQ(PrintableExcerpt("\u202Eabc", 3), "\\u{202E}... (6 bytes)");
}

}  // namespace
