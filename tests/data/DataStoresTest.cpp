/*
 * Checks the data stores that the start-up load fills from one overview of characters, equipment,
 * items and buffs. A test points the content folder at shipped or empty content, or hands
 * DataManager a source that builds the overview in memory, then loads and queries the stores. The
 * stores and the manager are singletons reached through Instance(). Log lines are part of what is
 * checked, so several tests clear the log after loading to see only what later calls write.
 */
#include "DataTestUtil.h"
#include "data/DataAllCharacter.h"
#include "data/DataBuff.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataLoadError.h"

using namespace GrimholdTest;
using engine::LogLevel;
using Managers::DataManager;

namespace {

// Sets both name fields to the same text. The expected log line for the repeated weapon shows it
// twice, and ItemName tells afterwards which of the two weapons was kept.
std::shared_ptr<OdinDataEquipableItem> Equip(int id, EquipSlot slot, const std::string& name) {
    auto e = std::make_shared<OdinDataEquipableItem>();
    e->ID = id;
    e->Slot = slot;
    e->ItemName = name;
    e->name = name;
    e->ItemType = ItemType::EQUIPABLE;
    return e;
}

// The smallest overview the stores accept: the seven placeholders, one character, one buff.
std::shared_ptr<OdinAllConfigOverview> Minimal() {
    auto o = std::make_shared<OdinAllConfigOverview>();
    // No file is read here, so the path is set by hand; the failure tests look for it in the
    // error.
    o->path = "Data/OdinAllConfigOverview";
    o->AllWeaponItem = {Equip(10000, EquipSlot::Weapon, "Hands")};
    // Pairs ids with slots: i = 0 gives 20001 in slot 2, named A0, and i = 4 gives 20005 in slot
    // 6, named A4. Dropping the last one is enough to fail the load, as a case below shows.
    for (int i = 0; i < 5; ++i)
        o->AllArmorItem.push_back(Equip(20001 + i, EquipSlot(2 + i), "A" + std::to_string(i)));
    o->AllAccessoriesItem = {Equip(30000, EquipSlot::Adornment, "Ring")};
    auto c = std::make_shared<OdinDataCharacter>();
    c->ID = 0;
    o->AllCharacters = {c};
    auto b = std::make_shared<OdinDataBuff>();
    b->Id = 6001;
    o->AllBuffs = {b};
    return o;
}

std::vector<std::string> Texts(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& e : log.entries()) out.push_back(e.text);
    return out;
}

}  // namespace

class DataStores : public DataFixture {};

TEST_F(DataStores, ShippedContentLoadsWithTheStartUpLogAndEveryPlaceholder) {
    UseShippedContent();
    ASSERT_TRUE(Load()) << failure;
    std::vector<std::string> lines = Texts(log);
    // Stops the test if the log is too short for the fixed indexes below. The closing line is
    // checked through back(), so the number of lines in between may vary with the content.
    ASSERT_GE(lines.size(), 10u) << log.Dump();
    EXPECT_EQ(lines[0], "数据初始化1");
    EXPECT_EQ(lines[1], "data:true");
    EXPECT_EQ(lines[2], "数据初始化2");
    EXPECT_EQ(lines[3], "DataAllCharacter初始化1,4");
    EXPECT_EQ(lines[4], "DataAllCharacter初始化2:14");
    EXPECT_EQ(lines[5], "DataAllCharacter初始化3:2");
    EXPECT_EQ(lines[6], "添加了武器：BareHands (GrimholdTest.OdinDataEquipableItem),10000，空手，");
    EXPECT_EQ(lines.back(), "数据初始化4");
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();

    DataEquip& equip = DataEquip::Instance();
    // A missing placeholder gives the id -1, so filling the table doesn't read through a null
    // pointer and the row fails its comparison instead.
    struct Case {
        const void* placeholder;
        int id;
        int expected;
    } cases[] = {{equip.unWeapon.get(), equip.unWeapon ? equip.unWeapon->EquipId : -1, 10000},
                 {equip.unHelmet.get(), equip.unHelmet ? equip.unHelmet->EquipId : -1, 20001},
                 {equip.unArmour.get(), equip.unArmour ? equip.unArmour->EquipId : -1, 20002},
                 {equip.unArm_guards.get(), equip.unArm_guards ? equip.unArm_guards->EquipId : -1, 20003},
                 {equip.unPants.get(), equip.unPants ? equip.unPants->EquipId : -1, 20004},
                 {equip.unShoe.get(), equip.unShoe ? equip.unShoe->EquipId : -1, 20005},
                 {equip.unAccessories.get(), equip.unAccessories ? equip.unAccessories->EquipId : -1, 30000}};
    for (const Case& c : cases) {
        EXPECT_NE(c.placeholder, nullptr);
        EXPECT_EQ(c.id, c.expected);
    }
    EXPECT_EQ(equip.unWeapon->EquipIndex1, -1);
    EXPECT_EQ(equip.unWeapon->EquipIndex2, -1);
    for (int id : {6001, 6002, 6005}) EXPECT_NE(DataBuff::Instance().GetBuffByID(id), nullptr) << id;
    // Each placeholder's slot matches where the inventory files it.
    EXPECT_EQ(equip.GetEquipableConfigByID(10000)->Slot, EquipSlot::Weapon);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(equip.GetArmorConfigByID(20001 + i)->Slot, EquipSlot(2 + i));
    EXPECT_EQ(equip.GetAccessoriesConfigByID(30000)->Slot, EquipSlot::Adornment);

    auto player = DataAllCharacter::Instance().GetCharacterConfigByID(0);
    ASSERT_TRUE(player.IsCompleted());
    ASSERT_NE(player.Result(), nullptr);
    EXPECT_EQ(player.Result()->CharacterFaction, Faction::Player);
    EXPECT_GT(player.Result()->Prop.MaxHealth, 0);
    EXPECT_EQ(player.Result()->path, "Assets/AB/Data/Character/Player.asset");
}

TEST_F(DataStores, CharacterGetterBeforeStartUpRunsTheLoadFirst) {
    UseShippedContent();
    // No Load() comes before this call, so the getter itself must start the load. The last log
    // line and loaded() show that the load had finished by the time the task completed.
    auto t = DataAllCharacter::Instance().GetCharacterConfigByID(0);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_NE(t.Result(), nullptr);
    EXPECT_EQ(Texts(log).front(), "数据初始化1");
    EXPECT_TRUE(log.Contains("数据初始化4"));
    EXPECT_TRUE(DataManager::Instance().loaded());
}

TEST_F(DataStores, SecondLoadKeepsThePlaceholdersAndLogsNothing) {
    DataManager::Instance().SetSource([](const std::string&) { return Minimal(); });
    ASSERT_TRUE(Load()) << failure;
    // Minimal builds new objects on each call, so equal pointers below prove that the second load
    // didn't replace these. Holding them also keeps the old objects alive, so a new one can't take
    // the same address.
    auto weapon = DataEquip::Instance().unWeapon;
    auto shoe = DataEquip::Instance().unShoe;
    log.Clear();
    ASSERT_TRUE(Load()) << failure;
    EXPECT_EQ(DataEquip::Instance().unWeapon, weapon);
    EXPECT_EQ(DataEquip::Instance().unShoe, shoe);
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

TEST_F(DataStores, MissesLogTheirStoresTextsAtTheirLevels) {
    DataManager::Instance().SetSource([](const std::string&) { return Minimal(); });
    ASSERT_TRUE(Load()) << failure;
    log.Clear();

    // The calls run in the order of `expected`, since entries are compared by index. After a
    // successful load an unknown id gives a null result, not an exception.
    auto character = DataAllCharacter::Instance().GetCharacterConfigByID(42);
    EXPECT_EQ(character.Result(), nullptr);
    auto attack = DataAllCharacter::Instance().GetEnemyAttackConfigByID(43);
    EXPECT_EQ(attack.Result(), nullptr);
    auto accept = DataAllCharacter::Instance().GetAcceptAttackConfigByID(44);
    EXPECT_EQ(accept.Result(), nullptr);
    EXPECT_EQ(DataBuff::Instance().GetBuffByID(45), nullptr);
    EXPECT_EQ(DataItem::Instance().GetItemByID(46), nullptr);
    // ContainsKey asks without logging: the lookups of 42 to 46 leave the five expected entries,
    // and this second question about 46 adds none.
    EXPECT_FALSE(DataItem::Instance().ContainsKey(46));
    // Equipment getters answer null without a word.
    EXPECT_EQ(DataEquip::Instance().GetEquipableConfigByID(47), nullptr);
    EXPECT_EQ(DataEquip::Instance().GetArmorConfigByID(10000), nullptr);

    // Texts must match exactly, including the replacement characters and the literal "{ID}" in the
    // buff text, which does not contain the id 45. A missing item is logged as a message, the
    // others as errors.
    const std::vector<engine::LogEntry> expected = {
        {LogLevel::Error, "有配置ID：42，获取失败"},
        {LogLevel::Error, "有配置ID：43，获取失败"},
        {LogLevel::Error, "受击配置获取失败ID：44，获取失败"},
        {LogLevel::Error, "GetSkillByID\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDID\uFFFD\uFFFD{ID}"},
        {LogLevel::Message, "不存在当前ID配置:46"},
    };
    ASSERT_EQ(log.entries().size(), expected.size()) << log.Dump();
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.entries()[i].level, expected[i].level) << i;
        EXPECT_EQ(log.entries()[i].text, expected[i].text) << i;
    }
}

TEST_F(DataStores, EquipmentTablesAreSeparateButItemsShareOneIdSpace) {
    DataManager::Instance().SetSource([](const std::string&) { return Minimal(); });
    ASSERT_TRUE(Load()) << failure;
    EXPECT_EQ(DataEquip::Instance().GetEquipableConfigByID(20001), nullptr);
    EXPECT_NE(DataEquip::Instance().GetArmorConfigByID(20001), nullptr);
    EXPECT_EQ(DataEquip::Instance().GetAccessoriesConfigByID(20001), nullptr);
    for (int id : {10000, 20001, 20005, 30000}) EXPECT_TRUE(DataItem::Instance().ContainsKey(id)) << id;
    // Compares pointers: both stores hand out the same object, not two equal ones.
    EXPECT_EQ(DataItem::Instance().GetItemByID(30000), DataEquip::Instance().GetAccessoriesConfigByID(30000));
}

TEST_F(DataStores, AttackListKeepsOneEntryPerIdWithNullForMisses) {
    DataManager::Instance().SetSource([](const std::string&) {
        auto o = Minimal();
        for (int id : {5, 9}) {
            auto a = std::make_shared<TestAttackConfig>();
            a->id = id;
            o->AllEnemyAttackConfig.push_back(a);
        }
        auto r = std::make_shared<TestAcceptConfig>();
        r->Id = 3;
        o->AllAcceptAttackConfig.push_back(r);
        return o;
    });
    ASSERT_TRUE(Load()) << failure;
    log.Clear();
    // The answer follows the request and not the stored order 5, 9: asking for 9, 7, 5 gives 9,
    // null, 5. The unknown 7 keeps its place and costs one error.
    auto list = DataAllCharacter::Instance().GetConfigByIdList({9, 7, 5});
    ASSERT_TRUE(list.IsCompleted());
    auto result = list.Result();
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<TestAttackConfig>(result[0])->id, 9);
    EXPECT_EQ(result[1], nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<TestAttackConfig>(result[2])->id, 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "有配置ID：7，获取失败"));
    EXPECT_NE(DataAllCharacter::Instance().GetAcceptAttackConfigByID(3).Result(), nullptr);
}

TEST_F(DataStores, MissingOverviewLogsOneErrorNamingThePathAndCanBeRetried) {
    // SetUp has just emptied the scratch folder, so there is no overview to find.
    UseScratchContent();
    EXPECT_FALSE(Load());
    EXPECT_TRUE(log.Contains("data:false"));
    EXPECT_FALSE(log.Contains("DataAllCharacter初始化1,0"));
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Data/OdinAllConfigOverview"));
    EXPECT_NE(failure.find("Data/OdinAllConfigOverview"), std::string::npos);
    EXPECT_FALSE(DataManager::Instance().loaded());

    // A character getter meets the same failure instead of a null definition.
    auto early = DataAllCharacter::Instance().GetCharacterConfigByID(0);
    // The getter returns normally; the exception stays in the task until Result() is called. A
    // null result would look the same as an unknown id.
    EXPECT_THROW(early.Result(), DataLoadError);
    // Each waiter retries; the same failure is not reported again.
    EXPECT_FALSE(Load());
    // Three attempts have failed by now, two Load calls and the getter, yet the log still holds
    // one error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();

    // No Reset is needed: after a failure the next Load tries again, now with the new folder.
    UseShippedContent();
    EXPECT_TRUE(Load()) << failure;
}

TEST_F(DataStores, BadOverviewsFailTheLoadNamingTheField) {
    struct Case {
        const char* what;
        std::function<void(OdinAllConfigOverview&)> spoil;
        const char* expected;
    } cases[] = {
        {"repeated character", [](auto& o) { o.AllCharacters.push_back(o.AllCharacters[0]); },
         "field 'AllCharacters[1].ID': duplicate id 0"},
        {"repeated buff", [](auto& o) { o.AllBuffs.push_back(o.AllBuffs[0]); },
         "field 'AllBuffs[1].Id': duplicate id 6001"},
        {"item id shared with a weapon",
         [](auto& o) {
             // The common item takes 10000 first and the weapon is then reported as the duplicate,
             // so common items are entered before weapons.
             auto item = std::make_shared<OdinDataItem>();
             item->ID = 10000;
             o.allCommonItem.push_back(item);
         },
         "field 'AllWeaponItem[0].ID': duplicate id 10000"},
        {"missing placeholder", [](auto& o) { o.AllArmorItem.pop_back(); },
         "field 'AllArmorItem': no definition for the placeholder id 20005"},
        {"empty entry", [](auto& o) { o.AllCharacters.push_back(nullptr); },
         "field 'AllCharacters[1]': empty definition"},
        {"repeated hit reaction",
         [](auto& o) {
             // Two entries are needed to collide: both keep the default Id of 0, and the one at
             // index 1 is reported.
             for (int i = 0; i < 2; ++i)
                 o.AllAcceptAttackConfig.push_back(std::make_shared<TestAcceptConfig>());
         },
         "field 'AllAcceptAttackConfig[1].Id': duplicate id 0"},
    };
    for (const Case& c : cases) {
        // Manager and log start afresh for each case, so the single error expected below belongs
        // to this case alone.
        DataManager::Instance().Reset();
        log.Clear();
        DataManager::Instance().SetSource([&c](const std::string&) {
            auto o = Minimal();
            c.spoil(*o);
            return o;
        });
        EXPECT_FALSE(Load()) << c.what;
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.what << "\n" << log.Dump();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Data/OdinAllConfigOverview")) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.expected)) << c.what << "\n" << log.Dump();
    }
}

TEST_F(DataStores, RepeatedWeaponIdIsLoggedByTheEquipmentStoreThenFailsTheItemStore) {
    DataManager::Instance().SetSource([](const std::string&) {
        auto o = Minimal();
        // The equipment store meets the twin first, logs a message and keeps the earlier weapon.
        // The item store then refuses the same id, which fails the load. The twin is at index 1
        // because "Hands" is at 0.
        o->AllWeaponItem.push_back(Equip(10000, EquipSlot::Weapon, "Twin"));
        return o;
    });
    EXPECT_FALSE(Load());
    EXPECT_TRUE(
        log.Contains(LogLevel::Message, "添加物品错误：Twin (GrimholdTest.OdinDataEquipableItem),Twin"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'AllWeaponItem[1].ID': duplicate id 10000"))
        << log.Dump();
    // The equipment store still answers after the failed load, from what it held when the item
    // store refused.
    EXPECT_EQ(DataEquip::Instance().GetEquipableConfigByID(10000)->ItemName, "Hands");
}
