#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/FieldVisitor.h"

namespace Data {

// One row of the CommonArrt spreadsheet table.
class ExcelCommonArrtConfig {
public:
    int ID = 0;
    float Attack = 0;
    float Defense = 0;
    float Critical_hit = 0;
    int HP = 0;
    int Speed = 0;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID);
        v("Attack", Attack);
        v("Defense", Defense);
        v("Critical_hit", Critical_hit);
        v("HP", HP);
        v("Speed", Speed);
    }
};

// The table asset: every row in spreadsheet order.
class ExcelCommonArrtConfigManager : public engine::DataAsset {
public:
    std::vector<ExcelCommonArrtConfig> ExcelCommonArrtConfigArray;

    void Fields(engine::FieldVisitor& v) override {
        v("ExcelCommonArrtConfigArray", ExcelCommonArrtConfigArray);
    }
};

}  // namespace Data
