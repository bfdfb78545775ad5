/*
 * Holds the settings of one timed mission and the enums they use, each with an EnumRange overload
 * giving its first and last value.
 */
#pragma once
#include <string>
#include <utility>

#include "engine/core/DataAsset.h"

enum class MissionTarget : int { FindBaby = 0, Feed = 1, Shower = 2 };
// The argument only picks the overload. Both ends are inclusive, so a value added after Shower
// must replace it here.
constexpr std::pair<MissionTarget, MissionTarget> EnumRange(MissionTarget) {
    return {MissionTarget::FindBaby, MissionTarget::Shower};
}

enum class FoodType : int {
    Alcohol = 0,
    Corn = 1,
    Can = 2,
    Drink_Glass = 3,
    Drink = 4,
    Hammer = 5,
    ToiletRoll = 6,
    Tomato = 7,
};
constexpr std::pair<FoodType, FoodType> EnumRange(FoodType) {
    return {FoodType::Alcohol, FoodType::Tomato};
}

// One timed mission of the horror level.
class MissionConfig : public engine::DataAsset {
public:
    MissionTarget target = MissionTarget::FindBaby;
    // MissionManager compares this only while the target is Feed.
    FoodType _FoodType = FoodType::Alcohol;
    int targetCount = 0;
    std::string missionContent;
    // The starting time of a Mission, which counts as failed at 0.
    float CountDownTimeSecond = 0;

    void Fields(engine::FieldVisitor& v) override {
        v("target", target);
        v("_FoodType", _FoodType);
        v("targetCount", targetCount);
        v("missionContent", missionContent);
        v("CountDownTimeSecond", CountDownTimeSecond);
    }
};
