#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/FieldVisitor.h"

namespace Data {

// One row of the GameSetting spreadsheet table.
class ExcelGameSettingConfig {
public:
    int ID = 0;
    std::string Name;
    std::string Value;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID);
        v("Name", Name);
        v("Value", Value);
    }
};

// The table asset: every row in spreadsheet order.
class ExcelGameSettingConfigManager : public engine::DataAsset {
public:
    std::vector<ExcelGameSettingConfig> ExcelGameSettingConfigArray;

    void Fields(engine::FieldVisitor& v) override {
        v("ExcelGameSettingConfigArray", ExcelGameSettingConfigArray);
    }
};

}  // namespace Data
