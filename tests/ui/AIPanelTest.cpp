/*
 * Checks the panel that lists the enemies and, level by level, the behaviour nodes running in the
 * one that was picked. The fixture instantiates an enemy from packed content, waits for it to
 * initialise, then builds the row and panel templates in code. Tests show the panel through
 * UIManager, click rows, add nodes to the enemy's scheduler and read the row texts back after
 * stepping. Rows are pooled, so the tests also count idle rows and node references to prove that
 * hiding the panel returns what it used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "data/DataManager.h"
#include "data/DataTypes.h"
#include "enemy/AIBehaviorManager.h"
#include "enemy/AllEnemyManager.h"
#include "enemy/EnemyTypes.h"
#include "enemy/SingleEnemyManager.h"
#include "enemy/Wait.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetReferences.h"
#include "engine/assets/ContentSetup.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/motor/MotorTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/EventCenter.h"
#include "foundation/PoolManager.h"
#include "player/PlayerTypes.h"
#include "ui/UIAIBehavior.h"
#include "ui/UIAIItem.h"
#include "ui/UIAILevelParent.h"
#include "ui/UIAIPanel.h"
#include "ui/UIConsole.h"

namespace {

using engine::GameObject;
using SI = EnemyBehavior::SiblingInterrupt;

// The arena's training enemy built from the packed bundles, and the AI panel opened directly.
class AIPanelFixture : public UIFixture {
protected:
    // The order matters: component types and asset kinds are registered before content is set up,
    // configuration is loaded before the enemy exists, and the enemy is initialised before its
    // scheduler is fetched. A fatal assertion in here makes the framework skip the test body.
    void SetUp() override {
        UIFixture::SetUp();
        RegisterPlayerTypes();
        RegisterEnemyTypes();
        RegisterDataTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterMotorTypes();
        engine::RegisterAudioTypes();
        engine::RegisterAnimationTypes();
        // The table of kinds is shared by the whole process, so the check keeps a later test from
        // registering the extension again.
        if (!engine::AssetKinds::Has(".controller"))
            engine::AssetKinds::Register(
                ".controller",
                [](const engine::AssetFile& file, const engine::Json*, const engine::AssetRequest&,
                   std::string& error) -> std::shared_ptr<engine::Asset> {
                    std::vector<std::string> errors;
                    auto c = engine::AnimatorController::LoadFromText(file.bytes, file.path, errors);
                    // The loader reports through a single string, so all parse errors are joined
                    // into it.
                    for (const auto& e : errors) error += e;
                    return c;
                });
        engine::AssetReferences::Clear();  // bundles read before the kind was known
        ASSERT_TRUE(engine::ContentSetup(world, CONTENT_DIR, ASSETS_DIR));
        Managers::DataManager::Instance().Reset();
        // The load has to be complete on return, because nothing here steps the world to finish
        // it.
        ASSERT_TRUE(Managers::DataManager::Instance().InitAsyncConfig().IsCompleted());
        GameObject* floor = world.CreateGameObject("Floor");
        floor->transform()->set_position({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->set_size({20, 1, 20});
        GameObject* managers = world.CreateGameObject("Managers");
        // The pools and the enemy registry are in place before the enemy is instantiated, so it
        // finds both when it starts.
        pools = managers->AddComponent<PoolManager>();
        managers->AddComponent<AllEnemyManager>();
        // The arena's training enemy: the swordsman template with the training set-up.
        auto rig = engine::AssetReferences::Load<engine::GameObjectTemplate>(
            "Assets/AB/CommonPrefabs/Enemy/Swordsman.prefab");
        ASSERT_TRUE(rig);
        enemyObject = rig->Instantiate();
        ASSERT_TRUE(enemyObject);
        enemyObject->set_name("TrainingEnemy");
        enemy = enemyObject->GetComponent<SingleEnemyManager>();
        // The ID and the logic name are set between Instantiate and the first step, so the
        // initialisation awaited below runs with them.
        enemy->characterID = 100;
        enemyObject->GetComponent<GrimholdTest::AIBehaviorManager>()->LogicName = "EnemyLogic_Training";
        // Initialisation may span several frames. The scheduler pointer is taken afterwards, when
        // the enemy has set it.
        ASSERT_TRUE(world.StepUntil([&] { return enemy->isInit; }, 60));
        scheduler = enemy->_AIBehaviorManager.get();

        UIManager::Instance().Register<UIAIPanel>("UIAIPanel", UIManager::UILayer::Level2);
        GameObject* behaviorRow =
            Row<UIAIBehavior>("BehaviorRow", [](UIAIBehavior* r, engine::Text* t) { r->_text = t; });
        GameObject* levelRow = Stretched("LevelRow", templates);
        // The level template carries its own list and a link to the behaviour row, so each level
        // in the panel can fill itself with node rows.
        auto* level = levelRow->AddComponent<UIAILevelParent>();
        level->AIBehaviorList = levelRow->AddComponent<ListView>();
        level->_UIAIBehaviorGO = behaviorRow->GetComponent<UIAIBehavior>();
        GameObject* enemyRow = Row<UIAIItem>("EnemyRow", [](UIAIItem* r, engine::Text* t) { r->_Text = t; });
        // The lambda captures locals by reference, so it has to run before SetUp returns.
        MakeTemplate<UIAIPanel>("UIAIPanel", [&](UIAIPanel* w) {
            GameObject* enemies = Stretched("Enemies", w->gameObject());
            w->AIList = enemies->AddComponent<ListView>();
            w->_UIAIItemParent = enemies->transform();
            GameObject* levels = Stretched("Levels", w->gameObject());
            w->AIBehaviorParentList = levels->AddComponent<ListView>();
            w->_UIAILevelParent = levels->transform();
            w->_UIAIItemGO = enemyRow->GetComponent<UIAIItem>();
            w->levelGO = level;
        });
    }
    void TearDown() override {
        // The base fixture cleans up first and the configuration singleton is emptied last, so it
        // is still filled while the UI is taken down.
        UIFixture::TearDown();
        Managers::DataManager::Instance().Reset();
    }
    // Builds a pooled row's template and lets link store the label, since the row types name that
    // field differently (_text and _Text). link is a plain function pointer, so the lambdas passed
    // in cannot capture anything.
    template <class R>
    GameObject* Row(const std::string& name, void (*link)(R*, engine::Text*)) {
        GameObject* row = Stretched(name, templates);
        row->AddComponent<engine::Image>();
        link(row->AddComponent<R>(), row->AddComponent<engine::Text>());
        return row;
    }
    // Reads the result without stepping, so the panel has to be ready as soon as Show returns.
    UIAIPanel* Show() { return UIManager::Instance().Show<UIAIPanel>().Result(); }
    // Calls the row's handler directly, without a raycast, so layout and overlap play no part.
    static void Click(ListView::ListViewItem* row) {
        engine::PointerEventData e;
        row->OnPointerClick(e);
    }
    // at() throws when the level does not exist, and the cast gives null when the row is of
    // another type.
    UIAILevelParent* Level(UIAIPanel* p, size_t i) {
        return dynamic_cast<UIAILevelParent*>(p->AIBehaviorParentList->items.at(i).get());
    }
    // Returns the labels in list order, so comparisons also check the order in which nodes are
    // shown.
    std::vector<std::string> Texts(UIAIPanel* p, size_t level) {
        std::vector<std::string> out;
        for (auto& item : Level(p, level)->AIBehaviorList->items)
            out.push_back(static_cast<UIAIBehavior*>(item.get())->_text->text);
        return out;
    }

    PoolManager* pools = nullptr;
    GameObject* enemyObject = nullptr;
    SingleEnemyManager* enemy = nullptr;
    GrimholdTest::AIBehaviorManager* scheduler = nullptr;
};

TEST_F(AIPanelFixture, ListsTheEnemiesAndThePickedOnesRunningNodesByLevel) {
    UIAIPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    // The levels are numbered 0 to 9 and their rows exist even while no enemy is picked.
    ASSERT_EQ(panel->AIBehaviorParentList->items.size(), 10u);
    EXPECT_EQ(Level(panel, 3)->gameObject()->name(), "LevelParent 3");
    ASSERT_EQ(panel->AIList->items.size(), 1u);
    auto* row = static_cast<UIAIItem*>(panel->AIList->items[0].get());
    EXPECT_EQ(row->_Text->text, enemyObject->name());

    Click(row);
    EXPECT_EQ(panel->currEnemyManager.get(), enemy);
    // The training set-up runs one standing brain node at the top level.
    EXPECT_EQ(Texts(panel, 1), std::vector<std::string>{"\t BrainThink"});
    // Spot checks on both sides of the running level and at the last one, so a node put on the
    // wrong level would show up.
    for (size_t l : {0u, 2u, 9u}) EXPECT_TRUE(Texts(panel, l).empty()) << l;

    // A node that starts gets its row from the scheduler's report, before any refresh; one that
    // stops loses it after the frame.
    panel->updateTime = 100;
    auto pause = std::make_shared<Wait>(0.1f, SI::Common);
    scheduler->AddLastTopEnemyBehavior(pause);
    world.Step(1 / 60.f);
    EXPECT_EQ(Texts(panel, 1), (std::vector<std::string>{"\t BrainThink", "\t Wait"}));
    // Taken as a baseline while the Wait row is in use, so the later comparison measures exactly
    // the one row that comes back.
    const size_t idle = pools->IdleCount("BehaviorRow");
    // 0.3 s is well past the node's 0.1 s, so it has ended and its row has been removed.
    Step(0.3f, 1 / 60.f);
    EXPECT_EQ(Texts(panel, 1), std::vector<std::string>{"\t BrainThink"});
    EXPECT_EQ(pools->IdleCount("BehaviorRow"), idle + 1) << "the row went back to its pool";

    // A node deeper than the last level row is shown nowhere.
    auto deep = std::make_shared<Wait>(10.f, SI::Common);
    deep->Level = 9;
    scheduler->brainBehavior->AddSubEnemyBehavior(deep);  // 1 + 9 + 1 = 11
    world.Step(1 / 60.f);
    size_t shown = 0;
    for (size_t l = 0; l < 10; ++l) shown += Texts(panel, l).size();
    // The one row left is BrainThink on level 1; the deep node must be skipped without an
    // out-of-range access.
    EXPECT_EQ(shown, 1u);
}

// The registry is keyed by address. Enemies made where earlier objects were freed sit at lower
// addresses than the ones made before them; the rows still follow the order the enemies were made.
TEST_F(AIPanelFixture, EnemyRowsFollowTheOrderTheEnemiesWereMade) {
    std::vector<GameObject*> fillers;
    for (int i = 0; i < 4; ++i) fillers.push_back(world.CreateGameObject("Filler"));
    // Frees the fillers at once, without waiting for a step, so the allocator can reuse their
    // memory for the objects created next.
    for (GameObject* f : fillers) engine::Object::DestroyImmediate(f);
    std::vector<std::string> expected{enemyObject->name()};
    for (int i = 0; i < 4; ++i) {
        GameObject* go = world.CreateGameObject("Enemy" + std::to_string(i));
        go->SetActive(false);  // listed only: no brain of its own
        // Registered by hand because an inactive object does not go through the normal start-up.
        AllEnemyManager::Instance()->RegisteredEnemy(go, go->AddComponent<SingleEnemyManager>());
        expected.push_back(go->name());
    }
    UIAIPanel* panel = Show();
    std::vector<std::string> rows;
    for (auto& item : panel->AIList->items) rows.push_back(static_cast<UIAIItem*>(item.get())->_Text->text);
    // The training enemy made in SetUp comes first, followed by Enemy0 to Enemy3.
    EXPECT_EQ(rows, expected);
}

// A click swaps a row's short label for the node's full description at once. Selecting another row
// gives the first its short label back on the next frame.
TEST_F(AIPanelFixture, SelectedNodeShowsItsDescriptionUntilAnotherIsSelected) {
    UIAIPanel* panel = Show();
    Click(panel->AIList->items[0].get());
    auto pause = std::make_shared<Wait>(100.f, SI::Common);
    scheduler->AddLastTopEnemyBehavior(pause);
    world.StepFrames(2);
    ListView* list = Level(panel, 1)->AIBehaviorList.get();
    // Fatal, because the next lines index both rows. The brain comes first since it was running
    // before the Wait was added.
    ASSERT_EQ(list->items.size(), 2u);
    auto* brain = static_cast<UIAIBehavior*>(list->items[0].get());
    auto* wait = static_cast<UIAIBehavior*>(list->items[1].get());
    Click(brain);
    EXPECT_EQ(brain->_text->text, scheduler->brainBehavior->ToString());
    world.StepFrames(3);
    EXPECT_EQ(brain->_text->text, scheduler->brainBehavior->ToString()) << "kept on later frames";
    Click(wait);
    world.StepFrames(1);
    EXPECT_EQ(wait->_text->text, pause->ToString());
    EXPECT_EQ(brain->_text->text, "\t BrainThink");
}

// Baselines for the escape event and the node's reference count are taken before the panel opens,
// so that any subscription or node reference it leaves behind shows up as a difference.
TEST_F(AIPanelFixture, HidingGivesEveryRowBackAndForgetsThePick) {
    const size_t entries = EventCenter::Event_KeyCodeEsc.Count();
    const long holders = scheduler->brainBehavior.use_count();
    UIAIPanel* panel = Show();
    EXPECT_EQ(EventCenter::Event_KeyCodeEsc.Count(), entries + 1);
    Click(panel->AIList->items[0].get());
    world.StepFrames(2);
    ASSERT_FALSE(Texts(panel, 1).empty());
    EventCenter::DoEvent_KeyCodeEsc();  // the panel's own entry closes it
    // Checked without a step in between: the event must close the panel straight away.
    EXPECT_FALSE(UIManager::Instance().IsOpen(typeid(UIAIPanel)));
    EXPECT_EQ(EventCenter::Event_KeyCodeEsc.Count(), entries);
    EXPECT_EQ(panel->currEnemyManager.get(), nullptr);
    EXPECT_TRUE(panel->AIList->items.empty());
    EXPECT_TRUE(panel->curBehaviorList.empty());
    for (size_t l = 0; l < 10; ++l) EXPECT_TRUE(Texts(panel, l).empty());
    EXPECT_EQ(pools->IdleCount("EnemyRow"), 2u);
    EXPECT_EQ(pools->IdleCount("BehaviorRow"), 2u);
    // A row that went back to the pool while still holding its node would keep this count above
    // the baseline.
    EXPECT_EQ(scheduler->brainBehavior.use_count(), holders) << "no pooled row keeps a node alive";

    // Hidden (cached), it no longer follows the enemy; shown again it lists the enemy anew.
    scheduler->AddLastTopEnemyBehavior(std::make_shared<Wait>(100.f, SI::Common));
    world.StepFrames(2);
    for (size_t l = 0; l < 10; ++l) EXPECT_TRUE(Texts(panel, l).empty());
    // The same pointer comes back, so the hidden panel is reused. One enemy row, not two, shows
    // that the list was emptied before it was filled again.
    ASSERT_EQ(Show(), panel);
    EXPECT_EQ(panel->AIList->items.size(), 1u);
}

// The command text is typed into the field and run without a key press. A handled command also
// clears the field, ready for the next one.
TEST_F(AIPanelFixture, ConsoleAiCommandOpensThePanel) {
    auto* console = Stretched("Console", canvas)->AddComponent<UIConsole>();
    console->InputField = Stretched("Field", console->gameObject())->AddComponent<engine::InputField>();
    console->InputField->SetText("AI");
    console->DoCommand();
    EXPECT_TRUE(UIManager::Instance().IsOpen(typeid(UIAIPanel)));
    EXPECT_EQ(console->InputField->text, "");
}

}  // namespace
