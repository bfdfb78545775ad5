/*
 * Works out afresh on each call whether a control responds, so a change in a canvas group needs no
 * notice to it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::Effective(gameObject()).interactable;
}

void Selectable::Fields(FieldVisitor& v) {
    v("interactable", interactable);
}

}  // namespace engine
