/*
 * Drives the classic HUD and the developer console over hand-built widgets and checks what reaches
 * the bars, slots, message list, inventory and buffs. Data flows through singletons: the fixture
 * puts an inventory and a player manager into PlayerData, and the HUD reads them from there. A
 * refresh is asked for by setting a "has change" flag, which the HUD handles in a later frame and
 * clears when it is done. The console fixture adds a panel to the same setup, so a command's
 * effect can be seen in the game data and on the HUD together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../player/ItemDefinitions.h"
#include "UIFixture.h"
#include "character/BuffManager.h"
#include "data/DataBuff.h"
#include "engine/assets/ContentSetup.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ABManager.h"
#include "player/InputContentManager.h"
#include "player/PlayerData.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"
#include "player/PlayerTypes.h"
#include "player/SliderControl.h"
#include "ui/TextControl.h"
#include "ui/UIConsole.h"
#include "ui/UIMain.h"

namespace {

using engine::GameObject;

// The classic HUD opened directly, over a player (kept inactive: only its statistics, buffs and
// inventory take part) and a real inventory.
class HudFixture : public UIFixture {
protected:
    // Definitions, inventory and player are in their singletons before the HUD is shown, so it
    // never runs a frame here without its data unless a test takes that data away.
    void SetUp() override {
        UIFixture::SetUp();
        item_defs::Load();
        // A sprite of its own for the potion lets a test check by pointer that the quick slot
        // shows exactly this icon.
        DataItem::Instance().GetItemByID(item_defs::Potion)->Icon = std::make_shared<engine::Sprite>();
        auto buff = std::make_shared<GrimholdTest::OdinDataBuff>();
        buff->Id = 12;
        buff->Duration = 10;
        // The map key must match the buff's Id, as lookups go by the key. 12 is the only buff this
        // fixture adds; the tests use 99 as an unknown one.
        DataBuff::Instance().AllBuffConfigDic[12] = buff;
        inventory = std::make_shared<PlayerInventory>();
        inventory->FristInit();
        PlayerData::Instance()._PlayerInventory = inventory;
        player = world.CreateGameObject("Player");
        player->SetActive(false);
        buffs = player->AddComponent<BuffManager>();
        property = player->AddComponent<PlayerProperty>();
        manager = player->AddComponent<PlayerManager>();
        // The links between the player's components are set by hand, so nothing depends on the
        // inactive player finding them itself.
        manager->_BuffManager = buffs;
        manager->playerProperty = property;
        PlayerData::Instance()._PlayerManager = manager;

        UIManager::Instance().Register<UIMain>("UIMain", UIManager::UILayer::Level1);
        MakeTemplate<UIMain>("UIMain", [&](UIMain* w) {
            w->healthBar = Bar("Health", w->gameObject());
            w->staminaBar = Bar("Stamina", w->gameObject());
            w->_UIShowMessage = Stretched("Messages", w->gameObject())->AddComponent<UIShowMessage>();
            GameObject* quick = Stretched("Quick", w->gameObject());
            w->quickItemSlot = quick->AddComponent<engine::Image>();
            // Starts hidden, so that finding it active later shows that the HUD turned it on. The
            // spell image is left as created, and the tests expect the HUD to hide it.
            quick->SetActive(false);
            w->quickSpell = Stretched("Spell", w->gameObject())->AddComponent<engine::Image>();
        });
        hud = UIManager::Instance().Show<UIMain>().Result();
    }
    // The singletons outlive the test, while the player manager belongs to this test's world, so
    // its pointer must not be left behind for the next test.
    void TearDown() override {
        UIFixture::TearDown();
        PlayerData::Instance()._PlayerInventory = nullptr;
        PlayerData::Instance()._PlayerManager = nullptr;
        DataBuff::Instance().Reset();
        item_defs::Unload();
    }
    // Each bar starts 100 wide and 20 high; the width checks in the tests count from there. The
    // rect and slider are added before the control that works on them.
    SliderControl* Bar(const std::string& name, GameObject* parent) {
        GameObject* go = world.CreateGameObject(name, parent->transform());
        go->AddComponent<engine::RectTransform>()->sizeDelta = {100, 20};
        go->AddComponent<engine::Slider>();
        return go->AddComponent<SliderControl>();
    }
    // Copies the queue, front to back, into a vector that can be compared with a literal list.
    std::vector<std::string> Messages() const {
        auto& q = hud->_UIShowMessage->MsgList;
        return {q.begin(), q.end()};
    }

    // Held here as well as in PlayerData, so a test can withdraw the inventory and later put the
    // same one back.
    std::shared_ptr<PlayerInventory> inventory;
    GameObject* player = nullptr;
    BuffManager* buffs = nullptr;
    PlayerProperty* property = nullptr;
    PlayerManager* manager = nullptr;
    UIMain* hud = nullptr;
};

// The slider's range and value change at once, while the bar's width moves towards the maximum
// over about a second. Both halves are checked at separate times.
TEST_F(HudFixture, StatBarTakesTheStatisticAndGrowsToItsMaximum) {
    SliderControl* bar = Bar("Bar", canvas);
    PropFloat health(120, 0);
    // Current is lowered below the maximum, so the two cannot be mixed up: maxValue must be 120
    // and value 80.
    health.current = 80;
    bar->SetSliderByPropInt(health);
    EXPECT_EQ(bar->slider->maxValue, 120);
    EXPECT_EQ(bar->slider->value(), 80);
    // Halfway through, the width must lie strictly between 100 and 120, which rules out a jump.
    // After 1.1 s in total it has arrived, with the height untouched.
    Step(0.5f);
    EXPECT_GT(bar->rectTf->sizeDelta.x, 100);
    EXPECT_LT(bar->rectTf->sizeDelta.x, 120);
    Step(0.6f);
    EXPECT_FLOAT_EQ(bar->rectTf->sizeDelta.x, 120);
    EXPECT_FLOAT_EQ(bar->rectTf->sizeDelta.y, 20);

    // Two in quick succession: the later maximum wins once both have run.
    bar->SetSliderByPropInt(PropFloat(100, 0));
    world.Step(0.02f);
    // The maximum is the sum of both arguments, 100 + 50 = 150, and a new statistic starts full,
    // so the value is 150 too. This second change begins 0.02 s after the first, while that one is
    // still running.
    bar->SetSliderByPropInt(PropInt(100, 50));
    Step(1.2f);
    EXPECT_FLOAT_EQ(bar->rectTf->sizeDelta.x, 150);
    EXPECT_EQ(bar->slider->value(), 150);

    // This variant changes only the slider: the range drops to 40 but the width stays at the 150
    // reached before.
    bar->SetSliderByPropIntWithoutMove(PropInt(40, 0));
    Step(1.2f);
    EXPECT_EQ(bar->slider->maxValue, 40);
    EXPECT_FLOAT_EQ(bar->rectTf->sizeDelta.x, 150) << "no width change";
}

TEST_F(HudFixture, TextControlSetsOnlyTheTextItHas) {
    auto* bare = Stretched("Bare", canvas)->AddComponent<TextControl>();
    // With no text component on the object, both calls must simply do nothing; getting past them
    // is the check.
    bare->ShowContent("x");
    bare->ShowContentInPro("x");
    GameObject* labelled = Stretched("Labelled", canvas);
    auto* text = labelled->AddComponent<engine::Text>();
    labelled->AddComponent<TextControl>()->ShowContent("hello");
    EXPECT_EQ(text->text, "hello");
}

TEST_F(HudFixture, BarsFollowHealthAndStaminaAndTheQuickSlotShowsItsItem) {
    ASSERT_NE(hud, nullptr);
    // In play the statistics drive the bars themselves.
    property->healthBar = hud->healthBar;
    property->InitHp(PropFloat(120, 0));
    EXPECT_EQ(hud->healthBar->slider->value(), 120);
    // 120 - 45 = 75. The bar follows at once, with no flag set and no frame stepped, because the
    // statistic holds a link to it.
    property->ChangeCurrentHP(-45);
    EXPECT_EQ(hud->healthBar->slider->value(), 75);
    EXPECT_EQ(hud->healthBar->slider->maxValue, 120);

    // The refresh requests read the statistics on the next frame.
    property->stamina = PropFloat(50, 10);
    // The maximum is 50 + 10 = 60 and the current value is set to 20, so the refresh must carry
    // over two different numbers.
    property->stamina.current = 20;
    hud->staminaBarHasChange = true;
    // Slot 0 cannot be registered; a saved inventory may still hold an item there.
    inventory->_QuickItemSlot.quickItems[0] = BagItem(item_defs::Potion, 1, 0);
    hud->quickItemSlotHasChange = true;
    hud->spellHasChange = true;
    world.Step(0.02f);
    EXPECT_FALSE(hud->staminaBarHasChange);
    EXPECT_EQ(hud->staminaBar->slider->value(), 20);
    EXPECT_EQ(hud->staminaBar->slider->maxValue, 60);
    EXPECT_FALSE(hud->quickItemSlotHasChange);
    EXPECT_TRUE(hud->quickItemSlot->gameObject()->activeSelf());
    EXPECT_EQ(hud->quickItemSlot->sprite, DataItem::Instance().GetItemByID(item_defs::Potion)->Icon);
    EXPECT_FALSE(hud->spellHasChange);
    EXPECT_FALSE(hud->quickSpell->gameObject()->activeSelf()) << "no spell learnt";
    // The width follows a smaller maximum as well, shrinking from 100 to 60.
    Step(1.1f);
    EXPECT_FLOAT_EQ(hud->staminaBar->rectTf->sizeDelta.x, 60);
}

// Takes the data away, lets the requests fail over many frames, then gives it back. A failed
// request keeps its flag, which is what makes the HUD try again.
TEST_F(HudFixture, APersistingFailureIsLoggedOnceAndTheRequestRetried) {
    engine::LogCapture log;
    PlayerData::Instance()._PlayerManager = nullptr;
    PlayerData::Instance()._PlayerInventory = nullptr;
    hud->hpBarHasChange = hud->quickItemSlotHasChange = hud->spellHasChange = true;
    Step(0.2f);
    EXPECT_EQ(LogLinesWith(log, engine::LogLevel::Error, "no player statistics"), 1) << log.Dump();
    EXPECT_EQ(LogLinesWith(log, engine::LogLevel::Error, "no inventory"), 2)
        << log.Dump();  // the quick item's and the spell's
    EXPECT_TRUE(hud->hpBarHasChange && hud->quickItemSlotHasChange && hud->spellHasChange);

    PlayerData::Instance()._PlayerManager = manager;
    PlayerData::Instance()._PlayerInventory = inventory;
    property->InitHp(PropFloat(30, 0));
    // One frame is enough once the data is back: all three flags clear. This test never links the
    // statistic to the bar, so the 30 comes from the refresh.
    world.Step(0.02f);
    EXPECT_FALSE(hud->hpBarHasChange || hud->quickItemSlotHasChange || hud->spellHasChange);
    EXPECT_EQ(hud->healthBar->slider->value(), 30);

    // Failing again after a success is news again.
    PlayerData::Instance()._PlayerManager = nullptr;
    hud->hpBarHasChange = true;
    Step(0.1f);
    // The capture has been open since the start, so this is one line from the first failure plus
    // one from the new one.
    EXPECT_EQ(LogLinesWith(log, engine::LogLevel::Error, "no player statistics"), 2);
}

// The console in the scene (it is never asked for through the window manager).
class ConsoleFixture : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        GameObject* go = Stretched("UIConsole", canvas);
        console = go->AddComponent<UIConsole>();
        GameObject* panel = world.CreateGameObject("Panel", go->transform());
        panel->AddComponent<engine::RectTransform>();
        // Placed at the closed position by hand, since no template does it here; the slide test
        // expects the panel to return to this x.
        panel->transform()->set_localPosition({UIConsole::kClosedX, 0, 0});
        console->Panel = panel;
        console->InputField =
            world.CreateGameObject("Field", panel->transform())->AddComponent<engine::InputField>();
        console->Btn_Show = world.CreateGameObject("Show", go->transform())->AddComponent<engine::Button>();
    }
    void TearDown() override {
        // The input state is a singleton. A test that leaves the panel open would otherwise pass
        // the text-input state on to the next one.
        InputContentManager::Instance().EnterNormalState();
        HudFixture::TearDown();
    }
    // Adds up all stacks with this id and level, so stacks of 2 and 3 count as 5. Other levels of
    // the same item are left out.
    int Owned(int id, int level) const {
        int n = 0;
        for (const auto& item : inventory->InventoryItems)
            if (item.Id == id && item.Level == level) n += item.Amout;
        return n;
    }
    UIConsole* console = nullptr;
};

TEST_F(ConsoleFixture, CommandsChangeTheGameAndEmptyTheFieldOnlyWhenTheyRan) {
    // One typed line and all it should leave behind. Emptied means the field was cleared, which
    // also happens for commands that had no effect, such as an unknown item or name.
    struct Case {
        const char* line;
        bool emptied;
        int potions;  // of item 1 at `level`
        int level;
        bool buffed;
        std::vector<std::string> messages;
    };
    // Built for level 0 but also expected from the level 3 command, so the announcement does not
    // depend on the level.
    const std::string potionMsg = PlayerData::GetItemMsg(InventoryItem(item_defs::Potion, 2, 0));
    // Outer spaces and letter case of the command are ignored. Inner spaces count: "additem  1 2"
    // has an empty first argument and is refused, while "addmsg hello  world" posts three
    // messages, the middle one empty. Missing or non-numeric arguments leave the line in the
    // field.
    const Case cases[] = {
        {"  ADDITEM 1 2  ", true, 2, 0, false, {potionMsg}},
        {"additem 1 2 3", true, 2, 3, false, {potionMsg}},
        {"additem 1 x", false, 0, 0, false, {}},
        {"additem  1 2", false, 0, 0, false, {}},
        {"additem 1", false, 0, 0, false, {}},
        {"additem 777 1", true, 0, 0, false, {}},
        {"addbuff PLAYER 12", true, 0, 0, true, {"对象：player,添加了Buff:12"}},
        {"addbuff monster 12", true, 0, 0, false, {}},
        {"addbuff player 99", true, 0, 0, false, {}},
        {"addbuff player", false, 0, 0, false, {}},
        {"addmsg hello  world", true, 0, 0, false, {"hello", "", "world"}},
        {"camerashake", true, 0, 0, false, {}},
        {"nonsense 5", true, 0, 0, false, {}},
        {"   ", false, 0, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case starts from no items, buffs or messages, so its expectations do not depend on
        // the rows before it.
        inventory->InventoryItems.clear();
        buffs->currBuffs.clear();
        hud->_UIShowMessage->MsgList.clear();
        console->InputField->SetText(c.line);
        console->DoCommand();
        // A refused line must remain exactly as typed, outer spaces included.
        EXPECT_EQ(console->InputField->text, c.emptied ? "" : c.line);
        EXPECT_EQ(Owned(item_defs::Potion, c.level), c.potions);
        EXPECT_EQ(buffs->HasBuff(12), c.buffed);
        EXPECT_EQ(Messages(), c.messages);
    }
}

// Needs the shipped content and the bundle manager, because learning a spell loads its asset.
// Hence also the frames stepped before the results are read.
TEST_F(ConsoleFixture, RememberSpellLearnsTheShippedSpellAndTheHudTriesItsIconOnce) {
    RegisterPlayerTypes();
    ASSERT_TRUE(engine::ContentSetup(world, CONTENT_DIR, ASSETS_DIR));
    world.CreateGameObject("ABManager")->AddComponent<ABManager>()->IsUseAb = true;
    console->InputField->SetText("rememberspell 1");
    console->DoCommand();
    world.StepFrames(3);
    EXPECT_EQ(inventory->AllSpellList, std::vector<int>{1});
    EXPECT_EQ(Messages(), std::vector<std::string>{"学习了法术:1"});
    hud->_UIShowMessage->MsgList.clear();
    console->RememberSpell(99).Forget();  // no such spell asset
    world.StepFrames(3);
    EXPECT_EQ(inventory->AllSpellList, std::vector<int>{1});
    EXPECT_TRUE(Messages().empty()) << "nothing learnt, nothing announced";

    // The shipped spell names a template as its icon: it is reported once and the slot stays empty.
    engine::LogCapture log;
    hud->spellHasChange = true;
    Step(0.3f);
    // The flag clears although the icon failed, unlike the case of a missing inventory. The
    // request is not retried, so 0.3 s of frames gives one error line.
    EXPECT_FALSE(hud->spellHasChange);
    EXPECT_FALSE(hud->quickSpell->gameObject()->activeSelf());
    EXPECT_EQ(LogLinesWith(log, engine::LogLevel::Error, "cannot be shown"), 1) << log.Dump();
}

// Calls the method directly, without parsing. One call names a target that is not the player and
// the other an unknown buff; both must log an error and announce nothing.
TEST_F(ConsoleFixture, ABuffNobodyTookIsReportedAsAFailure) {
    engine::LogCapture log;
    console->AddBuff("monster", 12);
    console->AddBuff("player", 99);
    EXPECT_EQ(LogLinesWith(log, engine::LogLevel::Error, "took no buff"), 2);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ConsoleFixture, PanelSlidesInTakesTheKeyboardAndSlidesOut) {
    // Locked beforehand, so that the check after the slide shows the console released the cursor.
    engine::Cursor::set_lockState(engine::CursorLockMode::Locked);
    // The button, focus and input state change within the call itself; only the panel's movement
    // takes time.
    console->DoShow();
    EXPECT_TRUE(console->swithUI);
    EXPECT_FALSE(console->Btn_Show->gameObject()->activeSelf());
    EXPECT_TRUE(console->InputField->isFocused());
    EXPECT_EQ(InputContentManager::Instance()._InputState(), InputState::InputContent);
    Step(0.32f);
    EXPECT_FLOAT_EQ(console->Panel->transform()->localPosition().x, UIConsole::kOpenX);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);

    console->InputField->AppendText("addi");
    // Cancelling drops the half-typed text and returns the input state immediately, before the
    // panel has moved back.
    console->DoCanel();
    EXPECT_EQ(console->InputField->text, "");
    EXPECT_EQ(InputContentManager::Instance()._InputState(), InputState::Normal);
    Step(0.2f);
    EXPECT_FALSE(console->Btn_Show->gameObject()->activeSelf()) << "back only when the slide ends";
    // The total is now 0.32 s, the same time that sufficed for opening. At 0.2 s the button was
    // still hidden, so the slide ends between the two.
    Step(0.12f);
    EXPECT_TRUE(console->Btn_Show->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(console->Panel->transform()->localPosition().x, UIConsole::kClosedX);
}

}  // namespace
