/*
 * Runs the button's click listeners for a pointer click or a direct Press(), which share one path
 * and one interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!IsInteractable()) return;
    PersistentCall::InvokeAll(onClickCalls);
    onClick.Raise();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    // Only the content listeners are visited, under the key "onClick"; the delegate is not.
    v("onClick", onClickCalls);
}

}  // namespace engine
