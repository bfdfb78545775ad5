#include <optional>
#include <vector>

#include "HostFixture.h"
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
    EXPECT_EQ(host->calls.size(), 1u);
}

TEST_F(BridgeTest, OutgoingCallsCarryOneStringAndTheTestPrefix) {
    MakeBridge();
    host->calls.clear();
    ClientIdeSystem::Control("ADInterstitial", true);
    ClientIdeSystem::Control("ADShowAlert", std::string("hi"));
    ClientIdeSystem::Control("ADShowNative", std::string("105"), false);
    ClientIdeSystem::Control("ADShowQuit");
    EXPECT_EQ(
        host->calls,
        (std::vector<engine::RecordingHost::Call>{
            {"TestADInterstitial", ""}, {"ADShowAlert", "hi"}, {"ADShowNative", "105"}, {"ADShowQuit", ""}}));
}

// One video request and the host's answers in every order: each callback runs exactly once.
TEST_F(BridgeTest, VideoAnswersInEveryOrderCompleteEachRequestOnce) {
    struct Case {
        const char* name;
        int requests;
        std::vector<std::pair<const char*, const char*>> answers;
        std::vector<bool> heard;  // results in request order
    } cases[] = {
        {"success", 1, {{"callMsg", "ok"}}, {true}},
        {"failure", 1, {{"callFail", "no fill"}}, {false}},
        {"empty success text keeps it pending", 1, {{"callMsg", ""}}, {}},
        {"duplicate answer", 1, {{"callMsg", "ok"}, {"callMsg", "ok"}}, {true}},
        {"answer then late failure", 1, {{"callMsg", "ok"}, {"callFail", "late"}}, {true}},
        {"two requests, two answers", 2, {{"callFail", "x"}, {"callMsg", "ok"}}, {false, true}},
        {"failure with nothing pending", 0, {{"callFail", "x"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MyAd::ClientIdeMessage* bridge = MakeBridge();
        std::vector<std::pair<int, bool>> heard;
        for (int i = 0; i < c.requests; ++i)
            ClientIdeSystem::Control("ADShowVideo", std::string("r"), true, [&heard, i](bool ok) {
                heard.push_back({i, ok});
            });
        for (const auto& [method, arg] : c.answers) Answer(method, arg);
        ASSERT_EQ(heard.size(), c.heard.size());
        for (size_t i = 0; i < heard.size(); ++i) {
            EXPECT_EQ(heard[i].first, static_cast<int>(i));
            EXPECT_EQ(heard[i].second, c.heard[i]);
        }
        engine::Object::DestroyImmediate(bridge->gameObject());
    }
}

TEST_F(BridgeTest, AnUnansweredVideoFailsAfterTheTimeOutAndALateAnswerIsIgnored) {
    MakeBridge();
    std::vector<bool> heard;
    ClientIdeSystem::Control("TestADShowVideo", std::string("r"), [&](bool ok) { heard.push_back(ok); });
    world.StepFrames(60);
    EXPECT_TRUE(heard.empty());
    world.StepFrames(ClientIdeSystem::kVideoTimeoutMs / 1000 * 60);
    EXPECT_EQ(heard, std::vector<bool>{false});
    Answer("callMsg", "ok");
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(BridgeTest, WithNoBridgeObjectAVideoCallerStillHearsAFailure) {
    std::vector<bool> heard;
    ClientIdeSystem::Control("ADShowVideo", std::string(""), [&](bool ok) { heard.push_back(ok); });
    EXPECT_EQ(host->Methods(), std::vector<std::string>{"ADShowVideo"});
    world.StepFrames(ClientIdeSystem::kVideoTimeoutMs / 1000 * 60 + 2);
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(BridgeTest, OnlyTheVideoNamesKeepACallback) {
    MyAd::ClientIdeMessage* bridge = MakeBridge();
    bool called = false;
    ClientIdeSystem::Control("ADShowNative", std::string("101"), [&](bool) { called = true; });
    EXPECT_TRUE(bridge->Action.empty());
    Answer("callMsg", "ok");
    EXPECT_FALSE(called);
}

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
    EXPECT_FALSE(bridge->ysclBtn);  // a missing key reads as its default
}

// A bad message keeps every old switch, logs one line and still answers the waiting request.
TEST_F(BridgeTest, AMalformedChannelMessageKeepsTheOldSwitchesAndAnswersWithDefaults) {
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
        Answer("callChannel", R"({"channelName":"huawei","ysclBtn":true,"mail":"m"})");
        std::optional<ChannelObj> heard;
        ClientIdeSystem::Control("onChannelInfo",
                                 ClientIdeSystem::ChannelCallback([&](ChannelObj c) { heard = c; }));
        const size_t before = log.entries().size();
        Answer("callChannel", text);
        EXPECT_EQ(bridge->initChannel, Channel::huawei);
        EXPECT_TRUE(bridge->ysclBtn);
        EXPECT_EQ(bridge->mail, "m");
        ASSERT_TRUE(heard.has_value());
        EXPECT_EQ(heard->initChannel, Channel::Null);
        EXPECT_FALSE(heard->ysclBtn);
        int errors = 0;
        for (size_t i = before; i < log.entries().size(); ++i)
            errors += log.entries()[i].level == engine::LogLevel::Error;
        EXPECT_EQ(errors, 1);
        engine::Object::DestroyImmediate(bridge->gameObject());
    }
}

TEST_F(BridgeTest, AnEmptyChannelMessageUsesTheDefaultsAndChangesNothing) {
    MyAd::ClientIdeMessage* bridge = MakeBridge();
    Answer("callChannel", R"({"channelName":"xiaomi"})");
    Answer("callChannel", "");
    EXPECT_EQ(bridge->initChannel, Channel::xiaomi);
    EXPECT_TRUE(Logged("使用默认参数"));
}

TEST_F(BridgeTest, MessagesToAMissingObjectOrMethodAreLoggedAndLoseNothing) {
    MakeBridge();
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
    bridge.Post("ClientIdeMessage", "callFail", "second", 0.5);
    bridge.Post("ClientIdeMessage", "callFail", "first", 0.25);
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
    struct Case {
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
        ASSERT_LT(before, log.entries().size());
        EXPECT_EQ(log.entries()[before].text, c.log);
    }
}

}  // namespace
