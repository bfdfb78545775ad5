#pragma once
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The rectangle of a UI element, placed relative to its parent's rectangle. The anchors are
// fractions of the parent's rectangle; the pivot is the fraction of this rectangle that sits at the
// anchored position. The anchored position is the transform's local x and y, so moving the transform
// (tweens, layouts) moves the rectangle. Rectangles are in canvas units, y up, origin at the canvas's
// lower-left corner.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const;
    void set_anchoredPosition(const Vector2& position);
    // The rectangle in canvas units (after the anchors, the pivot and the object's scale).
    Rect CanvasRect() const;
    // Width and height of CanvasRect.
    Vector2 size() const { return CanvasRect().size(); }

    // The canvas-space rectangle of any object under a canvas: objects without a RectTransform take
    // their parent's rectangle moved by their local position.
    static Rect CanvasRectOf(const GameObject* go);

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
