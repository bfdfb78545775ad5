#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/FieldVisitor.h"

namespace Data {

// One row of the Item spreadsheet table.
class ExcelItemConfig {
public:
    int ID = 0;
    std::string ItemName;
    std::string ItemIcon;
    int Level = 0;
    std::string UseFun;
    int SellPrice = 0;
    int StackLimit = 0;
    int Type = 0;
    std::string Description;
    std::vector<int> UseNum1;
    std::string UseNum2;
    std::string UseNum3;
    std::string UseItemAni;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID);
        v("ItemName", ItemName);
        v("ItemIcon", ItemIcon);
        v("Level", Level);
        v("UseFun", UseFun);
        v("SellPrice", SellPrice);
        v("StackLimit", StackLimit);
        v("Type", Type);
        v("Description", Description);
        v("UseNum1", UseNum1);
        v("UseNum2", UseNum2);
        v("UseNum3", UseNum3);
        v("UseItemAni", UseItemAni);
    }
};

// The table asset: every row in spreadsheet order.
class ExcelItemConfigManager : public engine::DataAsset {
public:
    std::vector<ExcelItemConfig> ExcelItemConfigArray;

    void Fields(engine::FieldVisitor& v) override { v("ExcelItemConfigArray", ExcelItemConfigArray); }
};

}  // namespace Data
