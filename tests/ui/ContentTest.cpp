/*
 * Builds the shipped windows from the content folder and checks that they come up with their
 * references filled in, their texts localised and their controls bound. The fixture registers
 * component types and points the resource and localisation loaders at the content before a test
 * asks for a window. Tests then open windows by type through the shared UIManager and look at the
 * public fields of the script they get back. Several hold a log capture open across the work, so a
 * problem that is only logged still fails the test. Types or managers that only some templates
 * need are set up by the tests concerned, before those templates are built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "../player/ItemDefinitions.h"

#include "UIFixture.h"
#include "enemy/EnemyTypes.h"
#include "engine/assets/ContentSetup.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PointerEventSystem.h"
#include "engine/ui/StringTable.h"
#include "foundation/ABManager.h"
#include "foundation/FoundationTypes.h"
#include "foundation/PoolManager.h"
#include "game/ArchiveManager.h"
#include "game/GameFlowTypes.h"
#include "host/HostTypes.h"
#include "player/PlayerData.h"
#include "player/PlayerTypes.h"
#include "ui/UIAIPanel.h"
#include "ui/UIArchiveItem.h"
#include "ui/UIBag.h"
#include "ui/UIConsole.h"
#include "ui/UIEquip.h"
#include "ui/UIItemMenu.h"
#include "ui/UILoading.h"
#include "ui/UIMain.h"
#include "ui/UIMainMenu.h"
#include "ui/UIPause.h"
#include "ui/UIPlayerMain.h"
#include "ui/UISelectArchive.h"
#include "ui/UISetting.h"
#include "ui/UISettlement.h"
#include "ui/UIStart.h"
#include "ui/UISystem.h"

// The shipped window templates and string table, read from the content folder.
namespace {

// Runs windows on the real content rather than on templates made in code. Localisation is static
// state shared by the tests, so it is reset on both sides of each one.
class ContentTest : public UIFixture {
protected:
    void SetUp() override {
        // The base runs first, so that the template loader and string loader chosen below are the
        // ones left in force.
        UIFixture::SetUp();
        RegisterPlayerTypes();
        RegisterFoundationTypes();  // the buttons' click sound
        engine::Application::set_contentPath(CONTENT_DIR);
        UIManager::templateLoader = nullptr;  // the built-in resources
        engine::Localization::Reset();
        // A table is loaded under its own name: "UI" becomes "Localization/UI", the path the key
        // test also reads directly. Installing the loader after Reset keeps it in force whatever
        // Reset clears.
        engine::Localization::SetTableLoader([](const std::string& table) {
            return engine::Resources::Load<engine::StringTable>("Localization/" + table);
        });
    }
    void TearDown() override {
        engine::Localization::Reset();
        UIFixture::TearDown();
    }
};

// Collects the string-table keys a content file names: interactables' texts, mission texts, string
// bindings' entries and the privacy dialog's and viewer's texts.
void CollectKeys(const nlohmann::json& j, std::set<std::string>& keys) {
    // Fields are matched by name alone, at any depth and in any kind of file. A new content field
    // that holds a string key must be added here, or its keys go unchecked.
    static const std::set<std::string> keyFields = {"interactableText", "missionContent",  "entryName",
                                                    "第三方Txt",        "个人信息搜集Txt", "权限清单Txt",
                                                    "个人信息清单",     "第三方信息清单",  "权限清单"};
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // Empty strings are skipped, since a field left blank asks for no text. For example
            // {"interactableText": "拾取", "list": [{"entryName": ""}]} yields only "拾取".
            if (keyFields.count(it.key()) && it.value().is_string() && !it.value().get<std::string>().empty())
                keys.insert(it.value().get<std::string>());
            // The value is walked even when its name matched, so a matching field that holds an
            // object still has its inner keys found. Plain values end the recursion.
            CollectKeys(it.value(), keys);
        }
    } else if (j.is_array()) {
        for (const auto& e : j) CollectKeys(e, keys);
    }
}

// Gathers keys from code and content into one set, so a key used many times is checked once, then
// looks each up in both locales.
TEST_F(ContentTest, EveryKeyTheShippedContentUsesHasItsChineseAndEnglishEntries) {
    // The keys the code asks for: the mission panel's labels and the three outcomes.
    std::set<std::string> keys = {"任务", "剩余时间", "它生气了！！", "你 逃 出 升 天 ！",
                                  "你成为了大蛇的食物！！"};
    for (const char* folder : {"Scenes", "Resources", "Assets"}) {
        for (const auto& file :
             std::filesystem::recursive_directory_iterator(std::string(CONTENT_DIR) + "/" + folder)) {
            const std::string ext = file.path().extension().string();
            if (ext != ".json" && ext != ".prefab" && ext != ".asset") continue;
            std::ifstream in(file.path());
            // With exceptions turned off, a malformed file gives a discarded value, and the
            // assertion below can name the file that failed.
            nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(j.is_discarded()) << file.path();
            CollectKeys(j, keys);
        }
    }
    // Guards the scan itself. If a field were renamed, its keys would drop out of the set and the
    // loop below would pass without having checked them.
    for (const char* key : {"喂食玉米", "找到婴儿", "拾取", "隐私政策.第三方"})
        EXPECT_TRUE(keys.count(key)) << "the scan misses " << key;
    auto table = engine::Resources::Load<engine::StringTable>("Localization/UI");
    ASSERT_NE(table, nullptr);
    for (const std::string& key : keys) {
        for (const char* locale : {"zh", "en"}) {
            std::string text;
            // An entry that exists but is blank fails as well as a missing one. The text is looked
            // at only after TryGet has succeeded.
            EXPECT_TRUE(table->TryGet(key, locale, text) && !text.empty())
                << key << " has no " << locale << " entry";
        }
    }
}

// Opens the windows one after another without closing any, then looks two of them up again by
// type. One log capture spans them all.
TEST_F(ContentTest, EveryRegisteredWindowBuildsFromItsTemplateWithoutErrors) {
    engine::LogCapture log;
    UIManager& m = UIManager::Instance();
    const std::type_index windows[] = {typeid(UIStart),      typeid(UISetting),    typeid(UILoading),
                                       typeid(UIPlayerMain), typeid(UISettlement), typeid(UIPause)};
    for (std::type_index w : windows) {
        UIWindow* window = m.ShowWindow(w, {std::string("MainMenu"), engine::LoadSceneMode::Single});
        // Fatal, because the next line uses the window. The dump shows what was logged while it
        // was being built.
        ASSERT_NE(window, nullptr) << w.name() << "\n" << log.Dump();
        EXPECT_NE(window->GetComponent<engine::CanvasGroup>(), nullptr) << w.name();
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Dump();
    // Every window's references reach its own objects.
    auto* setting = static_cast<UISetting*>(m.GetScriptFromUI(typeid(UISetting)));
    // The lookup result is used without a null check of its own; it relies on the loop above
    // having opened this window.
    EXPECT_TRUE(setting->SensitivitySlider && setting->SoundSwitch);
    auto* hud = static_cast<UIPlayerMain*>(m.GetScriptFromUI(typeid(UIPlayerMain)));
    EXPECT_TRUE(hud->dragMouseByImage && hud->putDownBtn && hud->interTex && hud->aimImage);
    EXPECT_EQ(hud->ExcludeRect.size(), 4u);
}

TEST_F(ContentTest, EachOutcomeShowsItsLocalisedText) {
    // The outcome string is passed as the window's argument and serves as the table key. In
    // Chinese the key and the shown text are the same, so the English rows are the ones that prove
    // a lookup took place.
    struct Case {
        const char* locale;
        const char* outcome;
        const char* shown;
    };
    const Case cases[] = {
        {"zh", "它生气了！！", "它生气了！！"},
        {"en", "它生气了！！", "It is angry!!"},
        {"en", "你 逃 出 升 天 ！", "You escaped!"},
        {"en", "你成为了大蛇的食物！！", "You became the great snake's food!!"},
    };
    UIManager& m = UIManager::Instance();
    for (const Case& c : cases) {
        // The locale is set before the window opens, so its text is resolved in the language of
        // this case.
        engine::Localization::SetLocale(c.locale);
        auto* w = m.Show<UISettlement>(std::string(c.outcome)).Result();
        ASSERT_NE(w, nullptr);
        world.StepFrames(2);
        EXPECT_EQ(w->SettlementConetnt->text, c.shown) << c.locale << " " << c.outcome;
        // Closed so that the next case opens the window afresh with its own outcome and locale.
        m.Close(typeid(UISettlement));
    }
}

TEST_F(ContentTest, SettingsSliderDragStoresTheSensitivityThroughItsBinding) {
    UIManager& m = UIManager::Instance();
    auto* w = m.Show<UISetting>().Result();
    Step(0.3f);  // faded in
    engine::Rect r = engine::RectTransform::CanvasRectOf(w->SensitivitySlider->gameObject());
    // Clicks at 80% of the slider's width. With x = 100 and width = 200 the point is 260, and (260
    // - 100) / 200 = 0.8, the value expected in the preferences. The tolerance below absorbs float
    // rounding in the layout.
    world.System<engine::PointerEventSystem>().Click({r.x + r.width * 0.8f, r.center().y});
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat("Sensitivity"), 0.8f, 1e-3);
    // The sound toggle's binding mutes the audio manager (none here: nothing breaks).
    engine::Rect t = engine::RectTransform::CanvasRectOf(w->SoundSwitch->gameObject());
    world.System<engine::PointerEventSystem>().Click(t.center());
    // A single click flips the toggle, so this also expects the template to start with the sound
    // on.
    EXPECT_FALSE(w->SoundSwitch->isOn);
}

// These windows need more than the fixture gives: loaded content, a bundle manager, a pool, item
// definitions and an inventory. All of it is in place before the first window opens.
TEST_F(ContentTest, UnregisteredWindowsBuildFromTheirTemplatesWhenOpenedDirectly) {
    RegisterEnemyTypes();
    ASSERT_TRUE(engine::ContentSetup(world, CONTENT_DIR, ASSETS_DIR));
    engine::GameObject* managers = world.CreateGameObject("Managers");
    managers->AddComponent<ABManager>()->IsUseAb = true;
    managers->AddComponent<PoolManager>();
    item_defs::Load();
    auto inventory = std::make_shared<PlayerInventory>();
    inventory->FristInit();
    // Two potions at level 0. The count comes back below as the cell's text, "2".
    InventoryItem potion(item_defs::Potion, 2, 0);
    inventory->AddItemToInventory(potion);
    PlayerData::Instance()._PlayerInventory = inventory;
    // Opened after the setup, so only what the windows log is counted at the end.
    engine::LogCapture log;
    UIManager& m = UIManager::Instance();
    m.Register<UIBag>("UIBag", UIManager::UILayer::Level1);
    m.Register<UIItemMenu>("UIItemMenu", UIManager::UILayer::Level2);
    m.Register<UIEquip>("UIEquip", UIManager::UILayer::Level1);
    m.Register<UIMain>("UIMain", UIManager::UILayer::Level1);
    m.Register<UISystem>("UISystem", UIManager::UILayer::Level2);
    m.Register<UIAIPanel>("UIAIPanel", UIManager::UILayer::Level2);
    // Each entry is wrapped because a braced list of bare typeid results would deduce
    // std::type_info, which cannot be copied.
    for (std::type_index w : {std::type_index(typeid(UIBag)), std::type_index(typeid(UIItemMenu)),
                              std::type_index(typeid(UIEquip)), std::type_index(typeid(UIMain)),
                              std::type_index(typeid(UISystem)), std::type_index(typeid(UIAIPanel))})
        ASSERT_NE(m.ShowWindow(w, {}), nullptr) << w.name() << "\n" << log.Dump();
    world.StepFrames(3);
    auto* bag = static_cast<UIBag*>(m.GetScriptFromUI(typeid(UIBag)));
    EXPECT_EQ(bag->slots.size(), 20u);
    // Fatal, since the next line indexes the list. The slots are the bag's fixed places, while the
    // item list has one cell for each item held, here one.
    ASSERT_EQ(bag->ItemList.size(), 1u) << "the cell came from the bundle";
    EXPECT_EQ(bag->ItemList[0]->amout->text, "2");
    auto* menu = static_cast<UIItemMenu*>(m.GetScriptFromUI(typeid(UIItemMenu)));
    EXPECT_TRUE(menu->Btn_Equip && menu->Btn_EquipAdornment4);
    auto* equip = static_cast<UIEquip*>(m.GetScriptFromUI(typeid(UIEquip)));
    EXPECT_EQ(equip->allEquipArr.size(), 3u);
    EXPECT_TRUE(equip->myScrollView && equip->item && equip->basePanel && equip->showEqiuipPanel);
    auto* hud = static_cast<UIMain*>(m.GetScriptFromUI(typeid(UIMain)));
    ASSERT_TRUE(hud->healthBar && hud->staminaBar && hud->_UIShowMessage);
    EXPECT_TRUE(hud->healthBar->slider && hud->healthBar->rectTf);
    EXPECT_EQ(hud->_UIShowMessage->MsgListGo.size(), 5u);
    auto* ai = static_cast<UIAIPanel*>(m.GetScriptFromUI(typeid(UIAIPanel)));
    EXPECT_EQ(ai->AIBehaviorParentList->items.size(), 10u);
    // Only errors are counted here; warnings are let through, unlike in the other log checks of
    // these tests.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    // The windows close first, while the inventory and item definitions they show still exist;
    // only then is that data withdrawn.
    m.CloseAllUI();
    PlayerData::Instance()._PlayerInventory = nullptr;
    item_defs::Unload();
}

// Goes through the folder rather than a list, so a template added later is covered without
// touching this test. Templates are built directly, without the window manager.
TEST_F(ContentTest, EveryTemplateOfTheUIFolderBuildsWithoutErrors) {
    RegisterEnemyTypes();
    RegisterGameFlowTypes();
    RegisterHostTypes();
    int built = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(CONTENT_DIR) + "/Resources/UI")) {
        if (file.path().extension() != ".prefab") continue;
        const std::string name = file.path().stem().string();
        // A fresh capture for each file ties a message to the template that caused it.
        engine::LogCapture log;
        auto tmpl = engine::Resources::Load<engine::GameObjectTemplate>("UI/" + name);
        ASSERT_NE(tmpl, nullptr) << name;
        EXPECT_NE(tmpl->Root(world), nullptr) << name << "\n" << log.Dump();
        EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0)
            << name << "\n"
            << log.Dump();
        ++built;
    }
    // Keeps the test from passing on an empty or wrongly filtered folder. It is a lower bound, so
    // adding templates does not break it.
    EXPECT_GE(built, 20);
}

TEST_F(ContentTest, TheMenuArchiveAndConsoleWindowsOpenFromTheirTemplatesWithTheirPartsInPlace) {
    RegisterGameFlowTypes();
    engine::GameObject* managers = world.CreateGameObject("Managers");
    managers->AddComponent<PoolManager>();
    managers->AddComponent<ArchiveManager>();
    engine::LogCapture log;
    UIManager& m = UIManager::Instance();
    m.Register<UIMainMenu>("UIMainMenu", UIManager::UILayer::Level1);
    m.Register<UISelectArchive>("UISelectArchive", UIManager::UILayer::Level1);
    m.Register<UIConsole>("UIConsole", UIManager::UILayer::Level3);
    auto* menu = m.Show<UIMainMenu>().Result();
    ASSERT_NE(menu, nullptr) << log.Dump();
    // These buttons are looked up by object name, so renaming one in the template breaks this
    // check even if the window still works.
    for (const char* button : {"StartBtn", "ContinueBtn", "ExitBtn"}) {
        engine::Transform* t = menu->transform()->Find(button);
        ASSERT_NE(t, nullptr) << button;
        EXPECT_NE(t->gameObject()->GetComponent<engine::Button>(), nullptr) << button;
    }
    auto* archives = m.Show<UISelectArchive>().Result();
    ASSERT_NE(archives, nullptr) << log.Dump();
    EXPECT_TRUE(archives->archiveItem && archives->ArchiveList && archives->listRoot && archives->OKbtn);
    ASSERT_TRUE(archives->uiArchiveItem);
    UIArchiveItem* row = archives->uiArchiveItem.get();
    EXPECT_TRUE(row->playerName && row->level && row->map && row->_Outline && row->background);
    EXPECT_FALSE(archives->archiveItem->activeInHierarchy()) << "the row template stays hidden";
    auto* console = m.Show<UIConsole>().Result();
    ASSERT_NE(console, nullptr) << log.Dump();
    ASSERT_TRUE(console->InputField && console->Panel && console->Btn_Show);
    EXPECT_FLOAT_EQ(console->Panel->transform()->localPosition().x, UIConsole::kClosedX);
    // Lets the three open windows run for a while, so that what they log while updating is counted
    // too, not only what they log on opening.
    Step(0.3f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Dump();
}

}  // namespace
