#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/FieldVisitor.h"

namespace Data {

// One row of the WeaponAnimationClip spreadsheet table.
class ExcelWeaponAnimationClipConfig {
public:
    int ID = 0;
    std::string Name;
    std::string Animation0;
    std::string Animation1;
    std::string Animation2;
    std::string Animation3;
    std::string Animation4;
    std::string Animation5;
    std::string Animation6;
    std::string Animation7;
    std::string Animation8;
    std::string Animation9;
    std::string Animation10;
    std::string Animation11;
    std::string Animation12;
    std::string Animation13;
    std::string Animation14;
    std::string Animation15;
    std::string Animation16;
    std::string Animation17;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID);
        v("Name", Name);
        v("Animation0", Animation0);
        v("Animation1", Animation1);
        v("Animation2", Animation2);
        v("Animation3", Animation3);
        v("Animation4", Animation4);
        v("Animation5", Animation5);
        v("Animation6", Animation6);
        v("Animation7", Animation7);
        v("Animation8", Animation8);
        v("Animation9", Animation9);
        v("Animation10", Animation10);
        v("Animation11", Animation11);
        v("Animation12", Animation12);
        v("Animation13", Animation13);
        v("Animation14", Animation14);
        v("Animation15", Animation15);
        v("Animation16", Animation16);
        v("Animation17", Animation17);
    }
};

// The table asset: every row in spreadsheet order.
class ExcelWeaponAnimationClipConfigManager : public engine::DataAsset {
public:
    std::vector<ExcelWeaponAnimationClipConfig> ExcelWeaponAnimationClipConfigArray;

    void Fields(engine::FieldVisitor& v) override {
        v("ExcelWeaponAnimationClipConfigArray", ExcelWeaponAnimationClipConfigArray);
    }
};

}  // namespace Data
