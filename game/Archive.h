#pragma once
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/ArchiveDefine.h"
#include "player/PlayerInventory.h"

// One saved game: its identity, play time, the player's inventory and the records of the scene's
// saveable objects by unique id.
class Archive {
public:
    // The keep-on-revive entry that tells whether the game is entered for the first time.
    static inline const std::string FirstEnterGameKey = "First time entering the game";

    ArchiveDefine Define;
    double PlayTime = 0;
    std::shared_ptr<PlayerInventory> _PlayerInventory;
    // Keep-on-revive records: unique id -> that entity's record array (and the first-entry int).
    std::map<std::string, nlohmann::json> _unChangeOnRelivPlayerValue;
    // Change-on-revive records: emptied on every revive.
    std::map<std::string, nlohmann::json> _ChangeRelivePlayerValue;

    Archive() = default;
    Archive(ArchiveDefine define, std::shared_ptr<PlayerInventory> playerInventory)
        : Define(std::move(define)), _PlayerInventory(std::move(playerInventory)) {}
    Archive(const std::string& fileName, const std::string& playerName) {
        Define.fileName = fileName;
        Define.PlayerName = playerName;
        Define.PlayerLevel = 1;
    }
};
