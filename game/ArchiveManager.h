#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ProcessState.h"
#include "engine/task/Task.h"
#include "foundation/MonoSingleton.h"
#include "game/Archive.h"

// Lists and reads every archive file of the persistent data folder, keeps the chosen one current,
// creates, deletes and writes archives. Each archive is one file "<fileName>.save".
class ArchiveManager : public MonoSingleton<ArchiveManager> {
public:
    static inline const std::string SaveFileExtensions = ".save";
    // The creation time of new archives in Unix seconds (tests replace it); null is the clock.
    static inline std::function<int64_t()> timestampSource;
    static inline const bool timestampReset_ =
        engine::ProcessState::OnReset("ArchiveManager.timestampSource", [] { timestampSource = nullptr; });

    std::shared_ptr<Archive> CurrentArchive;
    std::vector<std::shared_ptr<Archive>> AllArchive;
    std::function<void()> OnArchiveChange;

    // Reads every archive file; a file that is not a readable archive is reported by name and
    // skipped. No archive is current afterwards.
    engine::Task<> Init();
    // Makes a new archive current and writes it.
    engine::Task<> CreateArchive(std::string playerName);
    // The player data adopts the current archive's inventory.
    engine::Task<> LoadArchive();
    // Deletes the current archive's file and lists the archives again.
    void DelectNowArchive();
    // Writes the current archive with the records of the scene's active saveable objects and the
    // player's inventory. False (logged) without a current archive or when the write fails; the
    // file on disk is then the one written before.
    bool SaveCurrentArchive();
    void SetArchiveValue(const std::string& uid, nlohmann::json v);
    static std::string ToJson(const nlohmann::json& value) { return value.dump(); }

    // The file of an archive named `fileName`.
    static std::string PathOf(const std::string& fileName);

    // Connects the player's records, the play-time counter and the first-entry test to the current
    // archive.
    static void InstallHooks();

protected:
    std::string archivePath() const;

private:
    void CheckArchive(const std::string& file);
    bool NameTaken(const std::string& fileName) const;
};
