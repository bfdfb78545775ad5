#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/FieldVisitor.h"

namespace Data {

// One row of the MosterAniOver spreadsheet table.
class ExcelMosterAniOverConfig {
public:
    int ID = 0;
    std::string Attack_3Combo_1;
    std::string Attack_3Combo_2;
    std::string Attack_3Combo_3;
    std::string Damage_Back;
    std::string Die;
    std::string Damage_Front;
    std::string Damage_Left;
    std::string Damage_Right;
    std::string Idle;
    std::string Run;
    std::string WalkForward;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID);
        v("Attack_3Combo_1", Attack_3Combo_1);
        v("Attack_3Combo_2", Attack_3Combo_2);
        v("Attack_3Combo_3", Attack_3Combo_3);
        v("Damage_Back", Damage_Back);
        v("Die", Die);
        v("Damage_Front", Damage_Front);
        v("Damage_Left", Damage_Left);
        v("Damage_Right", Damage_Right);
        v("Idle", Idle);
        v("Run", Run);
        v("WalkForward", WalkForward);
    }
};

// The table asset: every row in spreadsheet order.
class ExcelMosterAniOverConfigManager : public engine::DataAsset {
public:
    std::vector<ExcelMosterAniOverConfig> ExcelMosterAniOverConfigArray;

    void Fields(engine::FieldVisitor& v) override {
        v("ExcelMosterAniOverConfigArray", ExcelMosterAniOverConfigArray);
    }
};

}  // namespace Data
