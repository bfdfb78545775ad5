/*
 * Plays the missions of AllMissionConfig in order, one at a time: Update runs the clock and raises
 * OnMissionFail, while the progress calls fill the current mission and move on to the next.
 */
#include "game/MissionManager.h"

#include "engine/core/Time.h"

// An index out of range or a null entry leaves no mission. The list ends this way: with 3 entries,
// index 3 resets the pointer and the other methods then do nothing.
void MissionManager::SetMission(int index) {
    if (index >= 0 && index < static_cast<int>(AllMissionConfig.size()) && AllMissionConfig[index])
        currentMission = std::make_unique<Mission>(AllMissionConfig[index]);
    else
        currentMission.reset();
}

void MissionManager::Awake() {
    SetMission(currentMissionIdx);
}

void MissionManager::Update() {
    if (!currentMission) return;
    currentMission->UpdateCountDown(engine::Time::deltaTime());
    if (currentMission->MissionIsFail()) OnMissionFail();
}

void MissionManager::AddProgressBabyMission(int /*count*/) {
    if (currentMission && currentMission->GetTarget() == MissionTarget::FindBaby)
        AddCurrentMissionProgressAndSetNext();
}

void MissionManager::AddProgressFeedMission(FoodType food) {
    if (!currentMission) return;
    if (currentMission->GetTarget() == MissionTarget::Feed && currentMission->GetConfig()->_FoodType == food)
        AddCurrentMissionProgressAndSetNext();
    else
        OnMissionFail();
}

void MissionManager::AddCurrentMissionProgressAndSetNext() {
    if (!currentMission) return;
    currentMission->AddProgress(1);
    if (currentMission->GetProgress() < currentMission->GetTargetCount()) return;
    // Destroys the finished Mission, so a pointer or reference to it must not be used after this
    // call.
    SetMission(++currentMissionIdx);
}

void MissionManager::Fields(engine::FieldVisitor& v) {
    MonoSingleton::Fields(v);
    v("AllMissionConfig", AllMissionConfig);
    v("currentMissionIdx", currentMissionIdx);
}
