/*
 * Hands the asset's base fields and then its own to the visitor.
 */
#include "data/WeaponItem.h"

void WeaponItem::Fields(engine::FieldVisitor& v) {
    engine::DataAsset::Fields(v);
    // The strings are the keys the visitor receives, so they must stay in step with existing
    // content.
    v("weaponId", weaponId);
    v("animator", animator);
    v("attackConfigList", attackConfigList);
    v("handOverridePosRight", handOverridePosRight);
    v("handOverrideRoRight", handOverrideRoRight);
    v("handOverridePosLeft", handOverridePosLeft);
    v("handOverrideRoLeft", handOverrideRoLeft);
    v("isBow", isBow);
    v("isShieldWeapon", isShieldWeapon);
    v("isMeleeWeapon", isMeleeWeapon);
    v("isMagicCaster", isMagicCaster);
    v("isDaoShuCaster", isDaoShuCaster);
}
