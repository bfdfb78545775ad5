/*
 * Drives the game's own windows and checks what they do outside themselves: stop and resume time,
 * load scenes, store settings, ask for adverts and feed the look axes. Buttons are pressed by
 * calling the window's method, and Step then carries the world past the delay that follows. The
 * fixture swaps scene building for a recorder, so a finished load shows up as a name in `loaded`.
 * Time scale, volume, localisation and the advert hooks are global and have to be put back after
 * use.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Toggle.h"
#include "player/DragMouseByImage.h"
#include "ui/UILoading.h"
#include "ui/UIPause.h"
#include "ui/UIPlayerMain.h"
#include "ui/UISetting.h"
#include "ui/UISettlement.h"
#include "ui/UIStart.h"
#include "ui/WindowHooks.h"

using engine::Time;

namespace {

// Makes the loading, pause and start templates that several tests share. Tests that need other
// windows make those templates themselves.
class WindowsTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        world.buildScenes = {"MainMenu", "Ossery"};
        // No content is built for a scene; its name is kept, in order of loading.
        world.sceneBuilder = [this](engine::World&, engine::Scene& scene) {
            loaded.push_back(scene.name());
            return true;
        };
        MakeTemplate<UILoading>("UILoading", [this](UILoading* w) {
            engine::GameObject* bar = Stretched("Progress", w->gameObject());
            w->progressSlider = bar->AddComponent<engine::Slider>();
        });
        MakeTemplate<UIPause>("UIPause");
        MakeTemplate<UIStart>("UIStart");
    }
    void TearDown() override {
        // Some tests end with time stopped, and the scale is global, so the next test would begin
        // with it at 0.
        Time::set_timeScale(1);
        UIFixture::TearDown();
    }
    std::vector<std::string> loaded;
};

TEST_F(WindowsTest, StartButtonLoadsTheLevelAfterTheDelay) {
    UIManager& m = UIManager::Instance();
    UIStart* start = m.Show<UIStart>().Result();
    start->StartBtnClick();
    // The manager hands back the script found by type index, so the cast is needed to reach the
    // loading window's own fields.
    UILoading* loading = dynamic_cast<UILoading*>(m.GetScriptFromUI(typeid(UILoading)));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->NextSceneName, "Ossery");
    // 48 steps end just short of the delay and the five below end just past it, so the load must
    // fall between 0.96 s and 1.06 s.
    Step(0.96f);
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(loading->isLoading);
    Step(0.1f);
    EXPECT_EQ(loaded, std::vector<std::string>{"Ossery"});
}

TEST_F(WindowsTest, LoadingWithoutAModeLoadsASingleSceneWithOneWarning) {
    engine::LogCapture log;
    UIManager& m = UIManager::Instance();
    // The string is wrapped because arguments travel as std::any, where a bare literal would be a
    // const char* and not a std::string.
    m.Show<UILoading>(std::string("MainMenu"), 7);  // a mode of the wrong type
    Step(1.1f);
    EXPECT_EQ(loaded, std::vector<std::string>{"MainMenu"});
    // The recorder sees names and not modes, so the load above shows that the wrong argument did
    // not stop it, and the count shows that it was reported once.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << log.Dump();
}

TEST_F(WindowsTest, PauseStopsTimeAfterHalfASecondUnlessLeftFirst) {
    UIManager& m = UIManager::Instance();
    struct Case {
        const char* name;
        float closeAfter;  // < 0: stays open
        float expectedScale;
    };
    // The first row waits 0.6 s, past the half second, and time stops. The second closes at 0.3 s
    // and waits another 0.6 s, so a stop still pending at 0.5 s would be caught.
    const Case cases[] = {{"StaysOpen", -1, 0}, {"ClosedWithin500ms", 0.3f, 1}};
    for (const Case& c : cases) {
        m.Show<UIPause>();
        if (c.closeAfter >= 0) {
            Step(c.closeAfter);
            m.Close(typeid(UIPause));
        }
        Step(0.6f);
        EXPECT_EQ(Time::timeScale(), c.expectedScale) << c.name;
        // In the second row the window is closed already, and this second close must change
        // nothing.
        m.Close(typeid(UIPause));
        EXPECT_EQ(Time::timeScale(), 1) << c.name << ": hiding resumes";
    }
    // Restart within the first 500 ms: time goes on, and the level loads after its delay.
    UIPause* pause = m.Show<UIPause>().Result();
    Step(0.2f);
    pause->RestartGameBtn();
    // Long enough to pass both the moment when the pause would have stopped time and the loading
    // delay.
    Step(1.2f);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Ossery"});
}

TEST_F(WindowsTest, SettingsShowAndStoreSensitivityAndSound) {
    MakeTemplate<UISetting>("UISetting", [this](UISetting* w) {
        engine::GameObject* s = Stretched("Sensitivity", w->gameObject());
        w->SensitivitySlider = s->AddComponent<engine::Slider>();
        // The call is bound by object and method name. Without it, moving the slider below would
        // not reach the stored preference.
        s->GetComponent<engine::Slider>()->onValueChangedCalls.push_back({w->gameObject(), "SetSensitivity"});
        w->SoundSwitch = Stretched("Sound", w->gameObject())->AddComponent<engine::Toggle>();
    });
    UIManager& m = UIManager::Instance();
    struct Case {
        float volume;
        bool soundOn;
    };
    // Sound counts as on only close to full volume: 0.995 shows the switch on and 0.98 shows it
    // off, so the limit lies between them.
    for (Case c : {Case{0.995f, true}, Case{0.98f, false}}) {
        engine::AudioListener::set_volume(c.volume);
        UISetting* w = m.Show<UISetting>().Result();
        EXPECT_EQ(w->SoundSwitch->isOn, c.soundOn) << c.volume;
        // 0.5 is the value that the fixture's canvas stored at start-up.
        EXPECT_FLOAT_EQ(w->SensitivitySlider->value(), 0.5f);
        m.Close(typeid(UISetting));
    }
    // The volume is global, and the last row left it at 0.98.
    engine::AudioListener::set_volume(1);
    UISetting* w = m.Show<UISetting>().Result();
    w->SensitivitySlider->set_value(0.75f);  // as a drag would
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Sensitivity"), 0.75f);
    m.Close(typeid(UISetting));
    // The window is the same type shown anew, so 0.75 shows that the slider is filled from the
    // stored value on each show.
    EXPECT_FLOAT_EQ(m.Show<UISetting>().Result()->SensitivitySlider->value(), 0.75f);
    // Shown without arguments it leaves time alone.
    Time::set_timeScale(0);
    Step(2.5f);
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(WindowsTest, SettlementShowsTheLocalisedOutcomeAndHidingResumes) {
    // The table loader is global; it is reset here and again at the end so that no other test sees
    // this table.
    engine::Localization::Reset();
    auto table = std::make_shared<engine::StringTable>();
    table->entries["逃脱成功"] = {{"zh", "你逃出来了"}, {"en", "You escaped"}};
    // The lambda keeps its own shared pointer to the table and ignores the name it is asked for,
    // so every table name leads to this one.
    engine::Localization::SetTableLoader([table](const std::string&) { return table; });
    MakeTemplate<UISettlement>("UISettlement", [this](UISettlement* w) {
        engine::GameObject* label = Stretched("Content", w->gameObject());
        w->SettlementConetnt = label->AddComponent<engine::Text>();
        auto* binding = label->AddComponent<engine::LocalizedStringBinding>();
        binding->tableName = "UI";
        binding->target = w->SettlementConetnt;
        w->SettlementConetntLocalizeStringEvent = binding;
    });
    UIManager& m = UIManager::Instance();
    struct Case {
        std::string outcome, shown;
    };
    // The first outcome is a key of the table and shows its Chinese text. The second has no entry,
    // so the outcome itself is shown.
    for (const Case& c : {Case{"逃脱成功", "你逃出来了"}, Case{"unknown outcome", "unknown outcome"}}) {
        UISettlement* w = m.Show<UISettlement>(c.outcome).Result();
        // Past the half second after which the settlement stops time.
        Step(0.6f);
        EXPECT_EQ(w->SettlementConetnt->text, c.shown);
        EXPECT_EQ(Time::timeScale(), 0);
        m.Close(typeid(UISettlement));
        EXPECT_EQ(Time::timeScale(), 1);
    }
    // Back to the menu within the first 500 ms: time goes on.
    UISettlement* w = m.Show<UISettlement>(std::string("逃脱成功")).Result();
    // Still before the half second, so BackMenu must also cancel the stop that is pending.
    Step(0.2f);
    w->BackMenu();
    Step(1.2f);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"MainMenu"});
    engine::Localization::Reset();
}

// The settlement's restart asks for a rewarded video and does nothing more until it is answered: a
// watched video resumes time and loads the level; an unwatched one leaves the window open and time
// stopped.
TEST_F(WindowsTest, RestartByVideoAnsweredTrueAndFalse) {
    // This template sets no localised string binding, so the window has to work with the text
    // field alone.
    MakeTemplate<UISettlement>("UISettlement", [this](UISettlement* w) {
        w->SettlementConetnt = Stretched("Content", w->gameObject())->AddComponent<engine::Text>();
    });
    std::vector<std::string> asked;
    std::function<void(bool)> answer;
    WindowHooks::ShowVideoAd = [&](const std::string& reason, bool test, std::function<void(bool)> done) {
        asked.push_back(reason + (test ? " test" : ""));
        // The callback is stored and not called, so the test can look at the state between the
        // question and the answer.
        answer = std::move(done);
    };
    UIManager& m = UIManager::Instance();
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        loaded.clear();
        asked.clear();
        UISettlement* w = m.Show<UISettlement>(std::string("你成为了大蛇的食物！！")).Result();
        Step(0.6f);
        ASSERT_EQ(Time::timeScale(), 0);
        w->RestartGame();
        EXPECT_EQ(asked, std::vector<std::string>{"RestartGameByAD test"});
        EXPECT_EQ(Time::timeScale(), 0) << "nothing happens before the answer";
        EXPECT_FALSE(m.IsOpen(typeid(UILoading)));
        // Calling an empty std::function would throw.
        ASSERT_TRUE(answer);
        answer(watched);
        // True resumes time and opens the loading window. False leaves the scale at 0 and opens
        // nothing, and the settlement stays open either way.
        EXPECT_EQ(Time::timeScale(), watched ? 1 : 0);
        EXPECT_EQ(m.IsOpen(typeid(UILoading)), watched);
        EXPECT_TRUE(m.IsOpen(typeid(UISettlement)));
        Time::set_timeScale(1);  // lets the loading delay run out in the unwatched case too
        Step(1.2f);
        EXPECT_EQ(loaded, watched ? std::vector<std::string>{"Ossery"} : std::vector<std::string>{});
        m.Close(typeid(UISettlement));
        // In the unwatched round this window was never opened, and closing it has no effect.
        m.Close(typeid(UILoading));
    }
    // The hook refers to local variables of this test, so it must be gone before they are.
    WindowHooks::ShowVideoAd = nullptr;
}

// The settings buttons of the start and pause windows open the settings window; the pause window's
// asks for its advert first, and time stays stopped under it.
TEST_F(WindowsTest, TheStartAndPauseWindowsSettingsButtons) {
    MakeTemplate<UISetting>("UISetting", [this](UISetting* w) {
        w->SensitivitySlider = Stretched("Sensitivity", w->gameObject())->AddComponent<engine::Slider>();
        w->SoundSwitch = Stretched("Sound", w->gameObject())->AddComponent<engine::Toggle>();
    });
    std::vector<std::string> adverts;
    WindowHooks::ShowAd = [&](const std::string& operation) { adverts.push_back(operation); };
    UIManager& m = UIManager::Instance();

    m.Show<UIStart>().Result()->OpenSettingBtnClick();
    EXPECT_TRUE(m.IsOpen(typeid(UISetting)));
    // The start window opens the settings without asking for an advert, unlike the pause window
    // below.
    EXPECT_TRUE(adverts.empty());
    m.Close(typeid(UISetting));
    m.Close(typeid(UIStart));

    UIPause* pause = m.Show<UIPause>().Result();
    Step(0.6f);
    ASSERT_EQ(Time::timeScale(), 0);
    pause->SettingBtn();
    EXPECT_EQ(adverts, std::vector<std::string>{"ShowAd106"});
    EXPECT_TRUE(m.IsOpen(typeid(UISetting)));
    EXPECT_TRUE(m.IsOpen(typeid(UIPause)));
    // Gives anything delayed in the settings window time to run; the scale must still be 0
    // afterwards.
    Step(0.6f);
    EXPECT_EQ(Time::timeScale(), 0);
    // The hook refers to the local list of adverts.
    WindowHooks::ShowAd = nullptr;
}

TEST_F(WindowsTest, HudTurnsLookDragsIntoAxesScaledBySensitivityAndFrameTime) {
    MakeTemplate<UIPlayerMain>("UIPlayerMain", [this](UIPlayerMain* w) {
        w->dragMouseByImage = Stretched("LookPad", w->gameObject())->AddComponent<DragMouseByImage>();
    });
    UIPlayerMain* hud = UIManager::Instance().Show<UIPlayerMain>().Result();
    struct Case {
        float scale, dragX, expected;
    };
    // At the stored sensitivity of 0.5 and a frame of 0.02 s, a drag of 100 gives an axis value of
    // 5. At time scale 0 the same drag gives 0, so the scaled frame time is a factor.
    for (Case c : {Case{1, 100, 5}, Case{0, 100, 0}}) {
        Time::set_timeScale(c.scale);
        hud->dragMouseByImage->OnDrag({c.dragX, 0});
        // The drag only leaves a delta behind; the axis is set when the frame runs.
        world.Step(0.02f);
        EXPECT_NEAR(engine::VirtualInput::GetAxis("Mouse X"), c.expected, 1e-4) << "time scale " << c.scale;
        EXPECT_EQ(hud->dragMouseByImage->delta.x, 0);  // cleared after the frame
    }
    // The last row left time stopped, which would make the axis 0 even without OnDragStop.
    Time::set_timeScale(1);
    hud->dragMouseByImage->OnDrag({100, 0});
    world.Step(0.02f);
    hud->OnDragStop();
    // The axis goes back to 0 at once, with no further frame.
    EXPECT_EQ(engine::VirtualInput::GetAxis("Mouse X"), 0);
    hud->OnPutDownBtnOnClick();  // no player, nothing held: nothing happens
}

}  // namespace
