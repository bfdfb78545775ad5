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
    // A canvas inside another one normally lays out in its parent's units. With this set it keeps a
    // scaler of its own: its children lay out in units of its reference resolution, scaled to its
    // rectangle by the width (matchWidthOrHeight 0), the height (1) or a blend between them.
    bool scaleInParent = false;
    float matchWidthOrHeight = 0;

    // Parent units per unit of this canvas's children when it fills `size` (in parent units).
    float ScaleFor(const Vector2& size) const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
