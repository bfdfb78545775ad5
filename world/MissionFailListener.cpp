/*
 * Connects the mission manager's OnMissionFail to the configured calls. Start makes the first
 * binding; started_ keeps OnEnable from binding before that, and subscribed_ tells OnDisable
 * whether there is a subscription to remove.
 */
#include "world/MissionFailListener.h"

#include "engine/core/Log.h"
#include "game/MissionManager.h"

void MissionFailListener::Start() {
    started_ = true;
    Bind();
}

void MissionFailListener::OnEnable() {
    if (started_) Bind();
}

void MissionFailListener::Bind() {
    MissionManager* missions = MissionManager::Instance();
    if (!missions) {
        engine::Log::Warning("{0}: no mission manager, the mission failure is not bound",
                             gameObject()->name());
        return;
    }
    // Removing first keeps a single subscription, so one failure does not run the calls twice.
    missions->OnMissionFail.Remove(this, &MissionFailListener::OnMissionFail);
    missions->OnMissionFail.Add(this, &MissionFailListener::OnMissionFail);
    subscribed_ = true;
}

void MissionFailListener::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (MissionManager* missions = MissionManager::Instance())
        missions->OnMissionFail.Remove(this, &MissionFailListener::OnMissionFail);
}

void MissionFailListener::OnMissionFail() {
    engine::PersistentCall::InvokeAll(calls);
}

void MissionFailListener::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("calls", calls);
}
