#pragma once
#include <string>
#include <vector>

#include "data/IntPair.h"
#include "engine/core/DataAsset.h"
#include "engine/core/FieldVisitor.h"

namespace Data {

// One row of the Moster spreadsheet table.
class ExcelMosterConfig {
public:
    int ID = 0;
    std::string Name;
    int EnemyType = 0;
    int Class = 0;
    std::string Resource;
    std::string AIResource;
    int InitLevel = 0;
    std::vector<GrimholdTest::IntPair> Reward;
    std::string AttackWays;
    std::string AcceptAttack;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID);
        v("Name", Name);
        v("EnemyType", EnemyType);
        v("Class", Class);
        v("Resource", Resource);
        v("AIResource", AIResource);
        v("InitLevel", InitLevel);
        v("Reward", Reward);
        v("AttackWays", AttackWays);
        v("AcceptAttack", AcceptAttack);
    }
};

// The table asset: every row in spreadsheet order.
class ExcelMosterConfigManager : public engine::DataAsset {
public:
    std::vector<ExcelMosterConfig> ExcelMosterConfigArray;

    void Fields(engine::FieldVisitor& v) override { v("ExcelMosterConfigArray", ExcelMosterConfigArray); }
};

}  // namespace Data
