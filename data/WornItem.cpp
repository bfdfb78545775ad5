/*
 * Implements pick-up, levelling and wearing for a worn piece, which records a single slot index.
 */
#include "data/WornItem.h"

#include <algorithm>

#include "data/OdinDataEquipableItem.h"
#include "data/OwnedItemServices.h"
#include "foundation/GameCommon.h"
#include "foundation/GameUtil.h"

// Takes only the ID from the definition; EquipType and the caster flags keep their defaults.
WornItem::WornItem(const GrimholdTest::OdinDataEquipableItem& definition)
    : EquipId(definition.ID), EquipIndex1(-1) {}

void WornItem::HandleLevelUp(int /*count: each call adds at most one level*/) {
    if (Level >= GameCommon::MaxItemLevel) {
        GameUtil::AddMsg("Equip is most Level");
        return;
    }
    Level = std::clamp(Level + 1, 0, GameCommon::MaxItemLevel);
}

// Calling this again on an owned piece replaces its _Guid and date and drops its Level to 0.
void WornItem::HandlePickUp() {
    _Guid = OwnedItemServices::NewGuid();
    GetDate = OwnedItemServices::Now();
    InitProperty();
}

void WornItem::WhenEquip(int idx1) {
    IsEquip = true;
    EquipIndex1 = idx1;
}

void WornItem::WhenUnEquip() {
    IsEquip = false;
    EquipIndex1 = -1;
}
