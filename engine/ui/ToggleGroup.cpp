/*
 * Tracks the enabled toggles of a group, switches the others off when one goes on, and answers
 * whether another is still on, which Toggle asks before it lets one go off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
    // Registering twice keeps a single entry.
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), toggle), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Iterates over a copy, because a listener may enable or disable toggles and so change
    // toggles_ during the loop.
    std::vector<Toggle*> others = toggles_;
    for (Toggle* t : others) {
        if (t == on || !t->isOn) continue;
        // Switching off directly: the group's rule about the last toggle does not apply here.
        t->isOn = false;
        // The state is already off here, so a listener that reads isOn sees the new value.
        if (notify) {
            MessageArg arg(0);
            PersistentCall::InvokeAll(t->onValueChangedCalls, arg);
            t->onValueChanged.Raise(false);
        }
        if (Graphic* g = t->graphic.get()) g->set_enabled(false);
    }
}

bool ToggleGroup::AnyOtherOn(const Toggle* except) const {
    return std::any_of(toggles_.begin(), toggles_.end(), [except](const Toggle* t) {
        // A null `except` matches no toggle, which is how AnyTogglesOn covers the whole group.
        return t != except && t->isOn && t->isActiveAndEnabled();
    });
}

void ToggleGroup::Fields(FieldVisitor& v) {
    v("allowSwitchOff", allowSwitchOff);
}

}  // namespace engine
