#pragma once
#include <memory>
#include <vector>

#include "data/OdinDataBuff.h"
#include "data/OdinDataCharacter.h"
#include "data/OdinDataEquipableItem.h"
#include "data/OdinDataItem.h"
#include "engine/core/DataAsset.h"

namespace GrimholdTest {

// The one asset gathering every definition looked up by id; lives at the resource path
// "Data/OdinAllConfigOverview". Enemy attacks and hit reactions are types of the combat layers,
// held here as plain data assets and keyed by their "id" / "Id" field.
class OdinAllConfigOverview : public engine::DataAsset {
public:
    static constexpr const char* ResourcePath = "Data/OdinAllConfigOverview";

    std::vector<std::shared_ptr<OdinDataCharacter>> AllCharacters;
    std::vector<std::shared_ptr<OdinDataItem>> allCommonItem;
    std::vector<std::shared_ptr<OdinDataEquipableItem>> AllWeaponItem;
    std::vector<std::shared_ptr<OdinDataEquipableItem>> AllArmorItem;
    std::vector<std::shared_ptr<OdinDataEquipableItem>> AllAccessoriesItem;
    std::vector<std::shared_ptr<OdinDataBuff>> AllBuffs;
    std::vector<std::shared_ptr<engine::DataAsset>> AllEnemyAttackConfig;
    std::vector<std::shared_ptr<engine::DataAsset>> AllAcceptAttackConfig;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace GrimholdTest
