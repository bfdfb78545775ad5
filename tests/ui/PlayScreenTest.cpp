/*
 * Tests three parts of the play screen: the mission text, the item pop-up and the interaction
 * prompt. MissionPanel takes its mission from the static currentMission hook or, when that is
 * unset, from the level's MissionManager, and composes it with localised words once the string
 * table has loaded. The pop-up and the prompt share one scheme, a fixed set of UICommonItem cells
 * filled from the front with the rest hidden, and look items up in the DataItem store.
 * Localization, DataItem and the mission hook are global, so the tests reset or refill them around
 * their own data.
 */
#include <gtest/gtest.h>

#include "data/DataItem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "game/MissionManager.h"
#include "player/InteractableUI.h"
#include "ui/GameUITypes.h"
#include "ui/ItemPopTipUIPanelView.h"
#include "ui/MissionPanel.h"
#include "ui/UICommonItem.h"

using namespace engine;

namespace {

class MissionPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUITypes();
        RegisterGameUITypes();
        Localization::Reset();
        auto table = std::make_shared<StringTable>();
        table->entries["任务"] = {{"zh", "任务"}};
        table->entries["剩余时间"] = {{"zh", "剩余时间"}};
        // The one entry whose text differs from its key. Seeing the longer text on the panel
        // proves that the table was used, since the other two would read the same either way.
        table->entries["喂食"] = {{"zh", "喂它吃东西"}};
        // The lambda holds the table by shared pointer, so the table outlives SetUp and stays
        // until the loader is replaced or reset.
        Localization::SetTableLoader([table](const std::string&) { return table; });
        GameObject* go = world.CreateGameObject("Panel");
        text = go->AddComponent<Text>();
        panel = go->AddComponent<MissionPanel>();
        panel->missionConetentText = text;
    }
    // Both are global state and would otherwise carry this test's mission and table into the next
    // one.
    void TearDown() override {
        MissionPanel::currentMission = nullptr;
        Localization::Reset();
    }
    World world;
    Text* text = nullptr;
    MissionPanel* panel = nullptr;
};

TEST_F(MissionPanelTest, ShowsContentProgressAndRoundedSecondsLeft) {
    struct Case {
        float left;
        const char* seconds;
    };
    world.StepFrames(2);  // the table has loaded
    // The seconds are rounded to the nearest whole number with halves going up: 42.6 gives 43, 0.4
    // gives 0 and 2.5 gives 3, where rounding halves to even would give 2.
    for (Case c : {Case{42.6f, "43"}, Case{0.4f, "0"}, Case{2.5f, "3"}}) {
        MissionPanelInfo m{"喂食", 1, 3, c.left};
        EXPECT_EQ(panel->Compose(m), std::string("任务:喂它吃东西(1/3\n\r剩余时间: ") + c.seconds + " s");
    }
    // An entry missing from the table shows its key.
    EXPECT_EQ(panel->Compose({"missing", 0, 1, 1}), "任务:missing(0/1\n\r剩余时间: 1 s");
}

// Tells two cases apart: while the table is loading the old text stays, and with the table there
// but no mission the text becomes empty.
TEST_F(MissionPanelTest, EmptyWithoutAMissionAndUnchangedWhileTheTableLoads) {
    text->text = "before";
    MissionPanel::currentMission = [] { return MissionPanelInfo{"喂食", 0, 2, 10}; };
    world.StepFrames(1);  // the first frame: the table is still on its way
    EXPECT_EQ(text->text, "before");
    world.StepFrames(2);
    EXPECT_EQ(text->text, "任务:喂它吃东西(0/2\n\r剩余时间: 10 s");
    // An explicitly empty optional: the hook is still set but reports that there is no mission,
    // which differs from the null hook of the next test.
    MissionPanel::currentMission = [] { return std::optional<MissionPanelInfo>(); };
    world.StepFrames(1);
    EXPECT_EQ(text->text, "");
}

// Leaves the hook unset, so the panel has to find the manager by itself, also when it appears
// after the panel is already running.
TEST_F(MissionPanelTest, FollowsTheLevelsMissionManager) {
    world.StepFrames(2);
    EXPECT_EQ(text->text, "") << "no mission manager yet";
    auto config = std::make_shared<MissionConfig>();
    config->targetCount = 2;
    config->missionContent = "喂食";
    config->CountDownTimeSecond = 30;
    GameObject* go = world.CreateGameObject("Missions");
    // Inactive until the mission list is set, so that the manager finds its configuration when it
    // is activated.
    go->SetActive(false);
    auto* missions = go->AddComponent<MissionManager>();
    missions->AllMissionConfig = {config};
    go->SetActive(true);
    // Moves the first mission from 0 to 1 of 2; the second call below reaches 2 of 2 and, with no
    // further mission in the list, leaves none current.
    missions->AddCurrentMissionProgressAndSetNext();
    world.StepFrames(2);
    // rfind with position 0 is a "starts with" test. The seconds are left out because the
    // countdown runs on while frames pass.
    EXPECT_EQ(text->text.rfind("任务:喂它吃东西(1/2\n\r剩余时间: ", 0), 0u) << text->text;
    missions->AddCurrentMissionProgressAndSetNext();  // the last mission done: none is current
    world.StepFrames(1);
    EXPECT_EQ(text->text, "");
}

TEST(ItemPopTipTest, FillsAsManyCellsAsItemsAndHidesTheRest) {
    engine::RegisterUITypes();
    RegisterGameUITypes();
    DataItem::Instance().Reset();
    auto potion = std::make_shared<GrimholdTest::OdinDataItem>();
    potion->ID = 1001;
    potion->Icon = std::make_shared<engine::Asset>();
    DataItem::Instance().AllItemConfigDic[1001] = potion;
    World world;
    GameObject* popup = world.CreateGameObject("ItemPopTipUI");
    GameObject* root = world.CreateGameObject("root", popup->transform());
    auto* view = popup->AddComponent<ItemPopTipUIPanelView>();
    view->root = root->transform();
    std::vector<UICommonItem*> cells;
    for (int i = 0; i < 4; ++i) {
        GameObject* cell = world.CreateGameObject("Cell", root->transform());
        // The cell's img_Item and amout are not assigned here but are read below: the cell finds
        // the Image and Text added to its own object.
        cell->AddComponent<Image>();
        cell->AddComponent<Text>();
        cells.push_back(cell->AddComponent<UICommonItem>());
    }
    auto items = [](std::vector<int> ids) {
        std::vector<InventoryItem> out;
        // The second argument is the amount, which the cell shows as "2".
        for (int id : ids) out.emplace_back(id, 2, 0);
        return out;
    };
    struct Case {
        std::vector<int> ids;
        int shown;
    };
    // The cases run in order on the same cells: two items show two, none hides them, and six items
    // show four, so items beyond the last cell are left out. Coming after the empty case, the last
    // one also checks that hidden cells are switched on again.
    for (const Case& c :
         {Case{{1001, 1001}, 2}, Case{{}, 0}, Case{{1001, 1001, 1001, 1001, 1001, 1001}, 4}}) {
        // Hidden before each case, so that the check below shows SetInfo itself opens the pop-up,
        // even for an empty list.
        popup->SetActive(false);
        view->SetInfo(items(c.ids));
        EXPECT_TRUE(popup->activeSelf());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(cells[i]->gameObject()->activeSelf(), i < c.shown) << i;
    }
    EXPECT_EQ(cells[0]->img_Item->sprite, potion->Icon);
    EXPECT_EQ(cells[0]->amout->text, "2");
    EXPECT_TRUE(cells[0]->canClick);

    LogCapture log;  // the store logs the miss
    // Id 4242 is not in the store. The cell was showing the potion a moment ago, so its sprite has
    // to be cleared and not left over from the previous item.
    view->SetInfo(items({4242}));
    EXPECT_EQ(cells[0]->img_Item->sprite, nullptr);  // not the potion's icon
    DataItem::Instance().Reset();
}

}  // namespace

namespace {

// A prompt holder laid out as its template: the story button and three item cells.
class InteractableUITest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUITypes();
        RegisterGameUITypes();
        DataItem::Instance().Reset();
        auto potion = std::make_shared<GrimholdTest::OdinDataItem>();
        potion->ID = 1001;
        DataItem::Instance().AllItemConfigDic[1001] = potion;
        GameObject* go = world.CreateGameObject("Interaction");
        // Stays inactive until the story button, the cells and the label exist. The component
        // collects the button and the cells on its own, so they have to be in the hierarchy before
        // it wakes.
        go->SetActive(false);
        GameObject* story = world.CreateGameObject("InteractionStory", go->transform());
        button = world.CreateGameObject("StoryText", story->transform())->AddComponent<Button>();
        GameObject* popup = world.CreateGameObject("ItemPopTipUI", go->transform());
        GameObject* root = world.CreateGameObject("root", popup->transform());
        for (int i = 0; i < 3; ++i) {
            GameObject* cell = world.CreateGameObject("Cell", root->transform());
            // These cells get a Text but no Image, and the potion has no icon, so filling them
            // must also work without a picture.
            cell->AddComponent<Text>();
            cells.push_back(cell->AddComponent<UICommonItem>());
        }
        ui = go->AddComponent<InteractableUI>();
        ui->interactableLabel = world.CreateGameObject("Label", go->transform())->AddComponent<Text>();
        go->SetActive(true);
    }
    World world;
    Button* button = nullptr;
    std::vector<UICommonItem*> cells;
    InteractableUI* ui = nullptr;
};

TEST_F(InteractableUITest, FindsItsPartsAndKeepsOneStoryListener) {
    EXPECT_EQ(ui->StoryButton.get(), button);
    ASSERT_EQ(ui->Items.size(), 3u);
    int clicks = 0;
    std::function<void()> action = [&] { ++clicks; };
    ui->SetClickStoryPanelAction(action);
    // Setting the same action again must replace the listener and not add one: a single press then
    // counts 1, where two listeners would count 2.
    ui->SetClickStoryPanelAction(action);
    button->Press();
    EXPECT_EQ(clicks, 1);
    // Passing null does not clear anything; the stored action stays in use and the next press
    // brings the count to 2.
    ui->SetClickStoryPanelAction(nullptr);  // re-registers the stored action
    button->Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(InteractableUITest, PickUpInfoFillsCellsAndHidesTheRestAndTheLabelFollowsTheText) {
    InventoryItem item(1001, 4, 0);
    // Set by hand so that the cell's curritemGuid can be compared with a known value.
    item._Guid = "g1";
    ui->SetPickUPInfo({item}, "");
    EXPECT_EQ(cells[0]->curritemGuid, "g1");
    EXPECT_TRUE(cells[0]->canClick);
    EXPECT_TRUE(cells[0]->gameObject()->activeSelf());
    EXPECT_FALSE(cells[1]->gameObject()->activeSelf());
    EXPECT_FALSE(cells[2]->gameObject()->activeSelf());

    // The label is not written at once: it picks up the new text in the frame that follows.
    ui->interactableText = "提灯";
    world.StepFrames(1);
    EXPECT_EQ(ui->interactableLabel->text, "提灯");
}

}  // namespace
