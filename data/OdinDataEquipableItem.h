#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/OdinDataItem.h"
#include "data/PlayerAttackConfig.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/math/Vector3.h"

namespace GrimholdTest {

// Definition of a weapon, an armour piece or an accessory, with the player's attacks for a weapon.
class OdinDataEquipableItem : public OdinDataItem {
public:
    static constexpr const char* LEFT_VERTICAL_GROUP_Down = "装备详情";

    EquipSlot Slot = EquipSlot::None;
    float Durability = 0;
    bool isBow = false;
    bool isShieldWeapon = false;
    bool isMeleeWeapon = false;
    bool isMagicCaster = false;
    bool isDaoShuCaster = false;
    std::shared_ptr<engine::Asset> TrailsMat;
    engine::Vector3 handOverridePosRight;
    engine::Vector3 handOverrideRoRight;
    engine::Vector3 handOverridePosLeft;
    engine::Vector3 handOverrideRoLeft;
    // The weapon's animation set, played by the player while the weapon is in the right hand.
    std::shared_ptr<engine::AnimatorOverrideController> Anim;
    std::string SkinPath;
    StatList Modifiers{500, -500, "属性修改器"};
    std::vector<std::shared_ptr<PlayerAttackConfig>> attackConfigList;
    std::shared_ptr<PlayerAttackConfig> dashAttack;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace GrimholdTest
