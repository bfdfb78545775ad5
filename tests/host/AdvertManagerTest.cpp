/*
 * Checks what the advert manager, the menu component and the window hooks send to the host, using
 * a recording host that keeps each call as a method name and one string. Requests go out at once,
 * while results come back as messages that the tests deliver with Answer. The recorded calls pile
 * up, so a test clears them before the step it wants to look at. Delays pass only when the test
 * steps the world.
 */
#include <functional>
#include <vector>

#include "HostFixture.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "host/ADEvent.h"
#include "host/AdScene.h"
#include "host/MyADManager.h"
#include "ui/WindowHooks.h"

using MyAd::MyADManager;
using Type = MyAd::MyADManager::MyAdType;
using Call = engine::RecordingHost::Call;

namespace {

// Making the bridge already calls the host, so those calls are cleared and each test begins with
// an empty record.
class AdvertTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        MakeBridge();
        host->calls.clear();
    }
};

// One table covers the named requests and the general ShowAD, whose optional argument list is
// turned into the single string the host takes. A number becomes its text (3 gives "3") and a
// missing argument becomes an empty string.
TEST_F(AdvertTest, EachRequestSendsItsMethodWithItsArgument) {
    struct Case {
        const char* name;
        std::function<void()> request;
        Call sent;
    } cases[] = {
        {"101", [] { MyADManager::Instance().ShowAd101(); }, {"ADShowNative", "101"}},
        {"103", [] { MyADManager::Instance().ShowAd103(); }, {"ADShowNative", "103"}},
        {"105", [] { MyADManager::Instance().ShowAd105(); }, {"ADShowNative", "105"}},
        {"105 test", [] { MyADManager::Instance().ShowAD105Test(); }, {"TestADShowNative", "105"}},
        {"106", [] { MyADManager::Instance().ShowAd106(); }, {"ADShowNative", "106"}},
        {"108", [] { MyADManager::Instance().ShowAd108(); }, {"ADShowNative", "108"}},
        {"interstitial",
         [] { MyADManager::Instance().ShowADInterstitialTest(); },
         {"TestADInterstitial", ""}},
        {"quit", [] { MyADManager::Instance().ShowQuit(); }, {"ADShowQuit", ""}},
        {"privacy", [] { MyADManager::Instance().ShowYszc(); }, {"YinSiZhengCe", ""}},
        {"logout", [] { MyADManager::Instance().ShowADLogout(); }, {"onLogout", ""}},
        {"more", [] { MyADManager::Instance().ShowAD(Type::MoreExciting); }, {"ADShowMoreExciting", ""}},
        {"alert",
         [] { MyADManager::Instance().ShowAD(Type::Alert, {std::string("x")}); },
         {"ADShowAlert", "x"}},
        {"alert number", [] { MyADManager::Instance().ShowAD(Type::Alert, {3}); }, {"ADShowAlert", "3"}},
        {"alert bare", [] { MyADManager::Instance().ShowAD(Type::Alert); }, {"ADShowAlert", ""}},
        {"native one element",
         [] { MyADManager::Instance().ShowAD(Type::ADShowNative, {std::string("103")}); },
         {"ADShowNative", "103"}},
        {"native bare", [] { MyADManager::Instance().ShowAD(Type::ADShowNative); }, {"ADShowNative", ""}},
        {"video",
         [] {
             // The second argument asks for the test variant, which puts "Test" before the method
             // name.
             MyADManager::Instance().ShowAD(Type::ADShowVideo, {std::string("R"), true});
         },
         {"TestADShowVideo", "R"}},
        {"video mistyped",
         [] {
             // Arguments of the wrong type are not converted here: the number is read as an empty
             // text and the string as no test flag, and the request is still sent.
             MyADManager::Instance().ShowAD(Type::ADShowVideo, {5, std::string("t")});
         },
         {"ADShowVideo", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->calls.clear();
        c.request();
        // Compares the whole record, so a request that sent a second call would fail too.
        EXPECT_EQ(host->calls, std::vector<Call>{c.sent});
    }
    MyADManager::Instance().ShowAD(static_cast<Type>(99));
    EXPECT_EQ(host->calls.size(), 1u);  // an unknown kind sends nothing (the last case's call stays)
}

TEST_F(AdvertTest, TheWindowsRequestsReachTheManagerAndTheRestartVideoCompletes) {
    WindowHooks::Request("ShowAD105Test");
    WindowHooks::Request("ShowAd101");
    WindowHooks::Request("NoSuchAdvert");
    // Just two calls for three requests: the unknown name reaches the log and not the host.
    EXPECT_EQ(host->calls, (std::vector<Call>{{"TestADShowNative", "105"}, {"ADShowNative", "101"}}));
    EXPECT_TRUE(Logged("no advert operation \"NoSuchAdvert\""));
    std::vector<bool> heard;
    // The caller hears nothing until the host answers; the "ok" delivered below then completes it
    // with true.
    WindowHooks::ShowVideoAd("RestartGameByAD", true, [&](bool ok) { heard.push_back(ok); });
    EXPECT_EQ(host->calls.back(), (Call{"TestADShowVideo", "RestartGameByAD"}));
    Answer("callMsg", "ok");
    EXPECT_EQ(heard, std::vector<bool>{true});
}

// Each draw sends one request or none, so the test counts the draws that left a call behind. The
// tolerance accepts 350 to 470 out of 1000.
TEST_F(AdvertTest, RandomAdvertAsksFor105OnAboutFourDrawsInTen) {
    int asked = 0;
    for (int i = 0; i < 1000; ++i) {
        host->calls.clear();
        MyADManager::Instance().ShowAdByRandom();
        asked += !host->calls.empty();
    }
    EXPECT_NEAR(asked, 410, 60);
}

TEST_F(AdvertTest, LogoutClearsTheSettingsAtOnceAndAsksForTheExitDialogAfterThreeSeconds) {
    engine::PlayerPrefs::SetString("Agree to the privacy policy", "Agreed");
    auto* ad = world.CreateGameObject("Menu")->AddComponent<MyAd::ADEvent>();
    // Adding the component may call the host as well, so the record is cleared to leave what
    // Logout sends.
    host->calls.clear();
    ad->Logout();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Agree to the privacy policy"));
    EXPECT_EQ(host->calls, (std::vector<Call>{{"ADShowTost", "数据已清除"}}));
    // 170 frames are about 2.83 s, still short of the three seconds, so the notice must be the one
    // call so far. The 20 frames after it bring the total to about 3.17 s.
    world.StepFrames(170);
    EXPECT_EQ(host->calls.size(), 1u);
    world.StepFrames(20);
    EXPECT_EQ(host->calls.back(), (Call{"ADShowQuit", ""}));
}

TEST_F(AdvertTest, TheMenuButtonsFollowTheChannelSwitches) {
    engine::GameObject* email = world.CreateGameObject("Email");
    engine::GameObject* more = world.CreateGameObject("More");
    auto* ad = world.CreateGameObject("Menu")->AddComponent<MyAd::ADEvent>();
    // The buttons are assigned after the component has sent its channel request but before the
    // answer arrives, which is when they are switched.
    ad->Email = email;
    ad->MoreGame = more;
    EXPECT_EQ(host->Methods(), std::vector<std::string>{"onChannelInfo"});
    // The two switches have opposite values, so mixing up the buttons would show.
    Answer("callChannel", R"({"moreGames":true,"showMail":false})");
    EXPECT_TRUE(more->activeSelf());
    EXPECT_FALSE(email->activeSelf());
}

TEST_F(AdvertTest, ASceneTheBuildLacksIsRefusedAndTheGameStays) {
    // Two scenes are listed, so neither the name "StartScene" nor the index 7 can be found. A
    // refused load returns false and logs the scene's name.
    world.buildScenes = {"MainMenu", "Ossery"};
    EXPECT_FALSE(MyAd::AdScene::Load("StartScene"));
    EXPECT_FALSE(MyAd::AdScene::Load(7));
    EXPECT_TRUE(Logged("场景不存在: StartScene"));
    auto* ad = world.CreateGameObject("Menu")->AddComponent<MyAd::ADEvent>();
    host->calls.clear();
    ad->PlayGame();
    EXPECT_TRUE(host->calls.empty());  // refused before its advert
}

}  // namespace
