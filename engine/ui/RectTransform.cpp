/*
 * Computes UI rectangles on demand by walking from an object up to its root canvas and placing
 * each rectangle inside its parent's on the way back down. Nothing is cached, so a change to an
 * anchor or a transform anywhere above shows in the next call, and each call costs one step per
 * ancestor.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Vector2 RectTransform::anchoredPosition() const {
    Vector3 p = transform()->localPosition();
    return {p.x, p.y};
}

void RectTransform::set_anchoredPosition(const Vector2& position) {
    Vector3 p = transform()->localPosition();
    // z is carried over, because this setter replaces the whole local position.
    transform()->set_localPosition({position.x, position.y, p.z});
}

Rect RectTransform::CanvasRect() const {
    return CanvasRectOf(gameObject());
}

namespace {

// An object's rectangle in root canvas units, and how many of those units one unit of its
// children's sizes and positions spans (1 unless a scaling canvas lies above them).
struct Frame {
    Rect rect;
    float unit = 1;
};

Frame FrameOf(const GameObject* go) {
    const Transform* parentTransform = go->transform()->parent();
    const Canvas* canvas = go->GetComponent<Canvas>();
    // A root canvas (or a canvas without a canvas above it) spans its reference resolution.
    if (canvas && (!parentTransform || !parentTransform->gameObject()->GetComponentInParent<Canvas>()))
        return {Rect(0, 0, canvas->referenceResolution.x, canvas->referenceResolution.y), 1};
    // The parent is resolved first, since the anchors below are fractions of its finished
    // rectangle.
    const Frame parentFrame = parentTransform ? FrameOf(parentTransform->gameObject()) : Frame{};
    const Rect& parent = parentFrame.rect;
    const float u = parentFrame.unit;
    const RectTransform* rt = go->GetComponent<RectTransform>();
    Vector3 local = go->transform()->localPosition() * u;
    // This result stands when there is no RectTransform: the parent's size is kept and the local
    // scale is not applied.
    Frame frame{Rect(parent.x + local.x, parent.y + local.y, parent.width, parent.height), u};
    if (rt) {
        Vector2 aMin(parent.x + parent.width * rt->anchorMin.x, parent.y + parent.height * rt->anchorMin.y);
        Vector2 aMax(parent.x + parent.width * rt->anchorMax.x, parent.y + parent.height * rt->anchorMax.y);
        Vector3 scale = go->transform()->localScale();
        // Equal anchors leave sizeDelta as the size; spread anchors make it a difference from the
        // anchored span. Anchors 0 to 1 in a parent 800 wide with sizeDelta.x -20 give 780 at unit
        // and scale 1.
        Vector2 size((aMax.x - aMin.x + rt->sizeDelta.x * u) * scale.x,
                     (aMax.y - aMin.y + rt->sizeDelta.y * u) * scale.y);
        Vector2 pivotAt(aMin.x + (aMax.x - aMin.x) * rt->pivot.x + local.x,
                        aMin.y + (aMax.y - aMin.y) * rt->pivot.y + local.y);
        // The scale grows the rectangle about its pivot. In a parent of 800 by 600 at the origin,
        // centre anchors and pivot, size 100 by 100 and local position (10, 20) put the pivot at
        // (410, 320) and the lower-left corner at (360, 270).
        frame.rect = Rect(pivotAt.x - size.x * rt->pivot.x, pivotAt.y - size.y * rt->pivot.y, size.x, size.y);
    }
    // The new unit replaces the inherited one instead of multiplying it, as the size handed over
    // is already in root units. It affects the children only; this rectangle was measured with the
    // parent's unit.
    if (canvas && canvas->scaleInParent) frame.unit = canvas->ScaleFor({frame.rect.width, frame.rect.height});
    return frame;
}

}  // namespace

Rect RectTransform::CanvasRectOf(const GameObject* go) {
    return FrameOf(go).rect;
}

void RectTransform::Fields(FieldVisitor& v) {
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("pivot", pivot);
    v("sizeDelta", sizeDelta);
}

}  // namespace engine
