/*
 * Checks the bag, the item menu, the equipment window and icon dragging, with window templates
 * built in code. Tests on InventoryWindows put items into the inventory with Give, show a window,
 * then send pointer clicks or raise EventCenter events, and read back cells, buttons, log lines
 * and the height of the escape stack. EquipWindow adds a window with slots and a scroll list to
 * that set-up, while BagDrag needs no inventory and works on bare icons and slots. PlayerData,
 * DataItem, UIManager and EventCenter are shared by the whole process, so TearDown clears what the
 * tests hang on PlayerData.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../player/ItemDefinitions.h"
#include "UIFixture.h"
#include "engine/assets/ContentSetup.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/ABManager.h"
#include "foundation/EventCenter.h"
#include "player/PlayerData.h"
#include "ui/MyScrollView.h"
#include "ui/UIBag.h"
#include "ui/UIBagDrag.h"
#include "ui/UICommonItem.h"
#include "ui/UIEquip.h"
#include "ui/UIEquipSlot.h"
#include "ui/UIIconItem.h"
#include "ui/UIItemMenu.h"

namespace {

using engine::GameObject;

// The bag, the item menu and the equipment window over a real inventory with a few definitions.
class InventoryWindows : public UIFixture {
protected:
    // Order matters here. The definitions must be loaded before GetItemByID can find the four
    // items, and MakeCell must run before MakeBag, which stores the cell pointer in the bag
    // template.
    void SetUp() override {
        UIFixture::SetUp();
        item_defs::Load();
        // A separate blank Sprite for each of the four lets a test tell by pointer whose icon a
        // window shows, as the equipment test does for the sword.
        for (int id :
             {int(item_defs::Sword), int(item_defs::Bow), int(item_defs::Axe), int(item_defs::Potion)})
            DataItem::Instance().GetItemByID(id)->Icon = std::make_shared<engine::Sprite>();
        inventory = std::make_shared<PlayerInventory>();
        inventory->FristInit();
        PlayerData::Instance()._PlayerInventory = inventory;
        UIManager& m = UIManager::Instance();
        m.Register<UIBag>("UIBag", UIManager::UILayer::Level1);
        m.Register<UIItemMenu>("UIItemMenu", UIManager::UILayer::Level2);
        m.Register<UIEquip>("UIEquip", UIManager::UILayer::Level1);
        MakeCell();
        MakeBag(4);
        MakeMenu();
    }
    // playerWeaponSlotManager and _ModelSkin may hold lambdas that capture locals of the finished
    // test by reference. Left set, they would let a later test write into variables that no longer
    // exist.
    void TearDown() override {
        UIFixture::TearDown();
        PlayerData::Instance()._PlayerInventory = nullptr;
        PlayerData::Instance().playerWeaponSlotManager = nullptr;
        PlayerData::Instance()._ModelSkin = nullptr;
        item_defs::Unload();
    }

    // A 60 x 60 item cell: a button with the icon image and the amount text.
    void MakeCell() {
        cell = Stretched("CommonItem", templates);
        cell->AddComponent<UICommonItem>();
        GameObject* button = Stretched("Btn", cell);
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        // The text is stretched over the same area as the button and is added after it, so it must
        // not take rays, or a click at the centre of the cell could land on the text instead of
        // the button.
        Stretched("Amount", cell)->AddComponent<engine::Text>()->raycastTarget = false;
    }
    // Two pages of slots side by side; each slot 80 x 80.
    void MakeBag(int slotsPerPage) {
        MakeTemplate<UIBag>("UIBag", [&](UIBag* bag) {
            for (int p = 0; p < 2; ++p) {
                GameObject* page = world.CreateGameObject("Page" + std::to_string(p), bag->transform());
                auto* rt = page->AddComponent<engine::RectTransform>();
                rt->sizeDelta = {400, 100};
                page->transform()->set_localPosition({0, 200.f - 300.f * p, 0});
                // The slots are 80 wide and start 100 apart, which leaves gaps of 20. With four on
                // a page their x positions are -150, -50, 50 and 150; the pages themselves sit at
                // y 200 and -100.
                for (int s = 0; s < slotsPerPage; ++s) {
                    GameObject* slot = world.CreateGameObject("Slot", page->transform());
                    slot->AddComponent<engine::RectTransform>()->sizeDelta = {80, 80};
                    slot->transform()->set_localPosition({-150.f + 100.f * s, 0, 0});
                    slot->AddComponent<engine::Image>();
                }
                // Just the pages are handed over. The bag has to collect the slots beneath them by
                // itself, which the first test checks by expecting 2 x 4 = 8.
                bag->pages.emplace_back(rt);
            }
            bag->bagItem = cell;
        });
    }
    void MakeMenu() {
        MakeTemplate<UIItemMenu>("UIItemMenu", [&](UIItemMenu* menu) {
            // Pointers to the menu's own fields, so that one loop can create the ten buttons and
            // assign each to its member.
            engine::Ref<engine::Button>* buttons[] = {&menu->Btn_Equip,
                                                      &menu->Btn_Check,
                                                      &menu->Btn_Ride,
                                                      &menu->Btn_Use,
                                                      &menu->Btn_EquipWeapon1,
                                                      &menu->Btn_EquipWeapon2,
                                                      &menu->Btn_EquipAdornment1,
                                                      &menu->Btn_EquipAdornment2,
                                                      &menu->Btn_EquipAdornment3,
                                                      &menu->Btn_EquipAdornment4};
            for (auto* b : buttons) {
                GameObject* go = Stretched("Btn", menu->gameObject());
                go->AddComponent<engine::Image>();
                *b = go->AddComponent<engine::Button>();
            }
        });
    }

    // The returned copy is kept for its _Guid, which tests compare with the guid in a cell or a
    // hand. The order of Give calls also sets the order of the bag's cells.
    InventoryItem Give(int id, int amount = 1) {
        InventoryItem item(id, amount, 0);
        inventory->AddItemToInventory(item);
        return item;
    }
    // Result gives the window itself, while the fade needs time to pass in the world, hence the
    // step before a test clicks anything.
    UIBag* ShowBag() {
        UIBag* bag = UIManager::Instance().Show<UIBag>().Result();
        Step(0.3f);  // faded in
        return bag;
    }
    // Reads the slot's first child, or null for an empty slot. A slot number past the end throws
    // from at(), which fails the test instead of reading stray memory.
    static GameObject* CellIn(UIBag* bag, size_t slot) {
        engine::Transform* t = bag->slots.at(slot)->transform();
        return t->childCount() ? t->GetChild(0)->gameObject() : nullptr;
    }
    // Sends a pointer click to the middle of the object's canvas rectangle instead of calling its
    // handler, so the layout and the pointer system are tested along with the window.
    void Click(GameObject* go) {
        engine::Rect r = engine::RectTransform::CanvasRectOf(go);
        world.System<engine::PointerEventSystem>().Click(r.center());
    }
    // Null when the manager has no menu to give, because dynamic_cast passes a null pointer
    // through. The stale cell check depends on that.
    UIItemMenu* Menu() {
        return dynamic_cast<UIItemMenu*>(UIManager::Instance().GetScriptFromUI(typeid(UIItemMenu)));
    }
    // Reads the button's own active flag, which does not change when a parent is hidden.
    static bool On(const engine::Ref<engine::Button>& b) { return b->gameObject()->activeSelf(); }

    std::shared_ptr<PlayerInventory> inventory;
    GameObject* cell = nullptr;
};

TEST_F(InventoryWindows, BagFillsOneCellASlotAndRefillsOnlyWhileShown) {
    engine::LogCapture log;
    InventoryItem potion = Give(item_defs::Potion, 3);
    InventoryItem sword = Give(item_defs::Sword);
    InventoryItem bow = Give(item_defs::Bow);
    UIBag* bag = ShowBag();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->slots.size(), 8u);
    ASSERT_EQ(bag->ItemList.size(), 3u);
    // Checks that cell i is the child of slot i, so the bag's list order and the order on screen
    // agree.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(CellIn(bag, i), bag->ItemList[i]->gameObject()) << i;
    EXPECT_EQ(CellIn(bag, 3), nullptr);
    EXPECT_EQ(bag->ItemList[0]->curritemGuid, potion._Guid);
    EXPECT_EQ(bag->ItemList[0]->amout->text, "3");

    // Two items left: cells 0 and 1 refill; cell 2 keeps its look but stands for nothing owned.
    inventory->InventoryItems.erase(inventory->InventoryItems.begin());
    // Raising the event refreshes the open bag without showing it again. The potion was first in
    // the list, so the sword moves up to cell 0 and the bow to cell 1.
    EventCenter::UpDateBagUI();
    EXPECT_EQ(bag->ItemList.size(), 3u);
    EXPECT_EQ(bag->ItemList[0]->curritemGuid, sword._Guid);
    EXPECT_EQ(bag->ItemList[1]->curritemGuid, bow._Guid);
    // Cells 1 and 2 now carry the same guid, so the guid alone cannot tell a live cell from a
    // stale one; canClick does.
    EXPECT_EQ(bag->ItemList[2]->curritemGuid, bow._Guid);
    EXPECT_TRUE(bag->ItemList[1]->canClick);
    EXPECT_FALSE(bag->ItemList[2]->canClick);
    Click(bag->ItemList[2]->btnClick->gameObject());
    EXPECT_EQ(Menu(), nullptr) << "a stale cell opens no menu";

    // Shown again: still one subscription; hidden: none.
    UIManager::Instance().Close(typeid(UIBag));
    ShowBag();
    // The log line stands for one run of the refresh handler. The count is taken after the bag is
    // shown, so that lines from earlier refreshes don't matter: one more raise must add exactly
    // one, where a doubled subscription would add two.
    const int before = LogLinesWith(log, engine::LogLevel::Message, "调用了更新背包");
    EventCenter::UpDateBagUI();
    EXPECT_EQ(LogLinesWith(log, engine::LogLevel::Message, "调用了更新背包"), before + 1);
    UIManager::Instance().Close(typeid(UIBag));
    EventCenter::UpDateBagUI();
    EXPECT_EQ(LogLinesWith(log, engine::LogLevel::Message, "调用了更新背包"), before + 1);
}

TEST_F(InventoryWindows, BagWithMoreItemsThanSlotsShowsWhatFits) {
    engine::LogCapture log;
    for (int i = 0; i < 11; ++i) Give(item_defs::Sword);
    UIBag* bag = ShowBag();
    EXPECT_EQ(bag->ItemList.size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_NE(CellIn(bag, i), nullptr);
    // Eleven swords stay eleven separate entries; eight fill the slots and 11 - 8 = 3 are
    // reported, in a single warning and not one for each item.
    EXPECT_EQ(LogLinesWith(log, engine::LogLevel::Warning, "the last 3 are not shown"), 1);
}

TEST_F(InventoryWindows, BagPushesItsEscapeEntryOnlyWhenItReallyShows) {
    engine::LogCapture log;
    EscapeActionStack& esc = EventCenter::Event_KeyCodeEsc;
    // The canvas puts its own entry on the stack once the world has run, so the step must come
    // before the count that the rest of the test builds on.
    Step(0.1f);
    ASSERT_EQ(esc.Count(), 1u);  // the canvas's own entry
    ShowBag();
    EXPECT_EQ(esc.Count(), 2u);
    // Escape runs the bag's entry, which both closes the window and leaves the stack, so the count
    // drops from 2 to 1.
    EventCenter::DoEvent_KeyCodeEsc();
    EXPECT_FALSE(UIManager::Instance().IsOpen(typeid(UIBag)));
    EXPECT_EQ(esc.Count(), 1u);

    // Without its cell template and no bundles to load it from, the bag stays blank, pushes nothing
    // and takes nothing off the stack when hidden.
    made["UI/UIBag"]->GetComponent<UIBag>()->bagItem = nullptr;
    UIManager::Instance().Close(typeid(UIBag));
    // Clearing the template's bagItem does not reach a bag that was already created from it.
    // Dropping the stored instance makes the next Show build one from the changed template.
    UIManager::Instance().UIResources[typeid(UIBag)].Instance = nullptr;  // a fresh copy
    ShowBag();
    EXPECT_TRUE(UIManager::Instance().IsOpen(typeid(UIBag)));
    EXPECT_EQ(esc.Count(), 1u);
    // The count must stay at 1. A bag that popped an entry it never pushed would take away the
    // canvas's own.
    UIManager::Instance().Close(typeid(UIBag));
    EXPECT_EQ(esc.Count(), 1u);
    EXPECT_EQ(LogLinesWith(log, engine::LogLevel::Error, "资源加载失败:Assets/AB/UI/CommonItem.prefab"), 1);
}

TEST_F(InventoryWindows, BagLoadsItsCellFromTheBundlesAndAHideMeanwhileEndsThatShow) {
    ASSERT_TRUE(engine::ContentSetup(world, CONTENT_DIR, ASSETS_DIR));
    world.CreateGameObject("ABManager")->AddComponent<ABManager>()->IsUseAb = true;
    // Cleared on the template before the first Show, so that the bag starts without a cell and has
    // to ask the bundles for it.
    made["UI/UIBag"]->GetComponent<UIBag>()->bagItem = nullptr;
    Give(item_defs::Potion, 4);
    EscapeActionStack& esc = EventCenter::Event_KeyCodeEsc;
    Step(0.1f);
    // The count is kept as a baseline, so the checks below hold whatever is already on the stack.
    const size_t entries = esc.Count();

    // Hidden before the cell template arrives: no cells, no subscription, no escape entry.
    UIBag* bag = UIManager::Instance().Show<UIBag>().Result();
    UIManager::Instance().Close(typeid(UIBag));
    // Gives the pending load frames in which to finish. If the bag filled itself on arrival
    // without checking that it is still shown, the three checks below would catch it.
    world.StepFrames(3);
    EXPECT_TRUE(bag->ItemList.empty());
    EXPECT_TRUE(EventCenter::UpDateBagUI.IsEmpty());
    EXPECT_EQ(esc.Count(), entries);

    ShowBag();
    // The earlier pointer is still used here, so the test also relies on the manager showing the
    // same bag again after Close. The one potion entry makes one cell, with its amount of 4 as
    // text.
    ASSERT_EQ(bag->ItemList.size(), 1u);
    EXPECT_EQ(bag->ItemList[0]->amout->text, "4");
    EXPECT_EQ(esc.Count(), entries + 1);
    UIManager::Instance().Close(typeid(UIBag));
    EXPECT_EQ(esc.Count(), entries);
}

TEST_F(InventoryWindows, ClickedCellOpensTheMenuWhoseButtonsFitTheItem) {
    auto task = std::make_shared<GrimholdTest::OdinDataItem>();
    task->ID = 5;
    task->ItemType = ItemType::TASK;
    // A task item is put straight into the definitions, as an example of a type that offers
    // neither riding, using nor equipping.
    DataItem::Instance().AllItemConfigDic[5] = task;
    Give(item_defs::Potion);
    Give(5);
    Give(item_defs::Sword);
    UIBag* bag = ShowBag();
    struct Case {
        size_t cell;
        bool ride, use, weapons;
    };
    // The cells follow the Give order: 0 is the potion with Btn_Use, 1 the task item with none of
    // the optional buttons, 2 the sword with Btn_Ride and both weapon buttons.
    for (Case c : {Case{0, false, true, false}, Case{1, false, false, false}, Case{2, true, false, true}}) {
        SCOPED_TRACE(c.cell);
        Click(bag->ItemList[c.cell]->btnClick->gameObject());
        UIItemMenu* menu = Menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->gameObject()->activeSelf());
        EXPECT_EQ(menu->currItemGuid, bag->ItemList[c.cell]->curritemGuid);
        // The menu opens 150 to the right of the clicked cell, so its position has to be set again
        // on each show.
        EXPECT_EQ(menu->transform()->position().x, bag->ItemList[c.cell]->transform()->position().x + 150);
        EXPECT_TRUE(On(menu->Btn_Check));
        EXPECT_EQ(On(menu->Btn_Ride), c.ride);
        EXPECT_EQ(On(menu->Btn_Use), c.use);
        EXPECT_EQ(On(menu->Btn_EquipWeapon1), c.weapons);
        EXPECT_EQ(On(menu->Btn_EquipWeapon2), c.weapons);
        EXPECT_FALSE(On(menu->Btn_Equip));
        EXPECT_FALSE(On(menu->Btn_EquipAdornment1));
        // Closed between cases, so that each click has to open the menu itself and can't pass on
        // one left open for the previous item.
        UIManager::Instance().Close(typeid(UIItemMenu));
    }
}

TEST_F(InventoryWindows, EquipButtonPutsTheWeaponInTheHandOnceHoweverOftenTheMenuShowed) {
    int reloads = 0;
    // The flag is true for the left hand, so reloads counts just the calls for the right hand.
    PlayerData::Instance().playerWeaponSlotManager = [&](bool left) { reloads += left ? 0 : 1; };
    Give(item_defs::Bow);
    InventoryItem sword = Give(item_defs::Sword);
    UIBag* bag = ShowBag();
    UICommonItem* swordCell = bag->ItemList[1].get();
    ASSERT_EQ(swordCell->curritemGuid, sword._Guid);
    for (int i = 0; i < 3; ++i) {
        Click(swordCell->btnClick->gameObject());
        // The menu is closed after the first and second show and left open after the third,
        // because the button is pressed below.
        if (i < 2) UIManager::Instance().Close(typeid(UIItemMenu));
    }
    UIItemMenu* menu = Menu();
    // A listener added on each show without removing the old one would make this 3, and a single
    // press would then equip three times.
    EXPECT_EQ(menu->Btn_EquipWeapon1->onClick.Count(), 1u);
    Step(0.3f);  // faded in
    menu->Btn_EquipWeapon1->Press();
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "the menu hides once it has acted";
    ASSERT_NE(inventory->rightWeapon(), nullptr);
    EXPECT_EQ(inventory->rightWeapon()->_Guid, sword._Guid);
    EXPECT_EQ(reloads, 1) << "the player's right hand took the sword";

    // The worn ring shows on the player's model.
    std::vector<std::string> shown;
    // Collects the parts that are switched on and ignores those switched off, so the check below
    // is not upset by old parts being hidden first.
    PlayerData::Instance()._ModelSkin = [&](const std::vector<std::string>& parts, bool on) {
        if (on) shown.insert(shown.end(), parts.begin(), parts.end());
    };
    InventoryItem ring = Give(item_defs::Ring);
    // The menu is pointed at the ring directly, since no cell was made for it in the bag. The
    // handler then works on the guid that ShowUI stored.
    menu->ShowUI(ring._Guid, {});
    menu->OnClickEquipAdornment(2).Result();
    // The ring is the one accessory given, and accessory slot 2 is expected to hold 0 for it.
    EXPECT_EQ(inventory->accessoriesItems[2], 0);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "ring"), shown.end());
}

TEST_F(InventoryWindows, MenuForAGuidNobodyOwnsDoesNothing) {
    engine::LogCapture log;
    Give(item_defs::Sword);
    UIItemMenu* menu = UIManager::Instance().Show<UIItemMenu>().Result();
    menu->ShowUI("no-such-guid", {});
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    menu->OnClickBtn_EquipWeapon(0, 0).Result();
    menu->OnClickBtn_EquipArmor().Result();
    menu->OnClickEquipAdornment(0).Result();
    EXPECT_EQ(inventory->weaponsInRightHandSlots[0], -1);
    // One error line comes from ShowUI and one from each of the three handlers, so 1 + 3 = 4. The
    // handlers must look the guid up again themselves, and the owned sword must not be taken in
    // its place: right-hand slot 0 stays at -1.
    EXPECT_EQ(LogLinesWith(log, engine::LogLevel::Error, "no-such-guid"), 4);
}

// The equipment window with a weapon list in a vertical scroll view and three slots.
class EquipWindow : public InventoryWindows {
protected:
    void SetUp() override {
        InventoryWindows::SetUp();
        MakeTemplate<UIEquip>("UIEquip", [&](UIEquip* w) {
            w->basePanel = Stretched("Base", w->gameObject());
            w->showEqiuipPanel = Stretched("List", w->gameObject());
            struct SlotDef {
                int idx1, idx2;
            };
            // Three combinations of indices: two slots differ in idx2, and the last has -1 there.
            // The x position comes from the number of slots already added, which gives -200, -50
            // and 100.
            for (SlotDef d : {SlotDef{0, 0}, SlotDef{0, 1}, SlotDef{1, -1}}) {
                GameObject* go = world.CreateGameObject("Slot", w->basePanel->transform());
                go->AddComponent<engine::RectTransform>()->sizeDelta = {80, 80};
                go->transform()->set_localPosition(
                    {-200.f + 150.f * static_cast<float>(w->allEquipArr.size()), 0, 0});
                go->AddComponent<engine::Image>();
                go->AddComponent<engine::Button>();
                auto* slot = go->AddComponent<UIEquipSlot>();
                slot->idx1 = d.idx1;
                slot->idx2 = d.idx2;
                slot->Slot = EquipSlot::Weapon;
                w->allEquipArr.emplace_back(slot);
            }
            GameObject* root = world.CreateGameObject("Scroll", w->showEqiuipPanel->transform());
            root->AddComponent<engine::RectTransform>()->sizeDelta = {200, 300};
            auto* scroll = root->AddComponent<engine::ScrollRect>();
            scroll->horizontal = false;
            GameObject* viewport = Stretched("Viewport", root);
            GameObject* content = world.CreateGameObject("Content", viewport->transform());
            auto* c = content->AddComponent<engine::RectTransform>();
            // Anchors and pivot in the top left corner make cell positions run right and
            // downwards, with y below zero.
            c->anchorMin = c->anchorMax = c->pivot = {0, 1};
            scroll->content = c;
            scroll->viewport = viewport->GetComponent<engine::RectTransform>();
            auto* grid = content->AddComponent<engine::GridLayoutGroup>();
            grid->cellSize = {100, 100};
            // The grid is there for its cellSize. Left enabled, it would lay the children out
            // itself and compete with MyScrollView.
            grid->set_enabled(false);
            w->myScrollView = root->AddComponent<MyScrollView>();
            // The cell template gets a rectangle, an image and a button but no UICommonItem, so
            // the ones the test finds in the list come from the code that fills it.
            w->item = world.CreateGameObject("Cell", root->transform())->transform();
            w->item->gameObject()->AddComponent<engine::RectTransform>();
            w->item->gameObject()->AddComponent<engine::Image>();
            w->item->gameObject()->AddComponent<engine::Button>();
        });
    }
};

TEST_F(EquipWindow, SlotsShowTheWornWeaponsAndAClickListsTheWeaponsThatFit) {
    InventoryItem axe = Give(item_defs::Axe);
    InventoryItem sword = Give(item_defs::Sword);
    Give(item_defs::Shapeless);  // equipable, no slot
    InventoryItem bow = Give(item_defs::Bow);
    // Equipped before the window is shown, so the slot at indices 0, 1 has to pick up the sword
    // while opening, without any event.
    inventory->Equip(&inventory->WeaponInventory[0], 0, 1);  // the sword (sorted first)
    EscapeActionStack& esc = EventCenter::Event_KeyCodeEsc;
    const size_t entries = esc.Count();
    UIEquip* w = UIManager::Instance().Show<UIEquip>().Result();
    Step(0.3f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(esc.Count(), entries + 1);
    EXPECT_TRUE(w->basePanel->activeSelf());
    EXPECT_FALSE(w->showEqiuipPanel->activeSelf());
    EXPECT_EQ(w->allEquipArr[1]->equip._Guid, sword._Guid);
    ASSERT_NE(w->allEquipArr[1]->icon->sprite, nullptr);
    EXPECT_EQ(w->allEquipArr[1]->icon->sprite, DataItem::Instance().GetItemByID(item_defs::Sword)->Icon);
    EXPECT_EQ(w->allEquipArr[2]->equip._Guid, sword._Guid) << "the weapon list's second entry";

    Click(w->allEquipArr[0]->gameObject());
    EXPECT_FALSE(w->basePanel->activeSelf());
    EXPECT_TRUE(w->showEqiuipPanel->activeSelf());
    std::vector<std::string> listed;
    for (auto& info : w->myScrollView->itemInfoList)
        listed.push_back(std::any_cast<Weapon>(info->mDataBase)._Guid);
    // The items were given as axe, sword, bow, so this fixes the list's own order too. The worn
    // sword stays in the list and the shapeless item is left out.
    EXPECT_EQ(listed, (std::vector<std::string>{sword._Guid, bow._Guid, axe._Guid}));
    // Each cell shows its weapon.
    ASSERT_EQ(w->myScrollView->classItemList.size(), 3u);
    std::vector<std::string> cells;
    for (auto& [t, pair] : w->myScrollView->classItemList) {
        auto* c = dynamic_cast<UICommonItem*>(pair.itemClass.get());
        ASSERT_NE(c, nullptr);
        EXPECT_NE(c->img_Item->sprite, nullptr);
        // These cells offer no item menu: canClick is the same flag that stops a stale bag cell
        // from opening one.
        EXPECT_FALSE(c->canClick);
        cells.push_back(c->curritemGuid);
    }
    // classItemList is walked in its own order, which need not be the weapon order. Both sides are
    // sorted, since the order was already checked on itemInfoList.
    std::sort(cells.begin(), cells.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(cells, listed);

    EventCenter::DoEvent_KeyCodeEsc();
    EXPECT_FALSE(UIManager::Instance().IsOpen(typeid(UIEquip)));
    EXPECT_EQ(esc.Count(), entries);
}

// Icons on two pages of slots, dragged with the pointer.
class BagDrag : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        for (int p = 0; p < 2; ++p) {
            GameObject* page = world.CreateGameObject("Page" + std::to_string(p), canvas->transform());
            page->AddComponent<engine::RectTransform>()->sizeDelta = {400, 100};
            page->transform()->set_localPosition({0, 200.f - 400.f * p, 0});
            // Three slots a page at x -120, 0 and 120, with the pages at y 200 and -200. Each slot
            // has an image, so that a pointer ray can land on it when an icon is dropped.
            for (int s = 0; s < 3; ++s) {
                GameObject* slot = world.CreateGameObject("Slot" + std::to_string(s), page->transform());
                slot->AddComponent<engine::RectTransform>()->sizeDelta = {80, 80};
                slot->transform()->set_localPosition({-120.f + 120.f * s, 0, 0});
                slot->AddComponent<engine::Image>();
                slots[p][s] = slot;
            }
        }
        a = Icon(slots[0][0], 1);
        b = Icon(slots[0][1], 2);
    }
    GameObject* Icon(GameObject* slot, int id) {
        GameObject* icon = world.CreateGameObject("Icon" + std::to_string(id), slot->transform());
        icon->AddComponent<engine::RectTransform>()->sizeDelta = {60, 60};
        icon->AddComponent<engine::Image>();
        icon->AddComponent<UIIconItem>()->id = id;
        icon->AddComponent<UIBagDrag>();
        return icon;
    }
    engine::Vector2 Centre(GameObject* go) { return engine::RectTransform::CanvasRectOf(go).center(); }
    GameObject* slots[2][3]{};
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

TEST_F(BagDrag, DropMovesSwapsOrReturns) {
    struct Case {
        const char* name;
        int toPage, toSlot;  // -1: off every slot
        int aPage, aSlot;    // where icon a ends
        int bPage, bSlot;    // where icon b ends
    };
    // Dropping on a free slot of the same page moves the icon, and dropping on an occupied one
    // swaps: a goes to slot 1 and b to slot 0. A slot on the other page, or no slot, sends a back
    // to slot 0.
    const Case cases[] = {
        {"EmptySlotOfThePage", 0, 2, 0, 2, 0, 1},
        {"OntoAnotherIcon", 0, 1, 0, 1, 0, 0},
        {"SlotOfAnotherPage", 1, 0, 0, 0, 0, 1},
        {"Nowhere", -1, -1, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same layout, since the one before may have moved or swapped
        // the icons. Clearing the local position puts the icon back in the middle of its slot.
        a->transform()->SetParent(slots[0][0]->transform(), false);
        a->transform()->set_localPosition({});
        b->transform()->SetParent(slots[0][1]->transform(), false);
        b->transform()->set_localPosition({});
        engine::Vector2 to = c.toPage < 0 ? engine::Vector2(5, 995) : Centre(slots[c.toPage][c.toSlot]);
        world.System<engine::PointerEventSystem>().Drag(Centre(a), to, 6);
        EXPECT_EQ(a->transform()->parent(), slots[c.aPage][c.aSlot]->transform());
        EXPECT_EQ(b->transform()->parent(), slots[c.bPage][c.bSlot]->transform());
        EXPECT_EQ(Centre(a), Centre(slots[c.aPage][c.aSlot])) << "the icon sits in its slot";
        EXPECT_TRUE(a->GetComponent<UIBagDrag>()->isRaycastLocationValid);
        // The icon lies on top of its slot, so a ray at its centre must hit the icon and not the
        // slot image beneath; otherwise it could not be picked up a second time.
        EXPECT_EQ(world.System<engine::PointerEventSystem>().Raycast(Centre(a)), a)
            << "it catches rays again";
    }
}

}  // namespace
