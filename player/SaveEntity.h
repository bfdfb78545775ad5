#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "player/SaveParms.h"

// The saveable-object record holder of a scene object: one record per Saveable component on the
// same object, stored under `unique_Id`. The saveables are those on the object when the entity is
// created; components added later are not saved. The archive itself is reached through
// `archiveLookup` and `archiveStore`, which the save system installs; without them nothing is
// restored or stored.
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
    // Puts a record under an id in the current archive's keep-on-revive records.
    static inline std::function<void(const std::string& id, nlohmann::json records)> archiveStore;
    static inline const bool archiveStoreReset_ =
        engine::ProcessState::OnReset("SaveEntity.archiveStore", [] { archiveStore = nullptr; });

    // The saveable components, in component order; one destroyed since reads as null.
    std::vector<engine::Ref<engine::Component>> saveables;
    Saveable* SaveableAt(size_t i) const;

    void Awake() override;

    nlohmann::json PackageInfo();
    // `onRevive`: the records are restored by a revive (each saveable's ParseInfoOnRevive is used).
    bool ParseInfo(const nlohmann::json& obj, bool onRevive = false);
    void GetInfo();
    const std::string& GetUId() const { return unique_Id; }
    // Stores this entity's records in the current archive's keep-on-revive records.
    void SetArchiveValue();

    void Fields(engine::FieldVisitor& v) override;
};
