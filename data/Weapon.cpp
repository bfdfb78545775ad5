/*
 * Implements an owned weapon's life: pick-up gives it identity, date and level 0, equipping
 * records hand and slot, and levelling stops at GameCommon::MaxItemLevel.
 */
#include "data/Weapon.h"

#include <algorithm>

#include "data/DataEquip.h"
#include "data/OdinDataEquipableItem.h"
#include "data/OwnedItemServices.h"
#include "foundation/GameCommon.h"
#include "foundation/GameUtil.h"

Weapon::Weapon(const GrimholdTest::OdinDataEquipableItem& definition)
    : EquipId(definition.ID), EquipIndex1(-1), EquipIndex2(-1) {}

void Weapon::HandleLevelUp(int /*count: each call adds at most one level*/) {
    if (Level >= GameCommon::MaxItemLevel) {
        GameUtil::AddMsg("Equip is most Level");
        return;
    }
    // The clamp also lifts a negative stored Level: -3 becomes 0 in one call.
    Level = std::clamp(Level + 1, 0, GameCommon::MaxItemLevel);
}

void Weapon::HandlePickUp() {
    _Guid = OwnedItemServices::NewGuid();
    GetDate = OwnedItemServices::Now();
    InitProperty();
}

void Weapon::WhenEquip(int idx1, int idx2) {
    IsEquip = true;
    EquipIndex1 = idx1;
    EquipIndex2 = idx2;
}

void Weapon::WhenUnEquip() {
    IsEquip = false;
    EquipIndex1 = -1;
    EquipIndex2 = -1;
}

// Looks the definition up by EquipId on each call, so a RefreshByConfig takes effect at once.
std::shared_ptr<GrimholdTest::OdinDataEquipableItem> Weapon::config() const {
    return DataEquip::Instance().GetEquipableConfigByID(EquipId);
}
