#pragma once
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "foundation/MonoSingleton.h"
#include "game/Mission.h"

// The horror level's ordered, timed missions. Not kept across scene loads.
class MissionManager : public MonoSingleton<MissionManager> {
public:
    std::unique_ptr<Mission> currentMission;
    std::vector<std::shared_ptr<MissionConfig>> AllMissionConfig;
    int currentMissionIdx = 0;
    engine::Delegate<> OnMissionFail;

    // A grab of the baby advances a FindBaby mission by one (the count is not used).
    void AddProgressBabyMission(int count);
    // A feeding with food of `food` advances a matching Feed mission; anything else is a failure.
    void AddProgressFeedMission(FoodType food);
    void AddCurrentMissionProgressAndSetNext();

    // Replaces the singleton's creation step: the first mission starts here.
    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void SetMission(int index);
};
