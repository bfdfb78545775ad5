/*
 * Stores equipment settings as rows of one table asset, from which code can read them once a
 * visitor has filled the array. A row is flat: paths, configs and attack lists stay as text, and
 * only the four Vector3 members are structured values. Neither class looks up a path, checks an ID
 * for repeats or links to another table.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/math/Vector3.h"

namespace Data {

// One row of the Equip spreadsheet table.
class ExcelEquipConfig {
public:
    int ID = 0;
    std::string ItemName;
    int EquipSlot = 0;
    int EquipType = 0;
    // The key in Fields has this same spelling, so data must use Resourse too.
    std::string Resourse;
    std::string SkinPath;
    std::string Animator;
    // The first of seven values whose suffixes repeat, in the same order, in the DFProperty set
    // below; each has a separate key in Fields.
    float Property_Gold = 0;
    float Property_Wood = 0;
    float Property_Water = 0;
    float Property_Fire = 0;
    float Property_Land = 0;
    float Property_Anion = 0;
    float Property_Cation = 0;
    float DFProperty_Gold = 0;
    float DFProperty_Wood = 0;
    float DFProperty_Water = 0;
    float DFProperty_Fire = 0;
    float DFProperty_Land = 0;
    float DFProperty_Anion = 0;
    float DFProperty_Cation = 0;
    // An int among floats, so a fraction such as 0.5 cannot be stored.
    int Property_interval = 0;
    float GroupUP = 0;
    float CritRate = 0;
    float AttackSpeed = 0;
    int Weight = 0;
    std::string OtherConfig;
    // One string despite the name; splitting it is left to whoever reads the row.
    std::string AttackConfigList;
    // Set to zero explicitly, as are the three vectors after it, so a new row starts with known
    // components.
    engine::Vector3 HandOverridePosRight = engine::Vector3::zero();
    engine::Vector3 HandOverrideRoRight = engine::Vector3::zero();
    engine::Vector3 HandOverridePosLeft = engine::Vector3::zero();
    engine::Vector3 HandOverrideRoLeft = engine::Vector3::zero();

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID);
        v("ItemName", ItemName);
        v("EquipSlot", EquipSlot);
        v("EquipType", EquipType);
        v("Resourse", Resourse);
        v("SkinPath", SkinPath);
        v("Animator", Animator);
        v("Property_Gold", Property_Gold);
        v("Property_Wood", Property_Wood);
        v("Property_Water", Property_Water);
        v("Property_Fire", Property_Fire);
        v("Property_Land", Property_Land);
        v("Property_Anion", Property_Anion);
        v("Property_Cation", Property_Cation);
        v("DFProperty_Gold", DFProperty_Gold);
        v("DFProperty_Wood", DFProperty_Wood);
        v("DFProperty_Water", DFProperty_Water);
        v("DFProperty_Fire", DFProperty_Fire);
        v("DFProperty_Land", DFProperty_Land);
        v("DFProperty_Anion", DFProperty_Anion);
        v("DFProperty_Cation", DFProperty_Cation);
        v("Property_interval", Property_interval);
        v("GroupUP", GroupUP);
        v("CritRate", CritRate);
        v("AttackSpeed", AttackSpeed);
        v("Weight", Weight);
        v("OtherConfig", OtherConfig);
        v("AttackConfigList", AttackConfigList);
        v("HandOverridePosRight", HandOverridePosRight);
        v("HandOverrideRoRight", HandOverrideRoRight);
        v("HandOverridePosLeft", HandOverridePosLeft);
        v("HandOverrideRoLeft", HandOverrideRoLeft);
    }
};

// The table asset: every row in spreadsheet order.
class ExcelEquipConfigManager : public engine::DataAsset {
public:
    std::vector<ExcelEquipConfig> ExcelEquipConfigArray;

    // The base class's Fields is not called, so the array is the one thing visited.
    void Fields(engine::FieldVisitor& v) override { v("ExcelEquipConfigArray", ExcelEquipConfigArray); }
};

}  // namespace Data
