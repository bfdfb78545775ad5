#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

// Something drawn in a canvas. A graphic with raycastTarget set is what the pointer hit test finds;
// its colour's alpha does not matter to the hit test (an invisible area still catches the pointer).
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
