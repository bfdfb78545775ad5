#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PersistentCall.h"

// The scene's binding of the level's mission failure: each failure of the mission manager's current
// mission makes the listed calls (the baby turning angry, in the horror level).
class MissionFailListener : public engine::Behaviour {
public:
    std::vector<engine::PersistentCall> calls;

    // Bound from the first frame on, when every object of the scene has woken, so the mission
    // manager may come after this object.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Bind();
    void OnMissionFail();
    bool started_ = false;
    bool subscribed_ = false;
};
