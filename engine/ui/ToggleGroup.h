#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Switches the group's other toggles off.
    void NotifyToggleOn(Toggle* on, bool notify);
    bool AnyOtherOn(const Toggle* except) const;
    bool AnyTogglesOn() const { return AnyOtherOn(nullptr); }
    void Fields(FieldVisitor& v) override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
