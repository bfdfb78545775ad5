#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"
#include "player/SaveParms.h"

// The saveable-object record holder of a scene object: one record per Saveable component on the
// same object, stored under `unique_Id`. The archive itself is reached through `archiveLookup`,
// which the save system installs; without it nothing is restored.
class SaveEntity : public engine::Behaviour {
public:
    enum class saveType : int { UnChangeOnRelivePlayer = 0, ChangeOnRelivePlayer = 1 };
    friend constexpr std::pair<saveType, saveType> EnumRange(saveType) {
        return {saveType::UnChangeOnRelivePlayer, saveType::ChangeOnRelivePlayer};
    }

    saveType _SaveType = saveType::UnChangeOnRelivePlayer;
    std::string unique_Id;

    // The keep-on-revive records of the current archive by id; null when there is no archive or no record.
    static inline std::function<const nlohmann::json*(const std::string& id)> archiveLookup;
    // Uninstalled with the process state (the last world's end).
    static inline const bool archiveLookupReset_ =
        engine::ProcessState::OnReset("SaveEntity.archiveLookup", [] { archiveLookup = nullptr; });

    nlohmann::json PackageInfo();
    // `onRevive`: the records are restored by a revive (each saveable's ParseInfoOnRevive is used).
    bool ParseInfo(const nlohmann::json& obj, bool onRevive = false);
    void GetInfo();
    const std::string& GetUId() const { return unique_Id; }

    void Fields(engine::FieldVisitor& v) override;

private:
    std::vector<Saveable*> Saveables() const;
};
