/*
 * Places the children one after another with a running offset that grows by each child's length
 * and the spacing. The offset applies on the main axis; on the cross axis each child starts at the
 * padding.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    // The inner size serves just to stretch children on the cross axis; a line longer than the
    // rectangle is neither shrunk nor wrapped.
    Rect inner = RectTransform::CanvasRectOf(gameObject());
    float innerWidth = inner.width - static_cast<float>(padding.left + padding.right);
    float innerHeight = inner.height - static_cast<float>(padding.top + padding.bottom);
    float along = 0;
    for (RectTransform* child : LayoutChildren()) {
        Vector2 size = child->size();
        // A child 200 wide at scale 2 gets w = 100; a scale of 0 gives 0 instead of a division by
        // zero.
        Vector3 scale = child->transform()->localScale();
        // Place sets the unscaled size; the rectangle's size above includes the child's scale.
        float w = scale.x != 0 ? size.x / scale.x : 0, h = scale.y != 0 ? size.y / scale.y : 0;
        if (vertical_) {
            if (childControlCross) w = innerWidth;
            Place(child, static_cast<float>(padding.left), static_cast<float>(padding.top) + along, w, h);
            along += h + spacing;
        } else {
            if (childControlCross) h = innerHeight;
            Place(child, static_cast<float>(padding.left) + along, static_cast<float>(padding.top), w, h);
            along += w + spacing;
        }
    }
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v("spacing", spacing);
    v("childControlCross", childControlCross);
}

}  // namespace engine
