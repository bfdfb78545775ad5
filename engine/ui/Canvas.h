#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

// The root of a UI hierarchy. Its rectangle is the scaler's reference resolution, so layouts and
// pointer positions are in reference units whatever the device's screen. Root canvases draw in
// ascending sortingOrder (ties in creation order); inside a canvas later siblings draw on top.
class Canvas : public Behaviour {
public:
    Vector2 referenceResolution{1920, 1080};
    int sortingOrder = 0;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
