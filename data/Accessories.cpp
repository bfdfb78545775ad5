/*
 * Carries an accessory through pick-up, levelling and wearing. Pick-up gives it an identity, a
 * date and its properties, and wearing keeps IsEquip and EquipIndex1 in step, with -1 for no slot.
 */
#include "data/Accessories.h"

#include <algorithm>

#include "data/OdinDataEquipableItem.h"
#include "data/OwnedItemServices.h"

Accessories::Accessories(const GrimholdTest::OdinDataEquipableItem& definition)
    : EquipId(definition.ID), EquipIndex1(-1) {}

void Accessories::HandleLevelUp(int /*count: each call adds at most one level*/) {
    if (Level >= OwnedItemServices::MaxItemLevel) {
        OwnedItemServices::ShowMessage("Equip is most Level");
        return;
    }
    // The lower bound also repairs a negative level: -5 becomes 0, not -4.
    Level = std::clamp(Level + 1, 0, OwnedItemServices::MaxItemLevel);
}

void Accessories::HandlePickUp() {
    _Guid = OwnedItemServices::NewGuid();
    GetDate = OwnedItemServices::Now();
    InitProperty();
}

void Accessories::WhenEquip(int idx1) {
    IsEquip = true;
    EquipIndex1 = idx1;
}

void Accessories::WhenUnEquip() {
    IsEquip = false;
    EquipIndex1 = -1;
}
