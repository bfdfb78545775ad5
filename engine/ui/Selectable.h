#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Base of the controls the pointer operates. A control responds only while it is interactable, its
// object is active and enabled, and every canvas group above it allows interaction.
class Selectable : public Behaviour {
public:
    bool interactable = true;

    bool IsInteractable() const;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
