/*
 * Runs the archive window, the main menu's buttons and the start-up object against real managers
 * in a test world, and judges them by log lines, archive files on disk and the windows UIManager
 * holds open. The fixtures are layered: MenuFixture adds the managers, and the classes derived
 * from it add the window's template or the fading tip, after calling the SetUp beneath them. A
 * test writes its archive files first, lets ArchiveManager::Init list them, opens the window and
 * then reads its rows. ArchiveManager::CurrentArchive is the shared state that showing, clicking,
 * deleting and closing are checked against.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/FoundationTypes.h"
#include "foundation/PoolManager.h"
#include "game/ArchiveManager.h"
#include "game/ArchiveSerializer.h"
#include "game/GameFlowTypes.h"
#include "game/GameManager.h"
#include "player/PlayerData.h"
#include "ui/MainMenuManager.h"
#include "ui/UIArchiveItem.h"
#include "ui/UIMainMenu.h"
#include "ui/UISelectArchive.h"

namespace {

// Counts the log lines that hold a piece of text.
class LogCount {
public:
    LogCount() {
        // The sink captures this, so the counter has to stay where it was built and unregister in
        // its destructor; a sink left behind would write into a dead vector. Lines logged before
        // construction are not seen, which is why tests create the counter just ahead of the step
        // they measure.
        id_ = engine::Log::AddSink([this](const engine::LogEntry& e) { lines_.push_back(e.text); });
    }
    ~LogCount() { engine::Log::RemoveSink(id_); }
    int Of(const std::string& piece) const {
        int n = 0;
        // Adds 0 or 1 for a line, so a line that holds the piece twice still counts once. The
        // match is a substring search: a piece ending in "1" would also match a line ending in
        // "10".
        for (const auto& l : lines_) n += l.find(piece) != std::string::npos;
        return n;
    }

private:
    int id_ = 0;
    std::vector<std::string> lines_;
};

class MenuFixture : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        RegisterFoundationTypes();
        RegisterGameFlowTypes();
        engine::GameObject* managers = world.CreateGameObject("Managers");
        managers->AddComponent<PoolManager>();
        archives = managers->AddComponent<ArchiveManager>();
        game = managers->AddComponent<GameManager>();
    }
    // The file name goes both into the archive and into PathOf, so that Exists(file) and a
    // deletion through the window refer to the same file.
    void WriteArchive(const std::string& file, const std::string& player, int level, int point) {
        Archive a(file, player);
        a.Define.PlayerLevel = level;
        a.Define.ArchivePoint = point;
        // A failed ASSERT here returns from this helper alone; the calling test runs on with the
        // archive absent.
        ASSERT_TRUE(
            engine::FileUtil::WriteAllAtomic(ArchiveManager::PathOf(file), ArchiveSerializer::Write(a)));
    }
    static bool Exists(const std::string& file) {
        return std::filesystem::exists(ArchiveManager::PathOf(file));
    }

    ArchiveManager* archives = nullptr;
    GameManager* game = nullptr;
};

class ArchiveWindow : public MenuFixture {
protected:
    // Builds the row template before the window's template, because the callback given to
    // MakeTemplate hands the row to the window as its archiveItem.
    void SetUp() override {
        MenuFixture::SetUp();
        UIManager::Instance().Register<UISelectArchive>("UISelectArchive", UIManager::UILayer::Level1);
        // The row: three labels and an outline whose colour marks the selection.
        row = Stretched("ArchiveRow", templates);
        auto* item = row->AddComponent<UIArchiveItem>();
        // Loops over the addresses of the three fields, so each one receives its own Text on its
        // own child object.
        for (auto* label : {&item->playerName, &item->level, &item->map})
            *label = Stretched("Label", row)->AddComponent<engine::Text>();
        item->_Outline = Stretched("Outline", row)->AddComponent<engine::Image>();
        // White has green 1 and the selection colour below has green 0, so the tests tell a chosen
        // row from an unchosen one by color.g alone.
        item->_Outline->color = engine::Color::white();
        item->OutLineColor = engine::Color(1, 0, 0, 1);
        MakeTemplate<UISelectArchive>("UISelectArchive", [this](UISelectArchive* w) {
            w->archiveItem = row;
            w->ArchiveList = w->gameObject()->AddComponent<ListView>();
            w->listRoot = Stretched("Rows", w->gameObject())->transform();
            w->OKbtn = Stretched("OK", w->gameObject())->AddComponent<engine::Button>();
        });
    }
    // Lists the archives before opening, so that the rows are there when the window first fills.
    // It also stores the window in archiveWindow, which Row dereferences; a test that opens the
    // window another way has to set that field itself.
    UISelectArchive* Show() {
        Await();
        archiveWindow = UIManager::Instance().Show<UISelectArchive>().Result();
        Step(0.3f);
        return archiveWindow;
    }
    void Await() {
        // The task is dropped, not waited on; the single step after it is the time the listing
        // gets before the caller goes on.
        archives->Init().Forget();
        world.Step(0.02f);
    }
    // Throws through at() when the row does not exist, and gives null when the list item is not a
    // UIArchiveItem.
    UIArchiveItem* Row(size_t i) {
        return dynamic_cast<UIArchiveItem*>(archiveWindow->ArchiveList->items.at(i).get());
    }
    // Calls the row's handler directly with default event data, so no pointer position or hit test
    // takes part.
    void Click(UIArchiveItem* item) {
        engine::PointerEventData e;
        item->OnPointerClick(e);
    }

    engine::GameObject* row = nullptr;
    UISelectArchive* archiveWindow = nullptr;
};

// With no row to choose, CurrentArchive stays null, and confirm must leave the window open. The
// "no scene manager" line marks an attempt to reset the scene, so a count of 0 shows that loading
// was not started.
TEST_F(ArchiveWindow, AnEmptyFolderListsNothingAndConfirmDoesNothing) {
    LogCount log;
    UISelectArchive* w = Show();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->ArchiveList->items.empty());
    EXPECT_EQ(archives->CurrentArchive, nullptr);
    w->OKbtn->Press();
    Step(0.1f);
    EXPECT_TRUE(UIManager::Instance().IsOpen(typeid(UISelectArchive)));
    EXPECT_EQ(log.Of("no scene manager"), 0);
}

TEST_F(ArchiveWindow, RowsShowTheArchivesAndTheFirstIsCurrentOnShow) {
    WriteArchive("100", "ann", 3, 7);
    WriteArchive("200", "bob", 12, 0);
    UISelectArchive* w = Show();
    ASSERT_EQ(w->ArchiveList->items.size(), 2u);
    std::vector<std::string> names;
    for (size_t i = 0; i < 2; ++i) names.push_back(Row(i)->playerName->text);
    // Sorted because the order in which the archives are listed is not part of the check; for the
    // same reason ann's row is looked up by name below.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ann", "bob"}));
    UIArchiveItem* ann = Row(0)->Archive->Define.PlayerName == "ann" ? Row(0) : Row(1);
    EXPECT_EQ(ann->level->text, "3");
    EXPECT_EQ(ann->map->text, "7");

    // The first row's archive is current at once; its row is not marked as chosen.
    EXPECT_EQ(archives->CurrentArchive, Row(0)->Archive);
    // Still the white of the template: being current from the show alone does not colour the
    // outline, a click does.
    EXPECT_EQ(Row(0)->_Outline->color.g, 1.0f);

    Click(ann);
    EXPECT_EQ(archives->CurrentArchive, ann->Archive);
    EXPECT_EQ(ann->_Outline->color.g, 0.0f) << "the chosen row shows its outline colour";
    // Deleting removes the file of the current archive and lists the rest again. CurrentArchive
    // ends up null and does not move on to bob, unlike on a show, where the first row becomes
    // current.
    w->OnBtnDelectClick();
    Step(0.05f);
    EXPECT_FALSE(Exists("100"));
    EXPECT_TRUE(Exists("200"));
    ASSERT_EQ(w->ArchiveList->items.size(), 1u);
    EXPECT_EQ(Row(0)->playerName->text, "bob");
    EXPECT_EQ(archives->CurrentArchive, nullptr);
}

// Calls Await and the manager's Show separately, since the earlier archive has to be put in place
// after the listing and before the window opens. Archive "999" lives in memory and has no file, so
// the deletion below must hit "100", the row that replaced it.
TEST_F(ArchiveWindow, AShowReplacesAnEarlierCurrentArchiveByTheFirstRow) {
    WriteArchive("100", "ann", 1, 0);
    Await();
    archives->CurrentArchive = std::make_shared<Archive>("999", "earlier");
    UISelectArchive* w = archiveWindow = UIManager::Instance().Show<UISelectArchive>().Result();
    Step(0.3f);
    ASSERT_EQ(w->ArchiveList->items.size(), 1u);
    EXPECT_EQ(archives->CurrentArchive, Row(0)->Archive);
    w->OnBtnDelectClick();
    Step(0.05f);
    EXPECT_FALSE(Exists("100"));
    EXPECT_EQ(archives->CurrentArchive, nullptr);
}

TEST_F(ArchiveWindow, ADoubleClickOnConfirmLoadsOnce) {
    WriteArchive("100", "ann", 1, 0);
    UISelectArchive* w = Show();
    Click(Row(0));
    LogCount log;
    // Both presses fall in the same frame, before any step, so the second one arrives while the
    // first load is still under way.
    w->OKbtn->Press();
    w->OKbtn->Press();
    Step(0.2f);
    // The continue reaches the scene reset once (this world has no scene manager, which says so).
    EXPECT_EQ(log.Of("no scene manager"), 1);
    EXPECT_FALSE(UIManager::Instance().IsOpen(typeid(UISelectArchive)));
    EXPECT_EQ(archives->CurrentArchive->_unChangeOnRelivPlayerValue[Archive::FirstEnterGameKey], 0);
}

// The window is shown twice before a single press. If the first show's listener had survived the
// close, that press would reach the scene reset twice and the count below would be 2.
TEST_F(ArchiveWindow, ShowingAgainKeepsOneConfirmAndClosingForgetsTheChoice) {
    WriteArchive("100", "ann", 1, 0);
    UISelectArchive* w = Show();
    UIManager::Instance().Close(typeid(UISelectArchive));
    EXPECT_FALSE(archives->OnArchiveChange) << "hiding stops the re-listing";
    w = Show();
    EXPECT_TRUE(archives->OnArchiveChange);
    ASSERT_EQ(w->ArchiveList->items.size(), 1u) << "rows of the first show went back to the pool";
    Click(Row(0));
    LogCount log;
    w->OKbtn->Press();
    Step(0.2f);
    EXPECT_EQ(log.Of("no scene manager"), 1);

    // Confirming closed the window, so it is opened afresh. This time the choice is given up
    // through the close button's handler, which clears CurrentArchive, whereas confirming keeps
    // it.
    w = Show();
    Click(Row(0));
    w->OnCloseClick();
    EXPECT_EQ(archives->CurrentArchive, nullptr);
    EXPECT_FALSE(UIManager::Instance().IsOpen(typeid(UISelectArchive)));
    EXPECT_FALSE(UIManager::Instance().IsOpen(typeid(UIMainMenu))) << "the main menu has no registry entry";
}

// The main menu's buttons: a new game makes the player data and the archive "qad" and starts the game;
// continue opens the archive window; exit asks the game to quit.
TEST_F(ArchiveWindow, TheMainMenusNewGameContinueAndExit) {
    // Put straight onto the canvas, so the handlers below are called on an instance that UIManager
    // did not open.
    auto* menu = Stretched("UIMainMenu", canvas)->AddComponent<UIMainMenu>();
    LogCount log;
    // The task is kept so that its completion can be asserted after 0.3 s; without that check a
    // stalled start would show up as a confusing failure further down.
    auto start = menu->OnClickStart();
    Step(0.3f);
    ASSERT_TRUE(start.IsCompleted());
    ASSERT_TRUE(archives->CurrentArchive);
    EXPECT_EQ(archives->CurrentArchive->Define.PlayerName, "qad");
    EXPECT_TRUE(Exists(archives->CurrentArchive->Define.fileName));
    ASSERT_TRUE(PlayerData::Instance()._PlayerInventory);
    // Compares pointers: the archive and the player data must share one inventory object, so that
    // what the player picks up later is already in the archive.
    EXPECT_EQ(archives->CurrentArchive->_PlayerInventory, PlayerData::Instance()._PlayerInventory);
    EXPECT_EQ(log.Of("no scene manager"), 1) << "the new game reaches the scene reset once";
    EXPECT_FALSE(world.quitRequested());

    menu->OnClickCon();
    Step(0.3f);
    EXPECT_TRUE(UIManager::Instance().IsOpen(typeid(UISelectArchive)));
    EXPECT_FALSE(world.quitRequested());

    menu->OnClickExit();
    EXPECT_TRUE(world.quitRequested());
}

class MenuStarter : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        tip = Stretched("UITip", canvas);
        tipImage = tip->AddComponent<engine::Image>();
        // Starts hidden, so that finding it active after the first frame proves the starter
        // switched it on.
        tip->SetActive(false);
    }
    // The object is inactive while the component is added, which leaves room to set UITip before
    // activation sets the starter going.
    MainMenuManager* Start() {
        auto* go = world.CreateGameObject("MainMenuManager");
        go->SetActive(false);
        auto* starter = go->AddComponent<MainMenuManager>();
        starter->UITip = tip;
        go->SetActive(true);
        return starter;
    }
    engine::GameObject* tip = nullptr;
    engine::Image* tipImage = nullptr;
};

// Samples the fade at three times, counted from the start: at about 1.02 s the alpha is partway
// and no chain line is logged; at 2.22 s the tip is hidden with alpha near 0; at 2.72 s each of
// the five chain lines has been logged exactly once.
TEST_F(MenuStarter, TheTipFadesThenTheStartUpChainRunsAndNoMenuOpens) {
    LogCount log;
    Start();
    world.Step(0.02f);
    EXPECT_TRUE(tip->activeSelf());
    Step(1.0f);
    EXPECT_GT(tipImage->color.a, 0.05f);
    EXPECT_LT(tipImage->color.a, 0.95f);
    EXPECT_EQ(log.Of("初始化完毕1"), 0);
    Step(1.2f);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_NEAR(tipImage->color.a, 0.0f, 1e-4f);
    Step(0.5f);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(log.Of("初始化完毕" + std::to_string(i)), 1) << i;
    EXPECT_TRUE(UIManager::Instance().OpenWindows().empty());
}

// Destroys the starter at 0.5 s, in the middle of the fade. The run goes on to 3.5 s, well past
// the 2.72 s by which the chain has finished in the test above, so a missing first line means it
// was cancelled and not merely late.
TEST_F(MenuStarter, AStarterGoneWithItsSceneRunsNoChain) {
    LogCount log;
    MainMenuManager* starter = Start();
    Step(0.5f);
    engine::Object::Destroy(starter->gameObject());
    Step(3.0f);
    EXPECT_EQ(log.Of("初始化完毕1"), 0);
}

}  // namespace
