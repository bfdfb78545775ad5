/*
 * Checks the window manager from outside: which windows open and under which layer, what closing,
 * caching and fading do to them, and how the canvas reacts to scene loads, start-up and Escape. A
 * test makes templates, shows windows by type and then compares the manager's state with the
 * window object itself. CountingWindow records its shows and hides, so that a repeated or skipped
 * call is seen. Where a fade matters, the test steps the world before it looks or clicks.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "foundation/EventCenter.h"
#include "ui/UIBag.h"
#include "ui/UIPause.h"
#include "ui/UIPlayerMain.h"
#include "ui/UIStart.h"

using engine::CanvasGroup;

namespace {

using WindowManagerTest = UIFixture;

// UIStart needs no Register call here, while UIBag has a template but no registration. Showing the
// latter completes with null and leaves its state at Closed.
TEST_F(WindowManagerTest, RegisteredWindowsOpenUnderTheirLayerUnregisteredOnesNever) {
    MakeTemplate<UIStart>("UIStart");
    UIManager& m = UIManager::Instance();
    auto shown = m.Show<UIStart>();
    ASSERT_TRUE(shown.IsCompleted());  // all done before Show returns
    UIStart* start = shown.Result();
    // A fatal check, because the lines below dereference the pointer.
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->transform()->parent()->gameObject()->name(), "Level1");
    EXPECT_EQ(m.GetUIState(typeid(UIStart)), UIManager::UIState::Opened);
    EXPECT_EQ(m.GetScriptFromUI(typeid(UIStart)), start);
    EXPECT_TRUE(start->isOpen);

    MakeTemplate<UIBag>("UIBag");  // a template alone does not register a window
    EXPECT_EQ(m.Show<UIBag>().Result(), nullptr);
    EXPECT_EQ(m.GetUIState(typeid(UIBag)), UIManager::UIState::Closed);
    // Closing a window that never opened must leave the list alone: UIStart is still the one
    // entry.
    m.Close(typeid(UIBag));
    EXPECT_EQ(m.OpenWindows().size(), 1u);
}

// UIPause has no entry in the fixture's map, so the loader returns null. The manager has to turn
// that into a null result, the Closed state and an error that names the path.
TEST_F(WindowManagerTest, MissingTemplateShowsNothing) {
    engine::LogCapture log;
    EXPECT_EQ(UIManager::Instance().Show<UIPause>().Result(), nullptr);
    EXPECT_EQ(UIManager::Instance().GetUIState(typeid(UIPause)), UIManager::UIState::Closed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UI/UIPause"));
}

// OnShow still runs the base version before it counts, while OnHide replaces the base version
// altogether.
struct CountingWindow : UIWindow {
    int shows = 0, hides = 0;
    void OnShow(const std::vector<std::any>& p) override {
        UIWindow::OnShow(p);
        ++shows;
    }
    void OnHide() override { ++hides; }
};

// The lambda runs during static initialisation, so the type is registered before a test makes a
// template of it. The bool is only there to give the call a place to run.
const bool kCountingRegistered = [] {
    engine::TypeRegistry::Instance().Register<CountingWindow, UIWindow>("CountingWindow");
    return true;
}();

TEST_F(WindowManagerTest, ShowingAnOpenWindowAgainReturnsIt) {
    UIManager& m = UIManager::Instance();
    m.Register<CountingWindow>("Counting", UIManager::UILayer::Level2);
    MakeTemplate<CountingWindow>("Counting");
    CountingWindow* first = m.Show<CountingWindow>(1).Result();
    Step(0.1f);
    CountingWindow* again = m.Show<CountingWindow>(2).Result();
    EXPECT_EQ(first, again);
    // The second Show neither runs OnShow again nor replaces the arguments: the count stays at 1
    // and the first argument is still 1, not 2.
    EXPECT_EQ(first->shows, 1);
    EXPECT_EQ(std::any_cast<int>(first->parms.at(0)), 1);
    EXPECT_EQ(first->transform()->parent()->gameObject()->name(), "Level2");

    // Closed and shown again: the kept copy comes back.
    m.Close(typeid(CountingWindow));
    // Registered without the third argument, the window is kept on closing. With false there, as
    // in the uncached test below, the state becomes Closed instead.
    EXPECT_EQ(m.GetUIState(typeid(CountingWindow)), UIManager::UIState::Cache);
    EXPECT_EQ(m.Show<CountingWindow>().Result(), first);
    EXPECT_EQ(first->shows, 2);
    EXPECT_EQ(first->hides, 1);
}

TEST_F(WindowManagerTest, FadeInOverAFifthOfASecondUnscaledTakingNoClicksMeanwhile) {
    int clicks = 0;
    MakeTemplate<UIStart>("UIStart", [&](UIStart* w) {
        engine::GameObject* btn = Stretched("StartBtn", w->gameObject());
        btn->AddComponent<engine::Image>();
        btn->AddComponent<engine::Button>();
    });
    UIManager& m = UIManager::Instance();
    UIStart* start = m.Show<UIStart>().Result();
    // Lets the first fade run out, so that the checks after Close see what closing does and not a
    // half-finished fade.
    Step(0.3f);
    m.Close(typeid(UIStart));
    auto* group = start->GetComponent<CanvasGroup>();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    // The kept copy comes back on the next Show, so a listener added while it is closed is still
    // there for the clicks below.
    start->transform()
        ->Find("StartBtn")
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->onClick.Add(&clicks, [&] { ++clicks; });

    engine::Time::set_timeScale(0);  // the fade runs on unscaled time
    m.Show<UIStart>();
    auto& pointer = world.System<engine::PointerEventSystem>();
    // Five steps of 0.02 are about half of the 0.2 s fade. The bounds 0.3 and 1.0 leave room for a
    // frame more or less.
    Step(0.1f);
    EXPECT_GT(group->alpha, 0.3f);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_FALSE(group->interactable);
    // The button is stretched over the whole window, so this click misses only because the group
    // is not yet interactive. The same click counts once the fade has ended.
    pointer.Click({500, 500});
    EXPECT_EQ(clicks, 0);
    // Together with the 0.1 s before, this makes 0.22 s, just past the end of the fade.
    Step(0.12f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    pointer.Click({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowManagerTest, ClosingDuringTheFadeStopsIt) {
    MakeTemplate<UIStart>("UIStart");
    UIManager& m = UIManager::Instance();
    UIStart* start = m.Show<UIStart>().Result();
    auto* group = start->GetComponent<CanvasGroup>();
    // Set by hand so that the fade has to raise it from 0. The close comes after 0.1 s, about
    // halfway, and the 0.3 s after it would be enough for a fade still running to reach 1.
    group->alpha = 0;
    Step(0.1f);
    m.Close(typeid(UIStart));
    Step(0.3f);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(WindowManagerTest, OpenWindowOtherThanTheHud) {
    MakeTemplate<UIPlayerMain>("UIPlayerMain");
    MakeTemplate<UIPause>("UIPause");
    MakeTemplate<UIStart>("UIStart");
    UIManager& m = UIManager::Instance();
    struct Case {
        std::vector<std::type_index> open;
        bool expected;
    };
    // The HUD is the excluded type, so it never counts by itself. With the HUD and the pause
    // window open, the pause window is left over and the answer is true.
    const Case cases[] = {
        {{}, false},
        {{typeid(UIPlayerMain)}, false},
        {{typeid(UIPause)}, true},
        {{typeid(UIPlayerMain), typeid(UIPause)}, true},
        {{typeid(UIPlayerMain), typeid(UIStart)}, true},
    };
    for (const Case& c : cases) {
        // Windows of the previous row would otherwise count in this one.
        m.CloseAllUI();
        // The table holds types as run-time values, so the windows are shown by type index and not
        // through the Show template.
        for (std::type_index t : c.open) m.ShowWindow(t, {});
        EXPECT_EQ(m.HasUIOpenExclude(typeid(UIPlayerMain)), c.expected) << c.open.size() << " open";
    }
}

TEST_F(WindowManagerTest, CloseAllHidesEachOnce) {
    UIManager& m = UIManager::Instance();
    m.Register<CountingWindow>("Counting", UIManager::UILayer::Level3);
    MakeTemplate<CountingWindow>("Counting");
    MakeTemplate<UIStart>("UIStart");
    MakeTemplate<UIPause>("UIPause");
    CountingWindow* w = m.Show<CountingWindow>().Result();
    m.Show<UIStart>();
    m.Show<UIPause>();
    m.CloseAllUI();
    EXPECT_TRUE(m.OpenWindows().empty());
    // Exactly one hide, although three windows leave the open list in the same call.
    EXPECT_EQ(w->hides, 1);
    EXPECT_EQ(m.GetUIState(typeid(UIStart)), UIManager::UIState::Cache);
}

TEST_F(WindowManagerTest, CloseTellsListenersOnceAndAnUncachedWindowGoes) {
    UIManager& m = UIManager::Instance();
    // The last argument turns caching off for this window.
    m.Register<CountingWindow>("Counting", UIManager::UILayer::Level3, false);
    MakeTemplate<CountingWindow>("Counting");
    // A Ref can be tested after the object is destroyed, where a raw pointer would dangle.
    engine::Ref<CountingWindow> w = m.Show<CountingWindow>().Result();
    std::vector<UIWindow::WindowResult> heard;
    w->OnClose.Add(&heard, [&](UIWindow*, UIWindow::WindowResult r) { heard.push_back(r); });
    w->OnYesClick();
    EXPECT_EQ(heard, std::vector<UIWindow::WindowResult>{UIWindow::WindowResult::Yes});
    EXPECT_EQ(m.GetUIState(typeid(CountingWindow)), UIManager::UIState::Closed);
    EXPECT_FALSE(w);  // destroyed
    engine::Ref<CountingWindow> fresh = m.Show<CountingWindow>().Result();
    ASSERT_TRUE(fresh);
    // This is a new object. Had the listener been carried over, a second result would be added to
    // the list.
    fresh->OnNoClick();
    EXPECT_EQ(heard.size(), 1u);  // the first close dropped its listeners
}

TEST_F(WindowManagerTest, SceneLoadShowsTheScenesFirstWindow) {
    MakeTemplate<UIStart>("UIStart");
    MakeTemplate<UIPlayerMain>("UIPlayerMain");
    MakeTemplate<UIPause>("UIPause");
    UIManager& m = UIManager::Instance();
    UICanvas* ui = canvas->GetComponent<UICanvas>();
    m.Show<UIPause>();
    // The scenes are plain objects handed straight to the canvas, and nothing is loaded. "Ossery"
    // closes the pause window and leaves the HUD alone, "Other" changes nothing and leaves two
    // windows open, and "MainMenu" leaves just the start window.
    engine::Scene level("Ossery", 1, 99), other("Other", 2, 98), menu("MainMenu", 0, 97);
    ui->AfterSceneLoaded(&level, engine::LoadSceneMode::Single);
    EXPECT_EQ(m.OpenWindows(), std::vector<std::type_index>{typeid(UIPlayerMain)});
    m.Show<UIPause>();
    ui->AfterSceneLoaded(&other, engine::LoadSceneMode::Single);
    EXPECT_EQ(m.OpenWindows().size(), 2u);
    ui->AfterSceneLoaded(&menu, engine::LoadSceneMode::Single);
    EXPECT_EQ(m.OpenWindows(), std::vector<std::type_index>{typeid(UIStart)});
}

TEST_F(WindowManagerTest, StartUpKeepsAStoredSensitivityAndEscapeAsksForTheSystemWindow) {
    // The canvas of the fixture started with nothing stored: 0.5.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Sensitivity", -1), 0.5f);
    engine::PlayerPrefs::SetFloat("Sensitivity", 0.8f);
    engine::World second;
    second.BeginBuild();
    engine::GameObject* go = second.CreateGameObject("UICanvas");
    // The flag is set between BeginBuild and EndBuild, before the second canvas is finished.
    go->AddComponent<UICanvas>()->global = false;  // the fixture's canvas is the kept one
    second.EndBuild(go);
    // A second start-up must write the default 0.5 only when nothing is stored, so 0.8 survives.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Sensitivity", -1), 0.8f);

    // Capturing starts here, so the line found must come from the Escape event and not from a
    // start-up above. Its text says that the present state of the UI is Closed.
    engine::LogCapture log;
    EventCenter::DoEvent_KeyCodeEsc();
    EXPECT_TRUE(log.Contains("目前UI的状态为:Closed"));
}

}  // namespace

namespace {

TEST_F(UIFixture, ShowSwitchesTheWindowsListsAndAPressOnItLogsItsNameAsItStands) {
    engine::GameObject *on = nullptr, *off = nullptr;
    MakeTemplate<UIStart>("UIStart", [&](UIStart* w) {
        on = Stretched("On", w->gameObject());
        off = Stretched("Off", w->gameObject());
        on->SetActive(false);
        w->activatedGO.emplace_back(on);
        w->inactivatedGO.emplace_back(off);
    });
    UIStart* start = UIManager::Instance().Show<UIStart>().Result();
    // Looked up by name under the shown window, because `on` and `off` point at the template's
    // children. Each child begins in the opposite state, so both checks need Show to have switched
    // it.
    EXPECT_TRUE(start->transform()->Find("On")->gameObject()->activeSelf());
    EXPECT_FALSE(start->transform()->Find("Off")->gameObject()->activeSelf());

    start->gameObject()->set_name("{0} {1:x}");  // braces in a name are text, not a format
    // The window takes no clicks until its fade has ended.
    Step(0.3f);
    engine::LogCapture log;
    // The press lands on the window's background image, since the two children have no image of
    // their own.
    world.System<engine::PointerEventSystem>().Click({10, 10});
    EXPECT_TRUE(log.Contains("{0} {1:x}Clicked")) << log.Dump();
}

}  // namespace
