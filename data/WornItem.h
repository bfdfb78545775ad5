/*
 * Holds the state of one owned wearable piece and passes it to a field visitor. The piece refers
 * to its definition by EquipId alone, while level, slot and caster flags belong to the piece
 * itself.
 */
#pragma once
#include <string>

#include "data/DateTime.h"
#include "data/ExcelEquipConfig.h"
#include "data/IGrowUp.h"
#include "data/ItemEnums.h"
#include "data/Obtain.h"
#include "engine/core/FieldVisitor.h"

namespace GrimholdTest {
// A forward declaration is enough, because this header uses the type only by reference.
class OdinDataEquipableItem;
}

// An owned piece that is worn in a slot (armour, accessories): identity, level and slot.
class WornItem : public IGrowUp, public Obtain {
public:
    std::string _Guid;
    int EquipId = 0;
    bool IsEquip = false;
    int Level = 0;
    int EquipType = 0;
    // Slot index while worn; -1 otherwise.
    int EquipIndex1 = 0;
    DateTime GetDate;
    int Currproperty_interval = 0;
    bool isMagicCaster = false;
    bool isDaoShuCaster = false;

    WornItem() = default;
    explicit WornItem(const GrimholdTest::OdinDataEquipableItem& definition);

    // Only the id changes; level, slot and identity survive.
    void RefreshByConfig(const Data::ExcelEquipConfig& row) { EquipId = row.ID; }
    void HandleLevelUp(int count) override;
    void HandlePickUp() override;
    // Resets the level alone; Currproperty_interval keeps its value.
    void InitProperty() { Level = 0; }
    void WhenEquip(int idx1);
    void WhenUnEquip();
    void GetProp(WeaponProp) {}
    // Scales linearly with the interval: at 0 the property comes back unchanged, and at 2 a
    // property of 10 gives 30.
    float CheckArrt(float property) const { return static_cast<float>(Currproperty_interval + 1) * property; }

    void Fields(engine::FieldVisitor& v) {
        v("_Guid", _Guid);
        v("EquipId", EquipId);
        v("IsEquip", IsEquip);
        v("Level", Level);
        v("EquipType", EquipType);
        v("EquipIndex1", EquipIndex1);
        v("GetDate", GetDate);
        v("Currproperty_interval", Currproperty_interval);
        v("isMagicCaster", isMagicCaster);
        v("isDaoShuCaster", isDaoShuCaster);
    }

protected:
    // A piece of `equipId` that is not worn (the spreadsheet-row constructors).
    explicit WornItem(int equipId) : EquipId(equipId), EquipIndex1(-1) {}
};
