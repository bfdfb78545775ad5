/*
 * Flips a switch on click and keeps its graphic, its group and its listeners in step. The toggle
 * belongs to its group only while enabled, and both setters pass through Set, where the group's
 * rule is applied.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Awake() {
    ShowState();
}

void Toggle::OnEnable() {
    if (group) group->Register(this);
}

void Toggle::OnDisable() {
    if (group) group->Unregister(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    set_isOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) return;
    // Refuses to switch off the group's last active toggle; neither state nor listeners change.
    if (!value && group && group->isActiveAndEnabled() && !group->allowSwitchOff && !group->AnyOtherOn(this))
        return;
    // Set before the group is told, so listeners of the toggles being switched off already find
    // this one on.
    isOn = value;
    if (value && group && group->isActiveAndEnabled()) group->NotifyToggleOn(this, notify);
    ShowState();
    if (!notify) return;
    MessageArg arg(value ? 1 : 0);
    arg.floatValue = value ? 1.0f : 0.0f;
    PersistentCall::InvokeAll(onValueChangedCalls, arg);
    onValueChanged.Raise(value);
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.get()) g->set_enabled(isOn);
}

void Toggle::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("isOn", isOn);
    v("group", group);
    v("graphic", graphic);
    v("onValueChanged", onValueChangedCalls);
}

}  // namespace engine
