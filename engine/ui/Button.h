#pragma once
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick when clicked while interactable: first the listeners set in content, then those
// added in code.
class Button : public Selectable, public IPointerClickHandler {
public:
    std::vector<PersistentCall> onClickCalls;
    Delegate<> onClick;

    // Clicks the button as a pointer would (nothing when not interactable).
    void Press();
    void OnPointerClick(PointerEventData& e) override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
