/*
 * Updates an armour piece as it is picked up, levelled and worn. IsEquip and EquipIndex1 change
 * together, and an index of -1 means that it is not worn.
 */
#include "data/Armor.h"

#include <algorithm>

#include "data/OdinDataEquipableItem.h"
#include "data/OwnedItemServices.h"

Armor::Armor(const GrimholdTest::OdinDataEquipableItem& definition)
    : EquipId(definition.ID), EquipIndex1(-1) {}

void Armor::HandleLevelUp(int /*count: each call adds at most one level*/) {
    if (Level >= OwnedItemServices::MaxItemLevel) {
        OwnedItemServices::ShowMessage("Equip is most Level");
        return;
    }
    Level = std::clamp(Level + 1, 0, OwnedItemServices::MaxItemLevel);
}

// Every call issues a new _Guid, so calling it again changes the piece's identity.
void Armor::HandlePickUp() {
    _Guid = OwnedItemServices::NewGuid();
    GetDate = OwnedItemServices::Now();
    InitProperty();
}

void Armor::WhenEquip(int idx1) {
    IsEquip = true;
    EquipIndex1 = idx1;
}

void Armor::WhenUnEquip() {
    IsEquip = false;
    EquipIndex1 = -1;
}
