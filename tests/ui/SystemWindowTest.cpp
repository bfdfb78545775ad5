/*
 * Tests the system window's save, back-to-menu and exit actions and its use of the escape key,
 * with the flow managers, a scene manager and a real inventory in place. Saving takes the
 * inventory held by PlayerData and writes it to the current archive's file; loading brings it back
 * the same way. The escape key works through a shared stack of actions: the canvas puts its toggle
 * at the bottom, and an open window adds its own entry on top. PlayerData and that stack are
 * global, so a test relies on the state the fixture leaves in them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../player/ItemDefinitions.h"
#include "UIFixture.h"
#include "engine/storage/FileUtil.h"
#include "foundation/EventCenter.h"
#include "foundation/FoundationTypes.h"
#include "foundation/PoolManager.h"
#include "game/ArchiveManager.h"
#include "game/ArchiveSerializer.h"
#include "game/GameFlowTypes.h"
#include "game/GameManager.h"
#include "game/GrimholdTestSceneManager.h"
#include "player/IClearScene.h"
#include "player/PlayerData.h"
#include "ui/UIMainMenu.h"
#include "ui/UISystem.h"

namespace {

// Counts its resets and does not just flag them, so that a scene cleared twice on the way to the
// menu would be noticed.
struct Resettable : engine::Behaviour, IClearScene {
    int clears = 0;
    void OnClearScene() override { ++clears; }
};

// The system window opened directly, over the flow managers, a current archive and a real inventory.
class SystemWindow : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        RegisterFoundationTypes();
        RegisterGameFlowTypes();
        item_defs::Load();
        GameObject* managers = world.CreateGameObject("Managers");
        managers->AddComponent<PoolManager>();
        archives = managers->AddComponent<ArchiveManager>();
        game = managers->AddComponent<GameManager>();
        managers->AddComponent<GrimholdTestSceneManager>();
        reset = world.CreateGameObject("Prop")->AddComponent<Resettable>();
        inventory = std::make_shared<PlayerInventory>();
        inventory->FristInit();
        // The fixture and PlayerData share this one object, so an item added through the fixture's
        // pointer is what saving writes out.
        PlayerData::Instance()._PlayerInventory = inventory;
        UIManager& m = UIManager::Instance();
        m.Register<UISystem>("UISystem", UIManager::UILayer::Level2);
        m.Register<UIMainMenu>("UIMainMenu", UIManager::UILayer::Level1);
        MakeTemplate<UISystem>("UISystem");
        MakeTemplate<UIMainMenu>("UIMainMenu");
        world.Step(0.02f);  // the canvas pushes its escape toggle
    }
    // The base class goes first, while the inventory and the item definitions are still there;
    // then the global reference to the inventory is dropped, and the definitions it was built on
    // go last.
    void TearDown() override {
        UIFixture::TearDown();
        PlayerData::Instance()._PlayerInventory = nullptr;
        item_defs::Unload();
    }
    using GameObject = engine::GameObject;

    ArchiveManager* archives = nullptr;
    GameManager* game = nullptr;
    Resettable* reset = nullptr;
    std::shared_ptr<PlayerInventory> inventory;
};

// Goes the full way round: add a sword, save, parse the file directly, then load it through the
// manager. The sword is recognised by its _Guid, which has to survive both trips, and the player's
// name must be unchanged by the save.
TEST_F(SystemWindow, SaveWritesTheInventoryIntoAnArchiveThatLoads) {
    archives->CreateArchive("hero").Result();
    const std::string file = archives->CurrentArchive->Define.fileName;
    InventoryItem sword(item_defs::Sword, 1, 0);
    inventory->AddItemToInventory(sword);
    UISystem* w = UIManager::Instance().Show<UISystem>().Result();
    ASSERT_NE(w, nullptr);
    w->OnClickSave();

    std::string bytes, error;
    ASSERT_TRUE(engine::FileUtil::ReadAll(ArchiveManager::PathOf(file), 1u << 30, bytes, error));
    Archive read;
    ASSERT_TRUE(ArchiveSerializer::Read(bytes, read, error)) << error;
    ASSERT_TRUE(read._PlayerInventory);
    ASSERT_EQ(read._PlayerInventory->WeaponInventory.size(), 1u);
    EXPECT_EQ(read._PlayerInventory->WeaponInventory[0]._Guid, sword._Guid);
    EXPECT_EQ(read.Define.PlayerName, "hero");

    // Listed again and loaded, the archive hands the player that inventory.
    archives->Init().Forget();
    world.Step(0.02f);
    ASSERT_EQ(archives->AllArchive.size(), 1u);
    archives->CurrentArchive = archives->AllArchive[0];
    // Emptied so that the inventory found afterwards can only have come from the archive and not
    // be the one the fixture put there.
    PlayerData::Instance()._PlayerInventory = nullptr;
    archives->LoadArchive().Forget();
    world.StepFrames(2);
    ASSERT_TRUE(PlayerData::Instance()._PlayerInventory);
    EXPECT_TRUE(PlayerData::Instance()._PlayerInventory->HasGuid(sword._Guid));
}

// Follows the stack's depth: 1 with the canvas's toggle alone, 2 once the window is open, and 1
// again after escape has closed it. The third escape opens the window anew, which shows that the
// toggle was covered and not used up. Opening is given a step to finish, whereas closing is
// checked at once.
TEST_F(SystemWindow, EscapeClosesItAndThenReachesTheCanvasToggleAgain) {
    EscapeActionStack& esc = EventCenter::Event_KeyCodeEsc;
    ASSERT_EQ(esc.Count(), 1u);
    EventCenter::DoEvent_KeyCodeEsc();  // the canvas's toggle: the window opens
    world.Step(0.02f);
    ASSERT_TRUE(UIManager::Instance().IsOpen(typeid(UISystem)));
    EXPECT_EQ(esc.Count(), 2u);
    EventCenter::DoEvent_KeyCodeEsc();  // its own entry closes it
    EXPECT_FALSE(UIManager::Instance().IsOpen(typeid(UISystem)));
    EXPECT_EQ(esc.Count(), 1u);
    EventCenter::DoEvent_KeyCodeEsc();
    world.Step(0.02f);
    EXPECT_TRUE(UIManager::Instance().IsOpen(typeid(UISystem)));
}

TEST_F(SystemWindow, BackToMenuClosesEverythingResetsTheSceneAndShowsTheMainMenu) {
    UISystem* w = UIManager::Instance().Show<UISystem>().Result();
    w->OnClickBackMainMenu();
    world.StepFrames(2);
    EXPECT_EQ(reset->clears, 1);
    // Compares the full list, so a system window left open beside the main menu would fail here
    // too.
    EXPECT_EQ(UIManager::Instance().OpenWindows(), std::vector<std::type_index>{typeid(UIMainMenu)});
    // The window's own escape entry has gone with it and the canvas's toggle remains.
    EXPECT_EQ(EventCenter::Event_KeyCodeEsc.Count(), 1u);
}

// The request is readable directly after the click, without a step in between.
TEST_F(SystemWindow, ExitAsksTheGameToQuit) {
    UIManager::Instance().Show<UISystem>().Result()->OnClickExit();
    EXPECT_TRUE(world.quitRequested());
}

}  // namespace
