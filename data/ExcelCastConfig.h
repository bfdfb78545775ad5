/*
 * Keeps casting settings as rows in a table asset that exposes only its array to the visitor.
 * Nothing is converted or checked here, so users of a row see the numbers as loaded.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/FieldVisitor.h"

namespace Data {

// One row of the Cast spreadsheet table.
class ExcelCastConfig {
public:
    int ID = 0;
    // This and the three members below are ints rather than bools, so values beyond 0 and 1 can be
    // stored.
    int UseToGround = 0;
    int UseToTarget = 0;
    int UseToSelf = 0;
    int CanStop = 0;
    int Pre_Time = 0;
    int FlyTime = 0;
    int Continuous_casting_time = 0;
    int Chant_time = 0;
    // A float, so 2.5 can be held, unlike in the int times above.
    float Release_distance = 0;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID);
        v("UseToGround", UseToGround);
        v("UseToTarget", UseToTarget);
        v("UseToSelf", UseToSelf);
        v("CanStop", CanStop);
        v("Pre_Time", Pre_Time);
        v("FlyTime", FlyTime);
        v("Continuous_casting_time", Continuous_casting_time);
        v("Chant_time", Chant_time);
        v("Release_distance", Release_distance);
    }
};

// The table asset: every row in spreadsheet order.
class ExcelCastConfigManager : public engine::DataAsset {
public:
    std::vector<ExcelCastConfig> ExcelCastConfigArray;

    void Fields(engine::FieldVisitor& v) override { v("ExcelCastConfigArray", ExcelCastConfigArray); }
};

}  // namespace Data
