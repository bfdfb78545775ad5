/*
 * Holds Accessories rows by value in one table asset; visiting the asset hands over the array, and
 * each row declares its own members.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/FieldVisitor.h"

namespace Data {

// One row of the Accessories spreadsheet table.
class ExcelAccessoriesConfig {
public:
    int ID = 0;
    std::string ItemName;
    int EquipSlot = 0;
    int EquipType = 0;
    std::string SkinPath;
    // Kept as raw text; nothing here parses it.
    std::string OtherConfig;

    // The strings are the keys the visitor sees, so they must keep matching the names used in the
    // data.
    void Fields(engine::FieldVisitor& v) {
        v("ID", ID);
        v("ItemName", ItemName);
        v("EquipSlot", EquipSlot);
        v("EquipType", EquipType);
        v("SkinPath", SkinPath);
        v("OtherConfig", OtherConfig);
    }
};

// The table asset: every row in spreadsheet order.
class ExcelAccessoriesConfigManager : public engine::DataAsset {
public:
    std::vector<ExcelAccessoriesConfig> ExcelAccessoriesConfigArray;

    void Fields(engine::FieldVisitor& v) override {
        v("ExcelAccessoriesConfigArray", ExcelAccessoriesConfigArray);
    }
};

}  // namespace Data
