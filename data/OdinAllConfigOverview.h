#pragma once
#include <memory>
#include <vector>

#include "data/AcceptAttackConfig.h"
#include "data/AttackConfig.h"
#include "data/OdinDataBuff.h"
#include "data/OdinDataCharacter.h"
#include "data/OdinDataEquipableItem.h"
#include "data/OdinDataItem.h"
#include "engine/core/DataAsset.h"

namespace GrimholdTest {

// The one asset gathering every definition looked up by id; lives at the resource path
// "Data/OdinAllConfigOverview". Enemy attacks are held by their base type; the enemies' own attack
// type derives from it.
class OdinAllConfigOverview : public engine::DataAsset {
public:
    static constexpr const char* ResourcePath = "Data/OdinAllConfigOverview";

    std::vector<std::shared_ptr<OdinDataCharacter>> AllCharacters;
    std::vector<std::shared_ptr<OdinDataItem>> allCommonItem;
    std::vector<std::shared_ptr<OdinDataEquipableItem>> AllWeaponItem;
    std::vector<std::shared_ptr<OdinDataEquipableItem>> AllArmorItem;
    std::vector<std::shared_ptr<OdinDataEquipableItem>> AllAccessoriesItem;
    std::vector<std::shared_ptr<OdinDataBuff>> AllBuffs;
    std::vector<std::shared_ptr<AttackConfig>> AllEnemyAttackConfig;
    std::vector<std::shared_ptr<AcceptAttackConfig>> AllAcceptAttackConfig;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace GrimholdTest
