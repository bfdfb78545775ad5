/*
 * Loads the packed config tables and checks the stores built on them: settings, skills and
 * equipment. Loading is asynchronous, so tests pass each task to Finish, which steps the world
 * until it completes. The stores are singletons that outlive a test, so the fixture empties them
 * first and each store test runs the loading call itself. The captured log is checked too, because
 * fallbacks and misses are reported there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "data/DataEquip.h"
#include "data/DataSetting.h"
#include "data/DataSkill.h"
#include "data/DataTypes.h"
#include "data/ExcelAccessoriesConfig.h"
#include "data/ExcelArmorConfig.h"
#include "data/ExcelBuffConfig.h"
#include "data/ExcelCastConfig.h"
#include "data/ExcelCharacterPropertyConfig.h"
#include "data/ExcelCommonArrtConfig.h"
#include "data/ExcelEquipConfig.h"
#include "data/ExcelGameSettingConfig.h"
#include "data/ExcelItemConfig.h"
#include "data/ExcelMosterAniOverConfig.h"
#include "data/ExcelMosterConfig.h"
#include "data/ExcelSkillConfig.h"
#include "data/ExcelWeaponAnimationClipConfig.h"
#include "data/ExcelWeaponConfig.h"
#include "data/OdinAllConfigOverview.h"
#include "engine/assets/ContentSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ABManager.h"
#include "foundation/AssetLoader.h"
#include "foundation/FoundationTypes.h"

using engine::LogLevel;

namespace {

// The shipped tables, read through the asset loader from the packed bundles.
class ExcelTables : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFoundationTypes();
        RegisterDataTypes();
        ASSERT_TRUE(engine::ContentSetup(world, CONTENT_DIR, ASSETS_DIR));
        world.CreateGameObject("ABManager")->AddComponent<ABManager>()->IsUseAb = true;
        // These maps survive from test to test. Without the reset, values or clips loaded under an
        // earlier test's world would still answer here.
        DataSetting::Instance().cacha.clear();
        DataSetting::Instance().cachaInt.clear();
        DataSetting::Instance().cachaFloat.clear();
        DataSkill::Instance().AllSkillConfigDic.reset();
        DataEquip::Instance().WeaponAniClip.clear();
    }
    template <class T>
    T Finish(engine::Task<T> task) {
        // EXPECT, because ASSERT returns without a value and does not compile in a function
        // returning T. After a timeout Result() is therefore still called.
        EXPECT_TRUE(world.StepUntil([&] { return task.IsCompleted(); }, 10));
        if constexpr (!std::is_void_v<T>) return task.Result();
    }
    void Finish(engine::Task<> task) {
        ASSERT_TRUE(world.StepUntil([&] { return task.IsCompleted(); }, 10));
        task.Result();
    }
    // M is given explicitly, which lets a captureless lambda convert to the function pointer. A
    // table that did not load counts as 0 rows instead of being dereferenced.
    template <class M>
    size_t Rows(const std::string& name, size_t (*count)(const M&)) {
        auto table = Finish(AssetLoader::LoadAssetAsync<M>("Assets/AB/Data/Config/" + name + ".asset"));
        EXPECT_TRUE(table) << name;
        return table ? count(*table) : 0;
    }

    engine::World world;
    engine::LogCapture log;
};

// One token gives the type, asset name and array field: ExcelBuffConfig becomes
// Data::ExcelBuffConfigManager, "ExcelBuffConfig" and ExcelBuffConfigArray.
#define ROWS(N) Rows<Data::N##Manager>(#N, [](const Data::N##Manager& m) { return m.N##Array.size(); })

TEST_F(ExcelTables, EveryShippedTableLoads) {
    EXPECT_EQ(ROWS(ExcelAccessoriesConfig), 2u);
    EXPECT_EQ(ROWS(ExcelArmorConfig), 2u);
    EXPECT_EQ(ROWS(ExcelBuffConfig), 2u);
    EXPECT_EQ(ROWS(ExcelCastConfig), 2u);
    EXPECT_EQ(ROWS(ExcelCharacterPropertyConfig), 2u);
    EXPECT_EQ(ROWS(ExcelCommonArrtConfig), 2u);
    EXPECT_EQ(ROWS(ExcelEquipConfig), 2u);
    EXPECT_EQ(ROWS(ExcelGameSettingConfig), 3u);
    EXPECT_EQ(ROWS(ExcelItemConfig), 2u);
    EXPECT_EQ(ROWS(ExcelMosterAniOverConfig), 2u);
    EXPECT_EQ(ROWS(ExcelMosterConfig), 2u);
    EXPECT_EQ(ROWS(ExcelSkillConfig), 2u);
    EXPECT_EQ(ROWS(ExcelWeaponAnimationClipConfig), 2u);
    EXPECT_EQ(ROWS(ExcelWeaponConfig), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(ExcelTables, SettingsFallBackToTheDefaultAndCacheNumbers) {
    DataSetting& settings = DataSetting::Instance();
    Finish(settings.Init());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "DataSetting:Init"));
    EXPECT_EQ(settings.GetValue("StartScene", ""), "Arena");
    EXPECT_FLOAT_EQ(settings.GetFloat("StaminaRegen", ""), 12.5f);

    const std::string missing = "调用了未定义的游戏设置：Absent";
    // A miss with a non-empty default logs once and stores that default, so the second call gets
    // "5" rather than its own "7" and logs nothing. An empty default is returned but not stored.
    EXPECT_EQ(settings.GetValue("Absent", "5"), "5");
    EXPECT_EQ(log.Count(missing), 1);
    EXPECT_EQ(settings.GetValue("Absent", "7"), "5");
    EXPECT_EQ(log.Count(missing), 1);
    EXPECT_EQ(settings.GetValue("Nothing", ""), "");
    EXPECT_EQ(settings.cacha.count("Nothing"), 0u);

    // The parsed 10 is cached apart from the text, so changing the text to "3" afterwards does not
    // reach later reads.
    EXPECT_EQ(settings.GetInt("MaxItemLevel", ""), 10);
    settings.cacha["MaxItemLevel"] = "3";
    EXPECT_EQ(settings.GetInt("MaxItemLevel", ""), 10);

    // StaminaRegen is 12.5: the whole text must be an integer. A parse that stops at the point, as
    // std::stoi does, would give 12 and not throw.
    const char* notNumbers[] = {"StartScene", "StaminaRegen"};
    for (const char* key : notNumbers) EXPECT_THROW(settings.GetInt(key, ""), std::invalid_argument) << key;
    EXPECT_THROW(settings.GetFloat("StartScene", ""), std::invalid_argument);
    EXPECT_THROW(settings.Init(GrimholdTest::OdinAllConfigOverview()), std::logic_error);
}

TEST_F(ExcelTables, SkillsByIdWithTheStoresMissText) {
    DataSkill& skills = DataSkill::Instance();
    EXPECT_EQ(skills.GetSkillByID(1001), nullptr);
    Finish(skills.Init());
    const Data::ExcelSkillConfig* skill = skills.GetSkillByID(1001);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->CD, 3000);
    ASSERT_EQ(skill->Cost.size(), 1u);
    EXPECT_EQ(skill->Cost[0].y, 20);
    // Emptied so that the error found below can only come from the lookup of 42, not from the one
    // before Init.
    log.Clear();
    EXPECT_EQ(skills.GetSkillByID(42), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GetSkillByID�����ID��{ID}"));
}

TEST_F(ExcelTables, WeaponClipsSitInTheirColumns) {
    DataEquip& equip = DataEquip::Instance();
    Finish(equip.InitWeaponClipAsync());
    const auto* clips = equip.GetAnimationClipByID(10001);
    ASSERT_NE(clips, nullptr);
    ASSERT_EQ(clips->size(), 18u);
    // Columns without a clip hold null instead of being skipped, so the index stays the column
    // number and callers must check the pointer.
    for (int k = 0; k < 18; ++k) EXPECT_EQ((*clips)[k] != nullptr, k == 0 || k == 3) << k;
    EXPECT_FLOAT_EQ((*clips)[3]->length, 0.8f);
    EXPECT_EQ(equip.GetAnimationClipByID(10002)->at(0), (*clips)[0]);  // one clip object per path
    EXPECT_EQ(equip.GetAnimationClipByID(7), nullptr);

    // The position is a fraction of the clip's length: 0.5 of 0.8 gives 0.4. The clip is shared by
    // path, so its events are cleared afterwards.
    DataEquip::AddAnimationEvent((*clips)[3].get(), "OpenDamageCollider", 0.5f);
    ASSERT_EQ((*clips)[3]->events().size(), 1u);
    EXPECT_FLOAT_EQ((*clips)[3]->events()[0].time, 0.4f);
    EXPECT_EQ((*clips)[3]->events()[0].functionName, "OpenDamageCollider");
    (*clips)[3]->ClearEvents();

    Data::ExcelEquipConfig row;
    const std::pair<int, bool> kinds[] = {{2, true}, {1, false}, {0, false}};
    for (auto [type, bow] : kinds) {
        row.EquipType = type;
        EXPECT_EQ(DataEquip::WeaponIsBow(row), bow) << type;
    }
}

}  // namespace
