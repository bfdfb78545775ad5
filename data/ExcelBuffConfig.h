/*
 * Describes buffs as plain rows gathered in one asset. A row is no asset itself: its Fields is not
 * virtual, and it lives and is copied with the array that holds it.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/FieldVisitor.h"

namespace Data {

// One row of the Buff spreadsheet table.
class ExcelBuffConfig {
public:
    int ID = 0;
    std::string Name;
    std::string BonusAttr;
    bool IsRecoveryAddition = false;
    bool IsTriggerRepeated = false;
    float TriggerCycle = 0;
    float Duration = 0;
    bool Stackable = false;
    // Stored independently of Stackable; a row may hold a value here while Stackable is false.
    int Stackway = 0;
    // Carried as text; no formula is evaluated here.
    std::string AdditionFormula;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID);
        v("Name", Name);
        v("BonusAttr", BonusAttr);
        v("IsRecoveryAddition", IsRecoveryAddition);
        v("IsTriggerRepeated", IsTriggerRepeated);
        v("TriggerCycle", TriggerCycle);
        v("Duration", Duration);
        v("Stackable", Stackable);
        v("Stackway", Stackway);
        v("AdditionFormula", AdditionFormula);
    }
};

// The table asset: every row in spreadsheet order.
class ExcelBuffConfigManager : public engine::DataAsset {
public:
    std::vector<ExcelBuffConfig> ExcelBuffConfigArray;

    void Fields(engine::FieldVisitor& v) override { v("ExcelBuffConfigArray", ExcelBuffConfigArray); }
};

}  // namespace Data
