#pragma once
#include <string>
#include <vector>

#include "data/IntPair.h"
#include "engine/core/DataAsset.h"
#include "engine/core/FieldVisitor.h"

namespace Data {

// One row of the Skill spreadsheet table.
class ExcelSkillConfig {
public:
    int ID = 0;
    std::string Name;
    int SkillType = 0;
    int BaseID = 0;
    int CD = 0;
    std::vector<GrimholdTest::IntPair> Cost;
    int SkillBefrom = 0;
    int CastID = 0;
    int DescribeID = 0;
    std::vector<GrimholdTest::IntPair> Effect;
    std::vector<GrimholdTest::IntPair> Buff1;
    std::vector<GrimholdTest::IntPair> Buff2;
    float DamageEffect = 0;
    int ArrFrom = 0;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID);
        v("Name", Name);
        v("SkillType", SkillType);
        v("BaseID", BaseID);
        v("CD", CD);
        v("Cost", Cost);
        v("SkillBefrom", SkillBefrom);
        v("CastID", CastID);
        v("DescribeID", DescribeID);
        v("Effect", Effect);
        v("Buff1", Buff1);
        v("Buff2", Buff2);
        v("DamageEffect", DamageEffect);
        v("ArrFrom", ArrFrom);
    }
};

// The table asset: every row in spreadsheet order.
class ExcelSkillConfigManager : public engine::DataAsset {
public:
    std::vector<ExcelSkillConfig> ExcelSkillConfigArray;

    void Fields(engine::FieldVisitor& v) override { v("ExcelSkillConfigArray", ExcelSkillConfigArray); }
};

}  // namespace Data
