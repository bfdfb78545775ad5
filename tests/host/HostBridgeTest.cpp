/*
 * Tests the bridge between the game and its host in both directions. Outgoing calls go through
 * ClientIdeSystem::Control, which sends a method name with one string and may leave a callback
 * with the bridge object. Answers arrive as messages to that object's methods, update its switches
 * and complete a waiting callback. There should be one bridge at a time, so tests that loop over
 * cases destroy theirs before making the next. The rest covers bad or oversized host texts,
 * delayed messages and the older advert calls.
 */
#include <optional>
#include <vector>

#include "HostFixture.h"
#include "engine/core/PrintableText.h"
#include "host/AdvertisingSystem.h"
#include "host/ClientIdeSystem.h"

using MyAd::Channel;
using MyAd::ChannelObj;
using MyAd::ClientIdeSystem;
using MyAd::Platform;

namespace {

using BridgeTest = HostFixture;

TEST_F(BridgeTest, StartResetsTheSwitchesAndSendsReadyOnce) {
    MyAd::ClientIdeMessage* bridge = MakeBridge();
    EXPECT_EQ(host->calls, (std::vector<engine::RecordingHost::Call>{{"onReady", ""}}));
    EXPECT_EQ(bridge->initChannel, Channel::Null);
    EXPECT_EQ(bridge->mail, "");
    // A second bridge in a later scene destroys itself without calling the host.
    world.CreateGameObject("ClientIdeMessage")->AddComponent<MyAd::ClientIdeMessage>();
    // The count stays at the first bridge's single call, which shows that the second one never
    // announced itself.
    EXPECT_EQ(host->calls.size(), 1u);
}

TEST_F(BridgeTest, OutgoingCallsCarryOneStringAndTheTestPrefix) {
    MakeBridge();
    host->calls.clear();
    // A lone bool is the test flag: the name gets the "Test" prefix and the argument stays empty.
    ClientIdeSystem::Control("ADInterstitial", true);
    // The text is wrapped in std::string on purpose. A bare literal is a pointer, which C++ would
    // rather convert to bool, so it could be taken for the test flag.
    ClientIdeSystem::Control("ADShowAlert", std::string("hi"));
    ClientIdeSystem::Control("ADShowNative", std::string("105"), false);
    ClientIdeSystem::Control("ADShowQuit");
    EXPECT_EQ(
        host->calls,
        (std::vector<engine::RecordingHost::Call>{
            {"TestADInterstitial", ""}, {"ADShowAlert", "hi"}, {"ADShowNative", "105"}, {"ADShowQuit", ""}}));
}

// Video requests and the host's answers in every order: the bridge keeps one callback, which a new
// request replaces, and each answer completes it at most once.
TEST_F(BridgeTest, VideoAnswersInEveryOrderCompleteTheKeptRequestOnce) {
    // Each row gives the number of requests made first, the answers that follow and what the
    // callers must hear. With two requests and then a failure and a success, only request 1 hears
    // anything, namely false: request 0 was replaced, and the success finds nobody waiting.
    struct Case {
        const char* name;
        int requests;
        std::vector<std::pair<const char*, const char*>> answers;
        std::vector<std::pair<int, bool>> heard;  // (request, result) in the order heard
    } cases[] = {
        {"success", 1, {{"callMsg", "ok"}}, {{0, true}}},
        {"failure", 1, {{"callFail", "no fill"}}, {{0, false}}},
        {"empty success text keeps it pending", 1, {{"callMsg", ""}}, {}},
        {"duplicate answer", 1, {{"callMsg", "ok"}, {"callMsg", "ok"}}, {{0, true}}},
        {"answer then late failure", 1, {{"callMsg", "ok"}, {"callFail", "late"}}, {{0, true}}},
        {"a second request replaces the first", 2, {{"callFail", "x"}, {"callMsg", "ok"}}, {{1, false}}},
        {"failure with nothing pending", 0, {{"callFail", "x"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MyAd::ClientIdeMessage* bridge = MakeBridge();
        std::vector<std::pair<int, bool>> heard;
        for (int i = 0; i < c.requests; ++i)
            ClientIdeSystem::Control("ADShowVideo", std::string("r"), true, [&heard, i](bool ok) {
                // The request number is captured by value because the loop has ended by the time
                // the callback runs.
                heard.push_back({i, ok});
            });
        for (const auto& [method, arg] : c.answers) Answer(method, arg);
        EXPECT_EQ(heard, c.heard);
        // Destroyed at once, so that the next case's bridge is not taken for a second one and no
        // callback carries over.
        engine::Object::DestroyImmediate(bridge->gameObject());
    }
}

// A player may watch an advert for minutes: the request waits for the host's own answer.
TEST_F(BridgeTest, AVideoWaitsForTheHostsAnswerHoweverLongTheAdvertPlays) {
    MyAd::ClientIdeMessage* bridge = MakeBridge();
    std::vector<bool> heard;
    ClientIdeSystem::Control("TestADShowVideo", std::string("r"), [&](bool ok) { heard.push_back(ok); });
    // 18000 frames, or five minutes at 60 frames a second, pass without an answer. The callback
    // must still be kept, not completed with a failure.
    world.StepFrames(5 * 60 * 60);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(bridge->Action);
    Answer("callMsg", "ok");
    EXPECT_EQ(heard, std::vector<bool>{true});
}

// Without a bridge there is no object to receive an answer, so the caller is told false after a
// timeout. The call itself still reaches the host.
TEST_F(BridgeTest, WithNoBridgeObjectAVideoCallerStillHearsAFailure) {
    std::vector<bool> heard;
    ClientIdeSystem::Control("ADShowVideo", std::string(""), [&](bool ok) { heard.push_back(ok); });
    EXPECT_EQ(host->Methods(), std::vector<std::string>{"ADShowVideo"});
    // Turns the timeout from milliseconds into frames at 60 a second and adds two to get past the
    // limit: 5000 ms would give 302 frames.
    world.StepFrames(ClientIdeSystem::kVideoTimeoutMs / 1000 * 60 + 2);
    EXPECT_EQ(heard, std::vector<bool>{false});
}

// A callback passed with another method name is dropped when the call is made, so a later success
// message has nothing to complete.
TEST_F(BridgeTest, OnlyTheVideoNamesKeepACallback) {
    MyAd::ClientIdeMessage* bridge = MakeBridge();
    bool called = false;
    ClientIdeSystem::Control("ADShowNative", std::string("101"), [&](bool) { called = true; });
    EXPECT_FALSE(bridge->Action);
    Answer("callMsg", "ok");
    EXPECT_FALSE(called);
}

// Channel requests queue up, unlike video requests, where a new one replaces the old. The first
// answer goes to request 1 and the second to request 2; the third finds no request but still sets
// the switches.
TEST_F(BridgeTest, ChannelRequestsAreAnsweredInOrderAndAThirdAnswerOnlyUpdates) {
    MyAd::ClientIdeMessage* bridge = MakeBridge();
    std::vector<std::pair<int, Channel>> heard;
    ClientIdeSystem::Control("onChannelInfo", ClientIdeSystem::ChannelCallback([&](ChannelObj c) {
                                 heard.push_back({1, c.initChannel});
                             }));
    ClientIdeSystem::Control("onChannelInfo", ClientIdeSystem::ChannelCallback([&](ChannelObj c) {
                                 heard.push_back({2, c.initChannel});
                             }));
    Answer("callChannel", R"({"channelName":"vivo"})");
    Answer("callChannel", R"({"channelName":"oppo","ysclBtn":true})");
    Answer("callChannel", R"({"channelName":"wx","mail":"a@b","platform":"Pc","showLogout":true})");
    EXPECT_EQ(heard, (std::vector<std::pair<int, Channel>>{{1, Channel::vivo}, {2, Channel::oppo}}));
    EXPECT_EQ(bridge->initChannel, Channel::wx);
    EXPECT_EQ(bridge->mail, "a@b");
    EXPECT_EQ(bridge->platform, Platform::Pc);
    EXPECT_TRUE(bridge->showLogout);
    // The second answer had set this switch to true, so each message replaces all the switches and
    // is not merged into the old ones.
    EXPECT_FALSE(bridge->ysclBtn);  // a missing key reads as its default
}

// A bad message keeps every old switch, logs one line and still answers the waiting request, with
// the switches the bridge keeps.
TEST_F(BridgeTest, AMalformedChannelMessageKeepsTheOldSwitchesAndAnswersWithThem) {
    // The rows range from text that is no JSON or no object to unknown names and values of the
    // wrong type. Several also carry a valid "ysclBtn":false, which must not be applied: a message
    // counts as a whole or not at all.
    const char* bad[] = {
        "not json",
        "[1,2]",
        R"({"channelName":"nowhere","ysclBtn":false})",
        R"({"ysclBtn":false,"platform":"Mars"})",
        R"({"ysclBtn":"yes"})",
        R"({"mail":42})",
        R"({"ysclBtn":false,"channelName":7})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        MyAd::ClientIdeMessage* bridge = MakeBridge();
        // Gives the switches values other than their defaults, so that a reset to the defaults
        // would be noticed as well.
        Answer("callChannel", R"({"channelName":"huawei","ysclBtn":true,"mail":"m"})");
        // Stays empty until the callback runs, which tells a missing answer from one that carries
        // default switches.
        std::optional<ChannelObj> heard;
        ClientIdeSystem::Control("onChannelInfo",
                                 ClientIdeSystem::ChannelCallback([&](ChannelObj c) { heard = c; }));
        // Marks the end of the log before the bad message, so the loop below counts the errors
        // this message caused and no earlier ones.
        const size_t before = log.entries().size();
        Answer("callChannel", text);
        EXPECT_EQ(bridge->initChannel, Channel::huawei);
        EXPECT_TRUE(bridge->ysclBtn);
        EXPECT_EQ(bridge->mail, "m");
        ASSERT_TRUE(heard.has_value());
        EXPECT_EQ(heard->initChannel, Channel::huawei);
        EXPECT_TRUE(heard->ysclBtn);
        EXPECT_EQ(heard->mail, "m");
        int errors = 0;
        for (size_t i = before; i < log.entries().size(); ++i)
            errors += log.entries()[i].level == engine::LogLevel::Error;
        EXPECT_EQ(errors, 1);
        engine::Object::DestroyImmediate(bridge->gameObject());
    }
}

// Host texts reach the log capped and printable, whichever line carries them.
TEST_F(BridgeTest, HostTextsInLogLinesAreCappedAndPrintable) {
    MakeBridge();
    // 15 << 20 is 15728640 bytes, the size that the log line must state in place of the full text.
    const std::string huge(15u << 20, 'x');
    const std::string reversed = "ok\u202Egnp.exe";
    struct Case {
        const char* name;
        std::string method, arg;
        std::string mentions;  // in the line that carries the text
    } cases[] = {
        {"failure text", "callFail", huge, "(15728640 bytes)"},
        {"unknown channel name", "callChannel", R"({"channelName":")" + huge + "\"}", "bytes)"},
        {"right-to-left override", "callFail", reversed, "ok\\u{202E}gnp.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        Answer(c.method, c.arg);
        bool found = false;
        for (const auto& e : log.entries()) {
            // Allows two capped excerpts and 200 bytes for the words around them. The failure
            // message is cut to 100 bytes so that it cannot itself print megabytes.
            EXPECT_LE(e.text.size(), 2 * engine::kMaxExcerptBytes + 200) << e.text.substr(0, 100);
            EXPECT_EQ(e.text.find("\u202E"), std::string::npos);
            // One line with the expected mention is enough, while the two checks above apply to
            // every line.
            found = found || e.text.find(c.mentions) != std::string::npos;
        }
        EXPECT_TRUE(found) << log.Dump().substr(0, 3000);
    }
}

// Resource paths are split only for a waiting request, and only within their limits; a refused
// message leaves the request waiting for a good one.
TEST_F(BridgeTest, ResourcePathsAreReadOnlyForAWaitingRequestAndWithinTheirLimits) {
    MyAd::ClientIdeMessage* bridge = MakeBridge();
    // One byte over the length limit, and made of separators, so splitting it would yield a very
    // large number of paths.
    const std::string huge(MyAd::ClientIdeMessage::kMaxAbPathText + 1, ';');
    Answer("callAbPath", huge);
    EXPECT_FALSE(Logged("资源路径过长"));  // nobody waits: not even looked at
    std::vector<std::vector<std::string>> heard;
    ClientIdeSystem::Control("onAbPath", ClientIdeSystem::PathsCallback([&](std::vector<std::string> p) {
                                 heard.push_back(std::move(p));
                             }));
    Answer("callAbPath", huge);
    EXPECT_TRUE(Logged("资源路径过长"));
    // As many separators as paths allowed give one path too many, just as "a;b" has one separator
    // and two paths. This text is short enough to pass the length check, so the count check is the
    // one that refuses it.
    Answer("callAbPath", std::string(MyAd::ClientIdeMessage::kMaxAbPaths, ';'));
    EXPECT_TRUE(Logged("资源路径过多"));
    EXPECT_TRUE(heard.empty());
    // The refusals did not use up the request, so the good message below can still complete it;
    // only then is the callback gone.
    EXPECT_TRUE(bridge->ActionAb);
    Answer("callAbPath", "a;b");
    EXPECT_EQ(heard, (std::vector<std::vector<std::string>>{{"a", "b"}}));
    EXPECT_FALSE(bridge->ActionAb);
}

TEST_F(BridgeTest, AnEmptyChannelMessageUsesTheDefaultsAndChangesNothing) {
    MyAd::ClientIdeMessage* bridge = MakeBridge();
    Answer("callChannel", R"({"channelName":"xiaomi"})");
    // An empty text is not handled as malformed: it logs that defaults are used, yet the channel
    // set by the message before it stays.
    Answer("callChannel", "");
    EXPECT_EQ(bridge->initChannel, Channel::xiaomi);
    EXPECT_TRUE(Logged("使用默认参数"));
}

TEST_F(BridgeTest, MessagesToAMissingObjectOrMethodAreLoggedAndLoseNothing) {
    MakeBridge();
    // Deliver reports with its result whether the message reached a method. The valid message at
    // the end shows that the two failed ones did not disturb the bridge.
    auto& bridge = world.System<engine::HostBridge>();
    EXPECT_FALSE(bridge.Deliver("Nobody", "callMsg", "ok"));
    EXPECT_FALSE(bridge.Deliver("ClientIdeMessage", "noSuchMethod", "x"));
    EXPECT_TRUE(Logged("no object named \"Nobody\""));
    EXPECT_TRUE(Logged("has no method \"noSuchMethod\""));
    EXPECT_TRUE(bridge.Deliver("ClientIdeMessage", "callMsg", "ok"));
}

TEST_F(BridgeTest, PostedMessagesWaitForTheirDelayOnTheFrameLoop) {
    MakeBridge();
    auto& bridge = world.System<engine::HostBridge>();
    // Posted with the longer delay first, so the order of arrival must come from the delays and
    // not from the order of posting.
    bridge.Post("ClientIdeMessage", "callFail", "second", 0.5);
    bridge.Post("ClientIdeMessage", "callFail", "first", 0.25);
    // Time runs at 60 frames a second: after 10 frames (0.17 s) both messages wait, after 20 (0.33
    // s) the 0.25 s one has arrived, and after 32 (0.53 s) the 0.5 s one has too.
    world.StepFrames(10);
    EXPECT_EQ(bridge.pending(), 2u);
    world.StepFrames(10);
    EXPECT_TRUE(Logged("err：first"));
    EXPECT_FALSE(Logged("err：second"));
    world.StepFrames(12);
    EXPECT_TRUE(Logged("err：second"));
}

// The older advert calls: each logs its own text and calls its host method, only the award with an
// argument.
TEST_F(BridgeTest, OlderAdvertCallsLogTheirNameAndCallTheHost) {
    using MyAd::AdvertisingSystem;
    // The log text and the host method are separate columns because they can differ:
    // ADShowMoreExciting logs its own name but calls ADMoreExciting. The award row has braces in
    // its argument, which must come through unchanged in both.
    struct Case {
        // A plain function pointer is enough: the static functions fit as they are, and the
        // award's lambda captures nothing, so it converts to one.
        void (*call)();
        const char* log;
        engine::RecordingHost::Call sent;
    } cases[] = {
        {AdvertisingSystem::ADShowTable, "ADShowTable", {"ADShowTable", "", false}},
        {AdvertisingSystem::ADShowSceneNative, "ADShowSceneNative", {"ADShowSceneNative", "", false}},
        {AdvertisingSystem::ADShowNative, "ADShowNative", {"ADShowNative", "", false}},
        {AdvertisingSystem::ADShowPop, "ADShowPop", {"ADShowPop", "", false}},
        {AdvertisingSystem::ADShowQuit, "ADShowQuit", {"ADShowQuit", "", false}},
        {AdvertisingSystem::ADShowMoreExciting, "ADShowMoreExciting", {"ADMoreExciting", "", false}},
        {AdvertisingSystem::ADShowMobileType, "ADShowMobileType", {"ADShowMobileType", "", false}},
        {[] { AdvertisingSystem::ADShowAward("gold{0}"); },
         "ADShowAward:gold{0}",
         {"ADShowAward", "gold{0}"}},
        {AdvertisingSystem::ADYinSiZhengCe, "ADYinSiZhengCe", {"ADYinSiZhengCe", "", false}},
        {AdvertisingSystem::ADLogout, "ADLogout", {"ADLogout", "", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        host->calls.clear();
        const size_t before = log.entries().size();
        c.call();
        EXPECT_EQ(host->calls, std::vector<engine::RecordingHost::Call>{c.sent});
        // The call must have added a line before that line is read by index; the first one added
        // is the one compared.
        ASSERT_LT(before, log.entries().size());
        EXPECT_EQ(log.entries()[before].text, c.log);
    }
}

}  // namespace
