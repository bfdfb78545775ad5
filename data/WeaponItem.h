#pragma once
#include <memory>
#include <vector>

#include "data/PlayerAttackConfig.h"
#include "engine/core/DataAsset.h"
#include "engine/math/Vector3.h"

// An older weapon definition form, kept so existing content still loads; the game reads
// OdinDataEquipableItem instead.
class WeaponItem : public engine::DataAsset {
public:
    int weaponId = 0;
    std::shared_ptr<engine::Asset> animator;
    std::vector<std::shared_ptr<PlayerAttackConfig>> attackConfigList;
    engine::Vector3 handOverridePosRight;
    engine::Vector3 handOverrideRoRight;
    engine::Vector3 handOverridePosLeft;
    engine::Vector3 handOverrideRoLeft;
    bool isBow = false;
    bool isShieldWeapon = false;
    bool isMeleeWeapon = false;
    bool isMagicCaster = false;
    bool isDaoShuCaster = false;

    void Fields(engine::FieldVisitor& v) override;
};
