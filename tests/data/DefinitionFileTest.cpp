/*
 * Writes JSON definition files into a scratch content folder and checks what loading them gives.
 * The first two tests go through DataManager: WriteOverview puts the main file where the start-up
 * load looks for it, Load reads it with the files it refers to, and the stores or the one logged
 * error are then examined. The last test calls DefinitionReader directly, to check shared objects,
 * self-reference and the reader's own error list.
 */
#include "DataTestUtil.h"
#include "data/DataAllCharacter.h"
#include "data/DataBuff.h"
#include "data/DataEquip.h"
#include "data/DefinitionReader.h"

using engine::LogLevel;

namespace {

// A valid overview file body with `extraBuff` spliced into the buff list.
std::string Overview(const std::string& extraBuff = "", const std::string& character = "") {
    std::string equip;
    // Gives one equipment entry: piece(10000, 1) is a definition named P10000 with ID 10000 and
    // Slot 1.
    auto piece = [&](int id, int slot) {
        return "{\"type\": \"GrimholdTest.OdinDataEquipableItem\", \"name\": \"P" + std::to_string(id) +
               "\", \"fields\": {\"ID\": " + std::to_string(id) + ", \"Slot\": " + std::to_string(slot) +
               "}}";
    };
    std::string armour;
    // A comma goes before each piece but the first. Ids 20001 to 20005 get slots 2 to 6.
    for (int i = 0; i < 5; ++i) armour += (i ? ", " : "") + piece(20001 + i, 2 + i);
    // `extraBuff` follows directly after buff 6001, so it has to start with a comma, and its entry
    // becomes AllBuffs[1], the index the error cases look for. A non-empty `character` replaces
    // the default entry and may be a definition or the quoted path of a file.
    return R"({"type": "GrimholdTest.OdinAllConfigOverview", "fields": {
  "AllCharacters": [)" +
           (character.empty() ? R"({"type": "GrimholdTest.OdinDataCharacter", "fields": {"ID": 0}})"
                              : character) +
           R"(],
  "AllWeaponItem": [)" +
           piece(10000, 1) + R"(],
  "AllArmorItem": [)" +
           armour + R"(],
  "AllAccessoriesItem": [)" +
           piece(30000, 7) + R"(],
  "AllBuffs": [{"type": "GrimholdTest.OdinDataBuff", "fields": {"Id": 6001}})" +
           extraBuff + "]}}";
}

}  // namespace

class DefinitionFiles : public DataFixture {
protected:
    void SetUp() override {
        // The base class has to go first: it sets scratch_ and saves the old content path. With
        // the order swapped, the content path would be set from an empty scratch_ and then saved
        // as the one TearDown restores.
        DataFixture::SetUp();
        UseScratchContent();
    }
    std::string WriteOverview(const std::string& text) {
        // The load asks for "Data/OdinAllConfigOverview", and this is the file that answers to
        // that name. Writing again replaces the earlier text.
        return Write("Resources/Data/OdinAllConfigOverview.json", text);
    }
};

TEST_F(DefinitionFiles, WellFormedFileLoadsInlineAndReferencedDefinitions) {
    Write("Assets/AB/Data/Character/Hero.asset",
          R"({"type": "GrimholdTest.OdinDataCharacter", "fields": {"ID": 0, "Name": "Hero",
              "Prefab": "Assets/AB/CommonPrefabs/Player/Hero.prefab", "Prop": {"MaxHealth": 120,
              "Reward": [{"x": 1, "y": 2}]}}})");
    WriteOverview(Overview(R"(, {"type": "GrimholdTest.OdinDataBuff", "name": "Combo", "fields": {"Id": 6002,
        "Isforever": true, "FixedCreateModifiers": [{"stats": [{"Type": 11, "Value": 5}]}],
        "PercentTargetModifiers": []}})",
                           R"("Assets/AB/Data/Character/Hero.asset")"));
    ASSERT_TRUE(Load()) << failure << log.Dump();
    auto hero = GrimholdTest::DataAllCharacter::Instance().GetCharacterConfigByID(0).Result();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name, "Hero");
    EXPECT_EQ(hero->Prop.MaxHealth, 120);
    ASSERT_EQ(hero->Prop.Reward.size(), 1u);
    EXPECT_EQ(hero->Prop.Reward[0].y, 2);
    ASSERT_NE(hero->Prefab, nullptr);
    // The prefab is given as a path and comes back as an object carrying it. No such file is
    // written here, so loading doesn't require it to exist.
    EXPECT_EQ(hero->Prefab->path, "Assets/AB/CommonPrefabs/Player/Hero.prefab");

    auto combo = DataBuff::Instance().GetBuffByID(6002);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->name, "Combo");
    // A shorter list in content fills the first triggers; the triggers it leaves out keep their
    // default lists, so every trigger index stays readable.
    ASSERT_EQ(combo->FixedCreateModifiers.size(), 6u);
    // The pair {"Type": 11, "Value": 5} is read back under CurrentHP. The file gives no trigger
    // name, so the "创建" checked next comes from the defaults.
    EXPECT_EQ(combo->FixedCreateModifiers[0][GrimholdTest::CharacterPropMod::CurrentHP], 5);
    EXPECT_EQ(combo->FixedCreateModifiers[0].PropName, "创建");
    EXPECT_EQ(combo->FixedCreateModifiers[1].Count(), 0);
    EXPECT_EQ(combo->FixedCreateModifiers[4].PropName, "OnBeKill");
    EXPECT_EQ(combo->FixedCreateModifiers[5].PropName, "移除");
    EXPECT_EQ(combo->FixedCreateModifiers[5].MaxRange, 200);
    // PercentCreateModifiers is absent from the file and PercentTargetModifiers is an empty list;
    // both must still have six triggers.
    ASSERT_EQ(combo->PercentCreateModifiers.size(), 6u);
    EXPECT_EQ(combo->PercentCreateModifiers[4].PropName, "被击杀");
    ASSERT_EQ(combo->PercentTargetModifiers.size(), 6u);
    EXPECT_EQ(combo->PercentTargetModifiers[3].PropName, "击杀");
}

TEST_F(DefinitionFiles, MalformedFilesFailWithOneErrorNamingFileAndField) {
    // The duplicate id row is well-formed and has valid fields, so it is refused only when the
    // stores are filled; the other rows fail while files are read. A fault in a referenced file
    // must name the overview entry as well as the file, so that the reference can be traced.
    struct Case {
        const char* what;
        std::string overview;
        std::string referenced;  // written to Assets/AB/Data/Buff/Extra.asset when not empty
        std::vector<std::string> mentions;
    } cases[] = {
        {"truncated JSON", Overview().substr(0, 120), "", {"OdinAllConfigOverview.json", "malformed JSON"}},
        {"unknown field",
         Overview(R"(, {"type": "GrimholdTest.OdinDataBuff", "fields": {"Id": 6002, "Duraton": 3}})"),
         "",
         {"OdinAllConfigOverview.json", "AllBuffs[1]", "Duraton", "unknown field"}},
        {"wrong type",
         Overview(R"(, {"type": "GrimholdTest.OdinDataBuff", "fields": {"Id": "6002"}})"),
         "",
         {"OdinAllConfigOverview.json", "AllBuffs[1]", "'Id'", "expected an integer"}},
        {"duplicate id",
         Overview(R"(, {"type": "GrimholdTest.OdinDataBuff", "fields": {"Id": 6001}})"),
         "",
         {"Data/OdinAllConfigOverview", "AllBuffs[1].Id", "duplicate id 6001"}},
        {"unknown class",
         Overview(R"(, {"type": "GrimholdTest.NoSuchThing", "fields": {}})"),
         "",
         {"OdinAllConfigOverview.json", "AllBuffs[1]", "unknown definition type 'GrimholdTest.NoSuchThing'"}},
        {"definition of the wrong class",
         Overview(R"(, {"type": "GrimholdTest.OdinDataItem", "fields": {"ID": 3}})"),
         "",
         {"OdinAllConfigOverview.json", "AllBuffs[1]", "GrimholdTest.OdinDataItem cannot stand here"}},
        {"missing referenced file",
         Overview(R"(, "Assets/AB/Data/Buff/Gone.asset")"),
         "",
         {"OdinAllConfigOverview.json", "AllBuffs[1]", "Gone.asset': No such file or directory"}},
        {"bad field in a referenced file",
         Overview(R"(, "Assets/AB/Data/Buff/Extra.asset")"),
         R"({"type": "GrimholdTest.OdinDataBuff", "fields": {"Id": 6002, "TickTime": [1]}})",
         {"OdinAllConfigOverview.json", "AllBuffs[1]", "Extra.asset", "'TickTime'", "expected a number"}},
        {"nested field of the wrong type",
         Overview(
             "",
             R"({"type": "GrimholdTest.OdinDataCharacter", "fields": {"ID": 0, "Prop": {"MaxHealth": true}}})"),
         "",
         {"OdinAllConfigOverview.json", "AllCharacters[0]", "Prop.MaxHealth", "expected an integer"}},
        {"enumeration value it lacks",
         Overview(
             "",
             R"({"type": "GrimholdTest.OdinDataCharacter", "fields": {"ID": 0, "CharacterFaction": 42}})"),
         "",
         {"OdinAllConfigOverview.json", "AllCharacters[0]", "CharacterFaction", "value 42 is not one of"}},
        {"not a definition object", R"({"fields": {}})", "", {"OdinAllConfigOverview.json", "'type'"}},
    };
    for (const Case& c : cases) {
        Managers::DataManager::Instance().Reset();
        log.Clear();
        WriteOverview(c.overview);
        if (!c.referenced.empty()) Write("Assets/AB/Data/Buff/Extra.asset", c.referenced);
        EXPECT_FALSE(Load()) << c.what;
        // One error also means the log isn't empty, so back() below is valid; that error has to be
        // the last entry.
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.what << "\n" << log.Dump();
        const std::string& error = log.entries().back().text;
        for (const std::string& m : c.mentions)
            EXPECT_NE(error.find(m), std::string::npos) << c.what << ": " << error;
        EXPECT_FALSE(Managers::DataManager::Instance().loaded());
    }
}

TEST_F(DefinitionFiles, SameReferencedFileGivesOneObjectAndSelfReferenceFails) {
    Write("Assets/AB/Data/Buff/Shared.asset",
          R"({"type": "GrimholdTest.OdinDataBuff", "fields": {"Id": 7}})");
    // The overview type serves here because its lists can refer to files. An overview is also the
    // wrong class for AllCharacters, yet the single error expected is the self-reference.
    Write("Assets/AB/Data/Buff/Loop.asset", R"({"type": "GrimholdTest.OdinAllConfigOverview", "fields": {
        "AllCharacters": ["Assets/AB/Data/Buff/Loop.asset"]}})");
    // The reader accepts an overview with nothing but buffs; the placeholder ids are demanded by
    // the stores, which this test doesn't fill.
    Write("Assets/AB/Data/Buff/Pair.asset", R"({"type": "GrimholdTest.OdinAllConfigOverview", "fields": {
        "AllBuffs": ["Assets/AB/Data/Buff/Shared.asset", "Assets/AB/Data/Buff/Shared.asset"]}})");
    DefinitionReader reader(scratch_.string());
    auto pair = std::dynamic_pointer_cast<GrimholdTest::OdinAllConfigOverview>(
        reader.LoadAsset("Assets/AB/Data/Buff/Pair.asset"));
    ASSERT_NE(pair, nullptr);
    ASSERT_EQ(pair->AllBuffs.size(), 2u);
    EXPECT_EQ(pair->AllBuffs[0], pair->AllBuffs[1]);
    // The file gives no name, so the definition is named after the file: Shared.asset becomes
    // "Shared".
    EXPECT_EQ(pair->AllBuffs[0]->name, "Shared");

    EXPECT_EQ(reader.LoadAsset("Assets/AB/Data/Buff/Loop.asset"), nullptr);
    ASSERT_EQ(reader.errors().size(), 1u);
    EXPECT_NE(reader.errors()[0].find("refers to itself"), std::string::npos) << reader.errors()[0];
    // errors() covers just the latest LoadAsset, so the self-reference error is gone. A missing
    // file asked for directly gives null without an error, whereas one referred to from a list is
    // an error.
    EXPECT_EQ(reader.LoadAsset("Assets/AB/Data/Buff/Absent.asset"), nullptr);
    EXPECT_TRUE(reader.errors().empty());
}
