#include "data/OdinDataEquipableItem.h"

namespace GrimholdTest {

void OdinDataEquipableItem::Fields(engine::FieldVisitor& v) {
    OdinDataItem::Fields(v);
    v("Slot", Slot);
    v("Durability", Durability);
    v("isBow", isBow);
    v("isShieldWeapon", isShieldWeapon);
    v("isMeleeWeapon", isMeleeWeapon);
    v("isMagicCaster", isMagicCaster);
    v("isDaoShuCaster", isDaoShuCaster);
    v("TrailsMat", TrailsMat);
    v("handOverridePosRight", handOverridePosRight);
    v("handOverrideRoRight", handOverrideRoRight);
    v("handOverridePosLeft", handOverridePosLeft);
    v("handOverrideRoLeft", handOverrideRoLeft);
    v("Anim", Anim);
    v("SkinPath", SkinPath);
    v("Modifiers", Modifiers);
    v("attackConfigList", attackConfigList);
    v("dashAttack", dashAttack);
}

}  // namespace GrimholdTest
