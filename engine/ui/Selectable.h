#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Base of the controls the pointer operates. A control responds only while it is interactable, its
// object is active and enabled, and every canvas group above it allows interaction. A control takes
// the presses on it and on its children, so a window or panel around it never does.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;

    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}

    bool IsInteractable() const;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
