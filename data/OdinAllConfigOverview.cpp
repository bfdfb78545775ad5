#include "data/OdinAllConfigOverview.h"

namespace GrimholdTest {

void OdinAllConfigOverview::Fields(engine::FieldVisitor& v) {
    engine::DataAsset::Fields(v);
    v("AllCharacters", AllCharacters);
    v("allCommonItem", allCommonItem);
    v("AllWeaponItem", AllWeaponItem);
    v("AllArmorItem", AllArmorItem);
    v("AllAccessoriesItem", AllAccessoriesItem);
    v("AllBuffs", AllBuffs);
    v("AllEnemyAttackConfig", AllEnemyAttackConfig);
    v("AllAcceptAttackConfig", AllAcceptAttackConfig);
}

}  // namespace GrimholdTest
