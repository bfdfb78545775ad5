#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    void Fields(FieldVisitor& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

// Places the active children that have a RectTransform, in child order, from the upper-left corner
// of this object's rectangle inwards by the padding. Each child is anchored at the upper-left
// corner and placed by its pivot. The UI system lays out every group before each hit test and at
// the end of each frame, parents before children; SetLayout does it at once.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;

    virtual void SetLayout() = 0;
    void Fields(FieldVisitor& v) override;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts `child` with its upper-left corner at (x, y) below and right of this rectangle's
    // upper-left corner, with the given size.
    static void Place(RectTransform* child, float x, float y, float width, float height);
};

}  // namespace engine
