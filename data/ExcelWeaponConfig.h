#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/FieldVisitor.h"

namespace Data {

// One row of the Weapon spreadsheet table.
class ExcelWeaponConfig {
public:
    int ID = 0;
    std::string ItemName;
    int EquipSlot = 0;
    int EquipType = 0;
    std::string Resourse;
    std::string OtherConfig;
    float Attack = 0;
    float Defense = 0;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID);
        v("ItemName", ItemName);
        v("EquipSlot", EquipSlot);
        v("EquipType", EquipType);
        v("Resourse", Resourse);
        v("OtherConfig", OtherConfig);
        v("Attack", Attack);
        v("Defense", Defense);
    }
};

// The table asset: every row in spreadsheet order.
class ExcelWeaponConfigManager : public engine::DataAsset {
public:
    std::vector<ExcelWeaponConfig> ExcelWeaponConfigArray;

    void Fields(engine::FieldVisitor& v) override { v("ExcelWeaponConfigArray", ExcelWeaponConfigArray); }
};

}  // namespace Data
