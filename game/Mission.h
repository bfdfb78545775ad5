/*
 * Counts one mission's progress and runs its clock down, taking the goal and the time from a
 * shared MissionConfig that it does not change.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "game/MissionConfig.h"

// The running mission: progress and the time left.
class Mission {
public:
    int currentProgress = 0;
    std::shared_ptr<MissionConfig> currentMissConfig;
    float currentCountDown = 0;

    // The config must not be null, as it is read at once. currentMissConfig is declared before
    // currentCountDown and so is initialised first, which lets the time be read from it.
    explicit Mission(std::shared_ptr<MissionConfig> config)
        : currentMissConfig(std::move(config)), currentCountDown(currentMissConfig->CountDownTimeSecond) {}

    MissionTarget GetTarget() const { return currentMissConfig->target; }
    int GetTargetCount() const { return currentMissConfig->targetCount; }
    const std::shared_ptr<MissionConfig>& GetConfig() const { return currentMissConfig; }
    int GetProgress() const { return currentProgress; }
    const std::string& GetMissionContent() const { return currentMissConfig->missionContent; }
    float GetCurrentCountDown() const { return currentCountDown; }
    bool MissionIsComplete() const { return currentProgress >= currentMissConfig->targetCount; }
    bool MissionIsFail() const { return currentCountDown <= 0; }
    void AddProgress(int count) { currentProgress += count; }
    void SetProgress(int count) { currentProgress = count; }
    // With 1.5 left and a delta of 2 the result is 0, the value MissionIsFail tests for. The inner
    // max keeps the upper bound from dropping below the lower one, which std::clamp requires.
    void UpdateCountDown(float delta) {
        currentCountDown = std::clamp(currentCountDown - delta, 0.0f,
                                      std::max(0.0f, currentMissConfig->CountDownTimeSecond));
    }
};
