#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/OdinDataItem.h"
#include "engine/math/Vector3.h"

namespace GrimholdTest {

// Definition of a weapon, an armour piece or an accessory. The attack configurations belong to the
// player layer, which registers their type; here they are held as plain data assets.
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
    std::shared_ptr<engine::Asset> Anim;
    std::string SkinPath;
    StatList Modifiers{500, -500, "属性修改器"};
    std::vector<std::shared_ptr<engine::DataAsset>> attackConfigList;
    std::shared_ptr<engine::DataAsset> dashAttack;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace GrimholdTest
