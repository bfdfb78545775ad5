/*
 * Keeps the list of saved games found in the persistent data folder, and one current archive that
 * saving, loading and the hooks all work on. Init drops the current archive and fills the list
 * again from disk, so an archive has to be made or chosen before anything can be saved or loaded.
 * A save first gathers the records of the scene's entities into the current archive in memory,
 * then has ArchiveSerializer turn it into bytes and replaces the file in one step. The installed
 * hooks let other classes reach the current archive without holding it themselves.
 */
#include "game/ArchiveManager.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"
#include "foundation/ATimeManager.h"
#include "foundation/GameCommon.h"
#include "foundation/TimeUtillities.h"
#include "game/ArchiveSerializer.h"
#include "player/PlayerData.h"
#include "player/SaveEntity.h"

namespace {

// Archive names are made here (digits and "_"), but a name can also come from a file: only such
// plain names are ever joined to the folder.
bool PlainName(const std::string& name) {
    // Dots and path separators fail the test below, so a name such as "../x" can't lead out of the
    // folder.
    if (name.empty() || name.size() > 64) return false;
    // The cast matters: isalnum is undefined for a negative char, which a byte above 127 can be.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// Temporary files of writes that never finished (the game was killed mid-save).
void RemoveUnfinishedWrites(const std::string& dir) {
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    // A folder that can't be opened, for instance because it does not exist yet, has nothing to
    // clear.
    if (ec) return;
    for (const auto& entry : it) {
        std::string name = entry.path().filename().string();
        // The mark may stand anywhere in the name: "17.save.tmp" and "17.save.tmp3" are removed,
        // "17.save" stays.
        if (name.find(ArchiveManager::SaveFileExtensions + ".tmp") != std::string::npos) {
            engine::Log::Warning("ArchiveManager: removing the unfinished write {0}", entry.path().string());
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

}  // namespace

std::string ArchiveManager::archivePath() const {
    return engine::Application::persistentDataPath();
}

// The name is joined as given, so a name that may come from elsewhere must pass PlainName first,
// as deleting and saving make sure.
std::string ArchiveManager::PathOf(const std::string& fileName) {
    return engine::FileUtil::Join(engine::Application::persistentDataPath(), fileName + SaveFileExtensions);
}

engine::Task<> ArchiveManager::Init() {
    CurrentArchive = nullptr;
    const std::string dir = archivePath();
    RemoveUnfinishedWrites(dir);
    std::vector<std::string> files = engine::FileUtil::ListFiles(dir, SaveFileExtensions);
    AllArchive.clear();
    for (const std::string& file : files) CheckArchive(file);
    // Called only once the list is complete, so a listener can read AllArchive straight away.
    if (OnArchiveChange) OnArchiveChange();
    co_return;
}

void ArchiveManager::CheckArchive(const std::string& file) {
    engine::Log::Warning(file);
    std::string bytes, error;
    auto archive = std::make_shared<Archive>();
    bool unchecked = false;
    // Read runs only if the whole file could be loaded, and `error` holds the reason of whichever
    // step failed. A half-filled archive is dropped here and never reaches the list.
    if (!engine::FileUtil::ReadAll(file, ArchiveSerializer::MaxFileSize, bytes, error) ||
        !ArchiveSerializer::Read(bytes, *archive, error, &unchecked)) {
        engine::Log::Error("ArchiveManager: {0} is not a readable archive ({1}); it is skipped", file, error);
        return;
    }
    if (unchecked)
        engine::Log::Warning(
            "ArchiveManager: {0} was written before archives carried a checksum; it is read as it "
            "stands and gets one when it is saved again",
            file);
    // The file's own name is the archive's name: saving writes back to this file whatever name
    // the content claims.
    std::string stem = std::filesystem::path(file).stem().string();
    // "1700000000_2.save" has the stem "1700000000_2" and passes; "my save.save" fails on its
    // space. Saving applies the same test, so a listed archive can be written back.
    if (!PlainName(stem)) {
        engine::Log::Error("ArchiveManager: {0} is not named like an archive; it is skipped", file);
        return;
    }
    archive->Define.fileName = stem;
    AllArchive.push_back(std::move(archive));
}

// The disk is asked as well as the list because a file that could not be read is skipped by
// CheckArchive but still owns its name. The current archive is asked separately since
// CreateArchive does not add it to the list.
bool ArchiveManager::NameTaken(const std::string& fileName) const {
    if (engine::FileUtil::Exists(PathOf(fileName))) return true;
    if (CurrentArchive && CurrentArchive->Define.fileName == fileName) return true;
    for (const auto& a : AllArchive)
        if (a && a->Define.fileName == fileName) return true;
    return false;
}

engine::Task<> ArchiveManager::CreateArchive(std::string playerName) {
    const int64_t stamp = timestampSource ? timestampSource() : TimeUtillities::timestamp();
    std::string name = std::to_string(stamp);
    // The plain stamp is tried first, then numbers from 2 up: with 1700000000 and 1700000000_2
    // taken, the name becomes 1700000000_3.
    for (int n = 2; NameTaken(name); ++n) name = std::to_string(stamp) + "_" + std::to_string(n);
    CurrentArchive = std::make_shared<Archive>(name, playerName);
    SaveCurrentArchive();
    CurrentArchive->_unChangeOnRelivPlayerValue[Archive::FirstEnterGameKey] = 1;
    co_return;
}

engine::Task<> ArchiveManager::LoadArchive() {
    if (!CurrentArchive) {
        engine::Log::Error("ArchiveManager: no archive is chosen; nothing is loaded");
        co_return;
    }
    // An archive made while the player data had no inventory is stored without one, so a first set
    // is built here before the player data is given it.
    if (!CurrentArchive->_PlayerInventory) {
        engine::Log::Warning("ArchiveManager: archive {0} holds no inventory; it starts with a new one",
                             CurrentArchive->Define.fileName);
        auto inventory = std::make_shared<PlayerInventory>();
        inventory->FristInit();
        CurrentArchive->_PlayerInventory = inventory;
    }
    co_await PlayerData::Instance().LoadArchive(CurrentArchive->_PlayerInventory);
}

void ArchiveManager::DelectNowArchive() {
    if (!CurrentArchive) return;
    // An archive with any other name loses no file, but the list is still read again below.
    if (PlainName(CurrentArchive->Define.fileName))
        engine::FileUtil::Delete(PathOf(CurrentArchive->Define.fileName));
    // This must follow the deletion, or the deleted archive would be listed again. It also leaves
    // no archive current.
    Init().Forget();
}

// The records are changed in memory before the file is written, so after a failed write the
// current archive already holds the new state while the disk has the old one.
bool ArchiveManager::SaveCurrentArchive() {
    if (!CurrentArchive) {
        engine::Log::Error("当前存档信息为空");
        return false;
    }
    Archive& archive = *CurrentArchive;
    // Records are replaced, never dropped: a saveable object that is inactive or not in the loaded
    // scenes right now keeps the record it had.
    std::map<std::string, std::string> savedBy;
    for (SaveEntity* entity : engine::FindObjectsOfType<SaveEntity>()) {
        const std::string& id = entity->unique_Id;
        const std::string where = entity->gameObject()->name();
        if (id.empty()) {
            engine::Log::Error("ArchiveManager: the saveable object '{0}' has no unique_Id; it is not saved",
                               where);
            continue;
        }
        // A later entity with the same id replaces the earlier one's record.
        auto [it, first] = savedBy.emplace(id, where);
        // emplace leaves an existing entry alone and returns it, so `it` still names the earlier
        // object for the message.
        if (!first) {
            engine::Log::Error(
                "ArchiveManager: '{0}' and '{1}' share the unique_Id '{2}'; the record of '{1}' replaces "
                "that of '{0}'",
                it->second, where, id);
            // With A, B and C sharing an id, the messages name A and B, then B and C: each time
            // the record really being replaced.
            it->second = where;
        }
        switch (entity->_SaveType) {
            case SaveEntity::saveType::UnChangeOnRelivePlayer:
                archive._unChangeOnRelivPlayerValue[id] = entity->PackageInfo();
                break;
            case SaveEntity::saveType::ChangeOnRelivePlayer:
                archive._ChangeRelivePlayerValue[id] = entity->PackageInfo();
                break;
            default:
                break;
        }
    }
    // Without a player inventory the archive keeps the one it had.
    if (PlayerData::Instance()._PlayerInventory)
        archive._PlayerInventory = PlayerData::Instance()._PlayerInventory;
    if (!PlainName(archive.Define.fileName)) {
        engine::Log::Error("ArchiveManager: the archive name '{0}' is not a file name; nothing is written",
                           archive.Define.fileName);
        return false;
    }
    const std::string path = PathOf(archive.Define.fileName);
    std::string error;
    if (!engine::FileUtil::WriteAllAtomic(path, ArchiveSerializer::Write(archive), &error)) {
        engine::Log::Error("ArchiveManager: the archive could not be written ({0}); {1} is unchanged", error,
                           path);
        return false;
    }
    engine::Log::Message("存档完毕:" + path);
    return true;
}

// Writes to the keep-on-revive records only, and only in memory; the value reaches the disk with
// the next save.
void ArchiveManager::SetArchiveValue(const std::string& uid, nlohmann::json v) {
    if (!CurrentArchive) {
        engine::Log::Error("当前存档信息为空");
        return;
    }
    CurrentArchive->_unChangeOnRelivPlayerValue[uid] = std::move(v);
}

// Each hook looks up the manager and its current archive when it is called, so one installation
// keeps working when another archive becomes current.
void ArchiveManager::InstallHooks() {
    // The pointer leads into the map itself. Adding other ids does not move it, but storing under
    // the same id changes what it shows, and it dies with the archive.
    SaveEntity::archiveLookup = [](const std::string& id) -> const nlohmann::json* {
        ArchiveManager* m = ArchiveManager::Instance();
        if (!m || !m->CurrentArchive) return nullptr;
        auto& records = m->CurrentArchive->_unChangeOnRelivPlayerValue;
        auto it = records.find(id);
        return it == records.end() ? nullptr : &it->second;
    };
    SaveEntity::archiveStore = [](const std::string& id, nlohmann::json records) {
        if (ArchiveManager* m = ArchiveManager::Instance())
            m->SetArchiveValue(id, std::move(records));
        else
            engine::Log::Error("当前存档信息为空");
    };
    // Hands out the address of the play time so that it can be changed in place; the pointer must
    // not outlive the current archive.
    ATimeManager::playTimeSource = []() -> double* {
        ArchiveManager* m = ArchiveManager::Instance();
        return m && m->CurrentArchive ? &m->CurrentArchive->PlayTime : nullptr;
    };
    GameCommon::firstEnterGameEntry = []() -> std::optional<std::string> {
        ArchiveManager* m = ArchiveManager::Instance();
        if (!m || !m->CurrentArchive) return std::nullopt;
        auto& records = m->CurrentArchive->_unChangeOnRelivPlayerValue;
        auto it = records.find(Archive::FirstEnterGameKey);
        if (it == records.end()) return std::nullopt;
        // The entry is returned as JSON text, so the integer 1 comes back as "1"; no entry at all
        // gives nullopt.
        return it->second.dump();
    };
}
