/*
 * Exercises saved games from the byte format up to the manager that lists, creates, saves and
 * deletes them. The format tests build a full archive, write it, alter the bytes or the content
 * and expect the reader to refuse with a fitting message. The manager tests put files into the
 * fixture's folder, run Init and compare the resulting list, the log and the files on disk. Saving
 * combines the current archive with live state, namely the inventory held by PlayerData and the
 * records of active saveables, so tests that compare whole files set up both first.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include "SaveFixture.h"
#include "foundation/GameCommon.h"

using engine::LogLevel;
namespace defs = item_defs;

namespace {

// An archive with something in every field.
std::shared_ptr<Archive> RichArchive() {
    auto a = std::make_shared<Archive>("1700000000", "qad");
    a->Define.ArchivePoint = 3;
    a->PlayTime = 754.25;
    auto inv = std::make_shared<PlayerInventory>();
    inv->FristInit();
    for (int id : {defs::Potion, defs::Sword, defs::Bow, defs::Helm, defs::Ring}) {
        InventoryItem item(id, 2, 1);
        inv->AddItemToInventory(item);
    }
    // Equip gets pointers to elements of the lists, so they are taken only once no more items will
    // be added.
    inv->Equip(&inv->WeaponInventory[1], 0, 1);
    inv->Equip(&inv->ArmorInventory[0], 0);
    inv->Equip(&inv->AccessoriesInventory[0], 2);
    inv->_QuickItemSlot.RegisterQuickItem(BagItem(defs::Potion, 2, 0), 2);
    inv->AllSpellList = {5, 9};
    inv->currSpellItemIdx = 1;
    a->_PlayerInventory = inv;
    // The null floatparms makes the round trip cover a list that is absent as well as one that is
    // filled.
    a->_unChangeOnRelivPlayerValue["crate"] =
        nlohmann::json::parse(R"([{"intparms":[1],"floatparms":null}])");
    // A bare number rather than a list of records: the map's values do not share one shape, and
    // the format has to carry both.
    a->_unChangeOnRelivPlayerValue[Archive::FirstEnterGameKey] = 0;
    a->_ChangeRelivePlayerValue["door"] = nlohmann::json::parse(R"([{"boolparms":[true]}])");
    return a;
}

void PutU64(std::string& bytes, size_t at, uint64_t value) {
    // Copies eight bytes in the machine's own byte order, through memcpy because the offset need
    // not be aligned. The caller makes sure that at + 8 stays within the string.
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}

// Forged bytes with a checksum that fits them, so that the reader's other checks are reached.
std::string Sealed(std::string bytes) {
    // The parameter is a copy, so the caller's bytes stay unsealed and can be reused.
    ArchiveSerializer::Seal(bytes);
    return bytes;
}

// `levels` arrays, one inside the other, as JSON text.
std::string NestedArrays(int levels) {
    // Two levels give "[[]]". The count must not be negative, since the cast would turn it into a
    // huge length.
    return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

}  // namespace

class Archives : public SaveFixture {};

TEST_F(Archives, EveryFieldSurvivesWriteAndRead) {
    auto a = RichArchive();
    std::string bytes = ArchiveSerializer::Write(*a);
    Archive back;
    std::string error;
    // Fatal on failure, because the lines below dereference the inventory that was read.
    ASSERT_TRUE(ArchiveSerializer::Read(bytes, back, error)) << error;
    EXPECT_EQ(ArchiveSerializer::Write(back), bytes);  // field for field, nothing lost
    // Equal bytes would also come from a writer and a reader that both leave out the same field,
    // so some values are compared directly too.
    EXPECT_EQ(back.Define.PlayerName, "qad");
    EXPECT_EQ(back._PlayerInventory->weaponsInRightHandSlots, a->_PlayerInventory->weaponsInRightHandSlots);
    EXPECT_EQ(back._PlayerInventory->InventoryItems[1].GetDate,
              a->_PlayerInventory->InventoryItems[1].GetDate);
    EXPECT_EQ(back._unChangeOnRelivPlayerValue.at("crate"), a->_unChangeOnRelivPlayerValue.at("crate"));
}

TEST_F(Archives, TheReaderRefusesDamagedAndForeignBytes) {
    const std::string good = ArchiveSerializer::Write(*RichArchive());
    // Layout: tag, version, ArchivePoint, then the length of fileName.
    const size_t nameLength = 12;
    // Each case names a fragment of the expected message, so that bytes refused for an unrelated
    // reason do not pass unnoticed.
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        const char* error;
    } cases[] = {
        {"empty", [] { return std::string(); }, "early"},
        {"foreign text", [] { return std::string("PK\x03\x04 a zip, or anything else"); }, "not an archive"},
        {"unknown version",
         [&] {
             std::string b = good;
             // The tag fills bytes 0 to 3 and the version starts at 4. These bytes are not sealed
             // again, so the message can name the version only if it is judged before the
             // checksum.
             b[4] = 9;
             return b;
         },
         "version 9"},
        {"trailing byte", [&] { return Sealed(good + "x"); }, "follow the archive"},
        {"no room for the checksum", [&] { return good.substr(0, 10); }, "before its checksum"},
        {"hostile length",
         [&] {
             std::string b = good;
             // Far beyond what a file could hold, so the length has to be refused before it is
             // used to reserve memory.
             PutU64(b, nameLength, 1ull << 62);
             return Sealed(b);
         },
         "a length of"},
        {"length past the end",
         [&] {
             std::string b = good;
             // A believable number that still cannot fit: the length field starts at 12 and takes
             // eight bytes, which leaves fewer than good.size() bytes behind it.
             PutU64(b, nameLength, good.size());
             return Sealed(b);
         },
         ""},
        {"flag neither 0 nor 1",
         [&] {
             // Without an inventory or records the end of the file has a known size: one flag byte
             // and two eight-byte lengths, which make the 17 used below, and then the checksum.
             Archive a;
             a.Define.fileName = "1";
             std::string b = ArchiveSerializer::Write(a);
             // The inventory flag, before the two empty maps' lengths and the checksum.
             b[b.size() - 17 - ArchiveSerializer::ChecksumSize] = 7;
             return Sealed(b);
         },
         "a flag holds 7"},
        {"too large", [] { return std::string(ArchiveSerializer::MaxFileSize + 1, '\0'); },
         "more than an archive"},
    };
    for (const Case& c : cases) {
        Archive out;
        std::string error;
        // Read gets a new Archive for each case, so nothing left by one refusal can affect the
        // next.
        EXPECT_FALSE(ArchiveSerializer::Read(c.bytes(), out, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    // Every cut of a real archive is refused.
    for (size_t n = 0; n < good.size(); ++n) {
        Archive out;
        std::string error;
        ASSERT_FALSE(ArchiveSerializer::Read(good.substr(0, n), out, error)) << n;
    }
}

// A byte changed anywhere, to any value, is refused rather than read as other data.
TEST_F(Archives, EveryChangedByteIsRefused) {
    const std::string good = ArchiveSerializer::Write(*RichArchive());
    for (size_t at = 0; at < good.size(); ++at)
        for (int flip : {0x01, 0x10, 0x80, 0xFF}) {
            std::string bytes = good;
            // XOR with a nonzero value changes the byte whatever it held; the four masks flip the
            // lowest bit, a middle one, the highest and all eight.
            bytes[at] = static_cast<char>(bytes[at] ^ flip);
            Archive out;
            std::string error;
            ASSERT_FALSE(ArchiveSerializer::Read(bytes, out, error)) << "byte " << at << " ^ " << flip;
        }
    // The version turned into the first one's, which had no checksum: the checksum is then left over.
    std::string older = good;
    older[4] = 1;
    Archive out;
    std::string error;
    EXPECT_FALSE(ArchiveSerializer::Read(older, out, error));
    EXPECT_NE(error.find("follow the archive"), std::string::npos) << error;
}

// The game lists a damaged archive as unreadable, names it, and leaves it where it is.
TEST_F(Archives, ADamagedArchiveIsNamedAndLeftInPlace) {
    const std::string good = ArchiveSerializer::Write(*RichArchive());
    std::string damaged = good;
    // One flipped bit halfway through the file, with the checksum left as it was, so the checksum
    // is what gives the damage away.
    damaged[good.size() / 2] = static_cast<char>(damaged[good.size() / 2] ^ 0x04);
    engine::FileUtil::WriteAllAtomic((dir / "1700000000.save").string(), good);
    engine::FileUtil::WriteAllAtomic((dir / "1700000001.save").string(), damaged);
    Await(archives->Init());
    ASSERT_EQ(archives->AllArchive.size(), 1u);
    EXPECT_EQ(archives->AllArchive[0]->Define.fileName, "1700000000");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "1700000001.save is not a readable archive (the checksum"))
        << log.Dump();
    EXPECT_EQ(ReadFile((dir / "1700000001.save").string()), damaged);
    // A new archive made in that second does not take the damaged one's name.
    ArchiveManager::timestampSource = [] { return int64_t{1700000001}; };
    // The damaged file is not in AllArchive, so a free name cannot be found from that list alone;
    // the _2 suffix shows that the file on disk counts as well.
    Await(archives->CreateArchive("qad"));
    EXPECT_EQ(archives->CurrentArchive->Define.fileName, "1700000001_2");
    EXPECT_EQ(ReadFile((dir / "1700000001.save").string()), damaged);
}

// Archives of the first version carry no checksum: they are read, with a warning, and their next
// save adds one.
TEST_F(Archives, AnArchiveWithoutChecksumIsReadAndSavedWithOne) {
    const std::string current = ArchiveSerializer::Write(*RichArchive());
    // Turns a current archive into one of the first version: the checksum is cut off and the
    // version set to 1, while the bytes between stay the same.
    std::string older = current.substr(0, current.size() - ArchiveSerializer::ChecksumSize);
    older[4] = 1;
    const std::string path = (dir / "1700000000.save").string();
    engine::FileUtil::WriteAllAtomic(path, older);
    Await(archives->Init());
    ASSERT_EQ(archives->AllArchive.size(), 1u);
    EXPECT_EQ(archives->AllArchive[0]->PlayTime, 754.25);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "1700000000.save was written before archives carried a checksum"))
        << log.Dump();
    archives->CurrentArchive = archives->AllArchive[0];
    // Saving takes the inventory from PlayerData, so it must hold the one just read, or the saved
    // file would differ from the expected bytes.
    PlayerData::Instance()._PlayerInventory = archives->CurrentArchive->_PlayerInventory;
    ASSERT_TRUE(archives->SaveCurrentArchive());
    // The save must restore both things changed above, the version number and the checksum, and
    // nothing else.
    EXPECT_EQ(ReadFile(path), current);
}

// A record's element may be its JSON text, which the archive reader cannot see into: the player
// parses it with the same bound, so continuing an archive with a record nested 30,000 deep (60 KB)
// refuses that record and plays on.
TEST_F(Archives, ContinuingWithADeeplyNestedRecordTextRefusesTheRecord) {
    auto a = RichArchive();
    // The list holds a string, so to the archive reader this value is only two levels deep; the
    // nesting appears when the player parses the text.
    a->_unChangeOnRelivPlayerValue["player"] =
        nlohmann::json::array({"{\"floatparms\":[50],\"objparms\":[" + NestedArrays(30000) + "]}"});
    engine::FileUtil::WriteAllAtomic((dir / "1700000000.save").string(), ArchiveSerializer::Write(*a));
    Await(game->LoadManager());
    ASSERT_EQ(archives->AllArchive.size(), 1u);
    archives->CurrentArchive = archives->AllArchive[0];
    // The order is that of continuing a game: the managers load and list the archives, one is
    // chosen, then its data is loaded before the player exists to ask for its record.
    Await(archives->LoadArchive());
    Await(game->LoadGame());
    PlayerManager* player = MakePlayer({1, 0, 2});
    world->StepFrames(12);
    ASSERT_TRUE(player->isFinishInit);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nests deeper than 64 levels")) << log.Dump();
    // The refused text carries 50 in its floatparms, so a value of 100 shows that no part of the
    // record was applied.
    EXPECT_EQ(player->playerProperty->hp.current, 100);
}

// However a record reaches a saveable (text or parsed), it is refused past the bound before it is
// copied; up to the bound it reads.
TEST_F(Archives, RecordsAreReadUpToTheDepthBound) {
    struct Case {
        int depth;  // the record object and its list are two of the levels
        bool reads;
    } cases[] = {{SaveParms::MaxDepth, true}, {SaveParms::MaxDepth + 1, false}, {30000, false}};
    for (const Case& c : cases) {
        // With the bound of 64 that the warning names, the first case gets 62 arrays: object, list
        // and 62 make 64, which reads. The second gets 63, which makes 65 and is refused.
        const int levels = c.depth - 2;
        nlohmann::json parsed;
        std::string error;
        EXPECT_EQ(SaveParms::ParseText("{\"objparms\":[" + NestedArrays(levels) + "]}", parsed, error),
                  c.reads)
            << c.depth << error;
        // Built in code, past any parser: the record reader still refuses it.
        nlohmann::json built = nlohmann::json::array();
        // Starts at 1 because built is already one array. Each round wraps it in another, and
        // moving avoids copying the whole nest every time.
        for (int i = 1; i < levels; ++i) {
            nlohmann::json outer = nlohmann::json::array();
            outer.push_back(std::move(built));
            built = std::move(outer);
        }
        nlohmann::json record = nlohmann::json::object();
        record["objparms"] = nlohmann::json::array();
        record["objparms"].push_back(std::move(built));
        SaveParms out;
        EXPECT_EQ(SaveParms::FromJson(record, out, error), c.reads) << c.depth << error;
    }
}

TEST_F(Archives, TheReaderRefusesContentThatDoesNotHoldTogether) {
    // Each archive is spoiled before it is written, so its checksum fits and only the checks on
    // the content can refuse it.
    struct Case {
        const char* what;
        std::function<void(Archive&)> spoil;
        const char* error;
    } cases[] = {
        {"slot beyond its list", [](Archive& a) { a._PlayerInventory->armorItems[2] = 40; }, "armorItems"},
        {"slot below -1", [](Archive& a) { a._PlayerInventory->weaponsInRightHandSlots[0] = -5; },
         "weaponsIn"},
        {"hand slot in use", [](Archive& a) { a._PlayerInventory->currentRightWeaponIndex = 2; },
         "currentRight"},
        {"play time", [](Archive& a) { a.PlayTime = std::numeric_limits<double>::quiet_NaN(); }, "play time"},
        {"deep record",
         [](Archive& a) {
             nlohmann::json deep = 1;
             // A hundred arrays around a number, well past the 64 levels that a record may have.
             // The explicit array call makes the wrapping clear, where plain braces could be taken
             // in more than one way.
             for (int i = 0; i < 100; ++i) deep = nlohmann::json::array({deep});
             a._unChangeOnRelivPlayerValue["deep"] = deep;
         },
         "deeper"},
    };
    for (const Case& c : cases) {
        auto a = RichArchive();
        c.spoil(*a);
        Archive out;
        std::string error;
        EXPECT_FALSE(ArchiveSerializer::Read(ArchiveSerializer::Write(*a), out, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(Archives, ListingSkipsBadFilesWithOneErrorEachAndIgnoresOthers) {
    const std::string good = ArchiveSerializer::Write(*RichArchive());
    // Puts a finished file straight into the archive folder, without the manager knowing about it.
    auto put = [&](const std::string& name, const std::string& bytes) {
        engine::FileUtil::WriteAllAtomic((dir / name).string(), bytes);
    };
    put("1700000000.save", good);
    put("1700000001.save", good.substr(0, good.size() / 2));
    put("1700000002.save", "just some text");
    // A valid archive under another extension: it must be neither listed nor reported, which shows
    // that the name decides what is considered.
    put("notes.txt", good);
    put("1700000003.save.tmp42_0", good.substr(0, 10));  // a write that never finished
    bool changed = false;
    archives->OnArchiveChange = [&] { changed = true; };
    // Set to an archive that is not in the folder, so that the null check after Init shows the old
    // choice being dropped.
    archives->CurrentArchive = RichArchive();
    Await(archives->Init());

    ASSERT_EQ(archives->AllArchive.size(), 1u);
    EXPECT_EQ(archives->AllArchive[0]->Define.fileName, "1700000000");
    EXPECT_EQ(archives->CurrentArchive, nullptr);
    EXPECT_TRUE(changed);
    // One error for the cut file and one for the text file; notes.txt and the unfinished write add
    // none.
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "1700000001.save"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "1700000002.save"));
    EXPECT_TRUE(std::filesystem::exists(dir / "notes.txt"));
    // Init clears away what unfinished writes left behind, while the unrelated notes.txt stays.
    EXPECT_FALSE(std::filesystem::exists(dir / "1700000003.save.tmp42_0"));
}

TEST_F(Archives, AnArchiveIsSavedUnderItsOwnFileNameWhateverItsContentSays) {
    auto a = RichArchive();
    // The name stored inside leads out of the folder; the listing must replace it with the name
    // the file really has.
    a->Define.fileName = "../../escaped";
    engine::FileUtil::WriteAllAtomic((dir / "1700000005.save").string(), ArchiveSerializer::Write(*a));
    Await(archives->Init());
    ASSERT_EQ(archives->AllArchive.size(), 1u);
    archives->CurrentArchive = archives->AllArchive[0];
    EXPECT_TRUE(archives->SaveCurrentArchive());
    EXPECT_EQ(archives->CurrentArchive->Define.fileName, "1700000005");
    // This is where "../../escaped" would lead when resolved from the archive folder.
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path().parent_path() / "escaped.save"));
}

TEST_F(Archives, ArchivesCreatedInOneSecondGetDistinctNames) {
    Await(archives->CreateArchive("qad"));
    // Creating the next archive replaces CurrentArchive, so the first is kept here for the name
    // check.
    auto first = archives->CurrentArchive;
    Await(archives->CreateArchive("qad"));
    // 5,000,000,000 is above 2,147,483,647, so a 32-bit time would not yield the name expected
    // below.
    ArchiveManager::timestampSource = [] { return int64_t{5000000000}; };  // past 2038
    Await(archives->CreateArchive("late"));
    EXPECT_EQ(first->Define.fileName, "1700000000");
    EXPECT_TRUE(std::filesystem::exists(dir / "1700000000.save"));
    EXPECT_TRUE(std::filesystem::exists(dir / "1700000000_2.save"));
    EXPECT_TRUE(std::filesystem::exists(dir / "5000000000.save"));
    Await(archives->Init());
    EXPECT_EQ(archives->AllArchive.size(), 3u);
}

TEST_F(Archives, ANewArchiveIsFirstEntryInMemoryOnlyAndContinuingClearsIt) {
    Await(archives->CreateArchive("qad"));
    EXPECT_TRUE(GameCommon::IsFirstEnterGame());
    Archive onDisk;
    std::string error;
    // Reads the file itself, since the archive in memory already carries the first-entry value and
    // could not show that it was left out of the save.
    ASSERT_TRUE(ArchiveSerializer::Read(ReadFile((dir / "1700000000.save").string()), onDisk, error))
        << error;
    EXPECT_TRUE(onDisk._unChangeOnRelivPlayerValue.empty());
    EXPECT_EQ(onDisk.Define.PlayerLevel, 1);
    // Loading the game ends the first entry, here even without going back through the file.
    Await(game->LoadGame());
    EXPECT_FALSE(GameCommon::IsFirstEnterGame());
}

TEST_F(Archives, SavingOrLoadingWithoutAnArchiveSaysSo) {
    EXPECT_FALSE(archives->SaveCurrentArchive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "当前存档信息为空"));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    log.Clear();
    Await(archives->LoadArchive());
    // Exactly one entry: the failure is reported once. The log is cleared between the calls so
    // that each is counted by itself.
    EXPECT_EQ(log.entries().size(), 1u);
    log.Clear();
    Await(game->LoadGame());
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_FALSE(GameCommon::IsFirstEnterGame());  // no archive: logged, false
}

TEST_F(Archives, InactiveAndAbsentSaveablesKeepTheirRecords) {
    Crate* a = MakeCrate("a");
    Crate* b = MakeCrate("b");
    world->Step(1 / 60.f);
    Await(archives->CreateArchive("qad"));
    a->opened = 1;
    b->opened = 1;
    ASSERT_TRUE(archives->SaveCurrentArchive());
    // Inactive from here on, so the next save must pass over this crate: its record keeps 1
    // although opened becomes 2.
    b->gameObject()->SetActive(false);
    a->opened = 2;
    b->opened = 2;
    ASSERT_TRUE(archives->SaveCurrentArchive());
    // A reference into the current archive, so it shows the effect of the later save without being
    // fetched again.
    auto& records = archives->CurrentArchive->_unChangeOnRelivPlayerValue;
    EXPECT_EQ(records.at("a")[0]["intparms"][0], 2);
    EXPECT_EQ(records.at("b")[0]["intparms"][0], 1);
    // Saving where neither exists (another scene) keeps both.
    engine::Object::DestroyImmediate(a->gameObject());
    engine::Object::DestroyImmediate(b->gameObject());
    ASSERT_TRUE(archives->SaveCurrentArchive());
    EXPECT_EQ(records.size(), 3u);  // a, b and the first-entry value
}

// An entity stores one record per saveable it was created with, in component order, and hands
// each its own back; a saveable added later is neither stored nor restored.
TEST_F(Archives, AnEntityStoresAndRestoresTheSaveablesItWasCreatedWith) {
    engine::GameObject* go = world->CreateGameObject("Shelf");
    Crate* first = go->AddComponent<Crate>();
    Crate* second = go->AddComponent<Crate>();
    // The place of this call matters: the two crates above are already on the object when the
    // entity is added, and the one below is not.
    auto* entity = go->AddComponent<SaveEntity>();
    entity->unique_Id = "shelf";
    Crate* later = go->AddComponent<Crate>();
    world->Step(1 / 60.f);
    entity->SetArchiveValue();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "当前存档信息为空")) << "no archive: nothing stored";

    Await(archives->CreateArchive("qad"));
    first->opened = 1;
    second->opened = 2;
    later->opened = 3;
    entity->SetArchiveValue();
    const nlohmann::json& stored = archives->CurrentArchive->_unChangeOnRelivPlayerValue.at("shelf");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]["intparms"][0], 1);
    EXPECT_EQ(stored[1]["intparms"][0], 2);

    // All three are cleared so that a value seen afterwards can only have come from the stored
    // records.
    first->opened = second->opened = later->opened = 0;
    entity->GetInfo();
    EXPECT_EQ(first->opened, 1);
    EXPECT_EQ(second->opened, 2);
    EXPECT_EQ(later->opened, 0);
}

TEST_F(Archives, DuplicateIdsAreReportedAndTheLaterRecordReplacesTheEarlier) {
    Crate* first = MakeCrate("dup");
    Crate* second = MakeCrate("dup");
    MakeCrate("");
    world->Step(1 / 60.f);
    // Different values, so the one record left under the shared id tells which crate wrote it.
    first->opened = 1;
    second->opened = 2;
    Await(archives->CreateArchive("qad"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "share the unique_Id 'dup'")) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no unique_Id"));
    EXPECT_EQ(archives->CurrentArchive->_unChangeOnRelivPlayerValue.at("dup")[0]["intparms"][0], 2);
}

TEST_F(Archives, ACutWriteLeavesTheOldArchiveReadable) {
    Crate* crate = MakeCrate("crate");
    world->Step(1 / 60.f);
    PlayerData::Instance().InitFristTime();
    Await(archives->CreateArchive("qad"));
    const std::string path = (dir / "1700000000.save").string();
    crate->opened = 1;
    ASSERT_TRUE(archives->SaveCurrentArchive());
    const std::string before = ReadFile(path);

    // The next save is bigger: items, a changed crate.
    for (int i = 0; i < 20; ++i) GameUtil::AddItem(defs::Sword, 1, 0);
    crate->opened = 2;
    crate->label = std::string(300, 'x');
    // Works out the bytes the next save should produce: a copy of the current archive with the
    // live inventory and the crate's fresh record put in. The archive in memory is left as it is,
    // so the save still has these changes to make.
    const std::string next = ArchiveSerializer::Write([&] {
        Archive copy = *archives->CurrentArchive;
        copy._PlayerInventory = PlayerData::Instance()._PlayerInventory;
        copy._unChangeOnRelivPlayerValue["crate"] = crate->GetComponent<SaveEntity>()->PackageInfo();
        return copy;
    }());
    ASSERT_GT(next.size(), before.size());

    // Every byte offset of the new archive.
    for (size_t cut = 0; cut < next.size(); ++cut) {
        // Returns how many bytes are left before the cut. With a cut at 10 it gives 10 at the
        // start, 6 after four bytes and 0 from ten on; the min keeps the unsigned subtraction from
        // wrapping.
        engine::FileUtil::crashBeforeWrite = [cut](size_t written, size_t) {
            return cut - std::min(cut, written);
        };
        ASSERT_FALSE(archives->SaveCurrentArchive()) << cut;
        // Checked after each failure, so a cut that touched the real file is caught at its own
        // offset.
        ASSERT_EQ(ReadFile(path), before) << cut;
    }
    // The hook is shared by all writes and would also stop the save at the end.
    engine::FileUtil::crashBeforeWrite = nullptr;
    Await(archives->Init());
    ASSERT_EQ(archives->AllArchive.size(), 1u);
    // The value from the last completed save, not the 2 that the live crate holds.
    EXPECT_EQ(archives->AllArchive[0]->_unChangeOnRelivPlayerValue.at("crate")[0]["intparms"][0], 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // the unfinished writes went

    archives->CurrentArchive = archives->AllArchive[0];
    // The archive now comes from the old file, while the crate and the inventory still hold the
    // new state; saving joins them and must give the bytes worked out earlier.
    ASSERT_TRUE(archives->SaveCurrentArchive());
    EXPECT_EQ(ReadFile(path), next);
}

TEST_F(Archives, DeletingTheCurrentArchiveRemovesItsFileAndListsTheRest) {
    Await(archives->CreateArchive("one"));
    Await(archives->CreateArchive("two"));
    int changes = 0;
    // Set after both archives were created, so that only the deletion is counted.
    archives->OnArchiveChange = [&] { ++changes; };
    archives->DelectNowArchive();
    // The deletion is not awaited, so a frame is run before its results are checked.
    world->Step(1 / 60.f);
    EXPECT_EQ(archives->CurrentArchive, nullptr);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(archives->AllArchive.size(), 1u);
    EXPECT_EQ(archives->AllArchive[0]->Define.PlayerName, "one");
    EXPECT_FALSE(std::filesystem::exists(dir / "1700000000_2.save"));
    archives->DelectNowArchive();  // nothing current: nothing happens
    EXPECT_EQ(changes, 1);
}
