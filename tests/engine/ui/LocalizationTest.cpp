/*
 * Looks up localized strings through a loader that hands out one table built in memory, and checks
 * how bindings copy the results into a Text. The first use of a table waits for a world step, so
 * results are read after StepFrames; once it is loaded, lookups finish at once. Localization is
 * used through static functions and keeps its state between calls, so the fixture resets it before
 * and after each test. The binding tests change the entry, the locale or the active state and
 * check which lookup reaches the text.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedStringBinding.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Reset();
        table = std::make_shared<StringTable>();
        table->entries["任务"] = {{"zh", "任务"}, {"en", "Mission"}};
        // Has no English text on purpose, so that a lookup in "en" has to fall back.
        table->entries["剩余时间"] = {{"zh", "剩余时间"}};
        // Any name but "UI" gives null, which stands for a missing table. The loads counter shows
        // whether a table that is already loaded is asked for again.
        Localization::SetTableLoader([this](const std::string& name) -> std::shared_ptr<StringTable> {
            ++loads;
            return name == "UI" ? table : nullptr;
        });
    }
    void TearDown() override { Localization::Reset(); }

    World world;
    std::shared_ptr<StringTable> table;
    int loads = 0;
};

struct LookupCase {
    const char* locale;
    const char* entry;
    // nullopt means that no entry was found, which is different from an entry with empty text.
    std::optional<std::string> expected;
};

TEST_F(LocalizationTest, LookupByLocaleWithFallback) {
    const LookupCase cases[] = {
        {"zh", "任务", "任务"},
        {"en", "任务", "Mission"},
        {"en", "剩余时间", "剩余时间"},  // no English text: the table's default locale
        {"en", "missing", std::nullopt},
    };
    for (const LookupCase& c : cases) {
        Localization::SetLocale(c.locale);
        auto task = Localization::GetLocalizedStringAsync("UI", c.entry);
        world.StepFrames(1);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), c.expected) << c.locale << " " << c.entry;
    }
    // Four lookups in two locales, one of them for a missing entry, share a single load: changing
    // the locale does not drop the table.
    EXPECT_EQ(loads, 1);
}

TEST_F(LocalizationTest, FirstLookupWaitsAFrameLaterOnesDoNot) {
    // The loader itself returns straight away, so the wait for a frame comes from the lookup and
    // not from the loader.
    auto first = Localization::GetLocalizedStringAsync("UI", "任务");
    EXPECT_FALSE(first.IsCompleted());
    world.StepFrames(1);
    EXPECT_TRUE(first.IsCompleted());
    auto second = Localization::GetLocalizedStringAsync("UI", "任务");
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(LocalizationTest, MissingTableAndEntryAreLogged) {
    LogCapture log;
    auto table = Localization::GetTableAsync("Nope");
    // The table exists and only the entry is missing, which is logged as a warning; the missing
    // table above is an error.
    auto entry = Localization::GetLocalizedStringAsync("UI", "nope");
    world.StepFrames(1);
    EXPECT_EQ(table.Result(), nullptr);
    EXPECT_FALSE(entry.Result().has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no string table \"Nope\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no entry \"nope\" in table \"UI\""));
}

TEST_F(LocalizationTest, BindingRefreshesOnEntryAndLocaleChanges) {
    GameObject* go = world.CreateGameObject("Label");
    auto* text = go->AddComponent<Text>();
    text->text = "placeholder";
    auto* binding = go->AddComponent<LocalizedStringBinding>();
    binding->target = text;
    binding->tableName = "UI";
    binding->SetEntry("任务");
    EXPECT_EQ(text->text, "placeholder");  // the table is still loading
    world.StepFrames(1);
    EXPECT_EQ(text->text, "任务");

    Localization::SetLocale("en");
    EXPECT_EQ(text->text, "Mission");  // the table is loaded: at once

    binding->SetEntry("missing");  // not found: the text keeps its value
    world.StepFrames(1);
    EXPECT_EQ(text->text, "Mission");

    go->SetActive(false);
    Localization::SetLocale("zh");
    // Writing the field directly starts no lookup, unlike SetEntry. Enabling the binding again is
    // what picks up both this entry and the locale changed in the meantime.
    binding->entryName = "任务";
    EXPECT_EQ(text->text, "Mission");  // disabled bindings do not follow the locale
    go->SetActive(true);
    EXPECT_EQ(text->text, "任务");
}

TEST_F(LocalizationTest, OnlyTheLatestLookupIsApplied) {
    GameObject* go = world.CreateGameObject("Label");
    auto* text = go->AddComponent<Text>();
    auto* binding = go->AddComponent<LocalizedStringBinding>();
    binding->target = text;
    binding->tableName = "UI";
    binding->SetEntry("剩余时间");
    binding->SetEntry("任务");  // both wait for the table; the first must not win
    world.StepFrames(2);
    // Both entries have a text, so the first one would show here if its lookup were applied last.
    EXPECT_EQ(text->text, "任务");
}

TEST_F(LocalizationTest, DestroyedBindingIsLeftAlone) {
    GameObject* go = world.CreateGameObject("Label");
    auto* binding = go->AddComponent<LocalizedStringBinding>();
    binding->tableName = "UI";
    binding->SetEntry("任务");
    // Destroyed while its lookup is still waiting, so the steps below finish a load whose binding
    // is gone.
    world.Destroy(go);
    world.StepFrames(2);
    Localization::SetLocale("en");  // no handler of the destroyed binding runs
    // There is no value to compare; the test is that the steps and the locale change above run
    // through.
    SUCCEED();
}

}  // namespace
