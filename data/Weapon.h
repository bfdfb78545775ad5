#pragma once
#include <memory>
#include <string>

#include "data/DateTime.h"
#include "data/ExcelEquipConfig.h"
#include "data/ExcelWeaponConfig.h"
#include "data/IGrowUp.h"
#include "data/ItemEnums.h"
#include "data/Obtain.h"
#include "engine/core/FieldVisitor.h"

namespace GrimholdTest {
class OdinDataEquipableItem;
}

// One owned weapon with its identity, level and hand slot.
class Weapon : public IGrowUp, public Obtain {
public:
    std::string _Guid;
    int EquipId = 0;
    bool IsEquip = false;
    int Level = 0;
    // Hand (0 the right hand) and slot within it; -1 while not equipped.
    int EquipIndex1 = 0;
    int EquipIndex2 = 0;
    DateTime GetDate;

    Weapon() = default;
    explicit Weapon(const GrimholdTest::OdinDataEquipableItem& definition);
    explicit Weapon(const Data::ExcelWeaponConfig& row) : EquipId(row.ID), EquipIndex1(-1), EquipIndex2(-1) {}

    void RefreshByConfig(const Data::ExcelEquipConfig& row) { EquipId = row.ID; }
    void HandleLevelUp(int count) override;
    void HandlePickUp() override;
    void InitProperty() { Level = 0; }
    void WhenEquip(int idx1, int idx2);
    void WhenUnEquip();
    void GetProp(WeaponProp) {}
    // The definition from the weapon table; null when absent.
    std::shared_ptr<GrimholdTest::OdinDataEquipableItem> config() const;

    void Fields(engine::FieldVisitor& v) {
        v("_Guid", _Guid);
        v("EquipId", EquipId);
        v("IsEquip", IsEquip);
        v("Level", Level);
        v("EquipIndex1", EquipIndex1);
        v("EquipIndex2", EquipIndex2);
        v("GetDate", GetDate);
    }
};
