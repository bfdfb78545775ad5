#pragma once
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch; a click flips it. In a group, switching one on switches the others off, and
// the last one on stays on unless the group allows switching off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = true;
    Ref<ToggleGroup> group;
    Ref<Graphic> graphic;  // shown while on
    std::vector<PersistentCall> onValueChangedCalls;
    Delegate<bool> onValueChanged;

    // Sets the state; listeners hear a change only.
    void set_isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

private:
    void Set(bool value, bool notify);
    void ShowState();
};

}  // namespace engine
