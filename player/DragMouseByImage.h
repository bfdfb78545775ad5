/*
 * Collects pointer movement in delta for a reader that takes it and then calls ClearDelta. The
 * event handlers only unpack the event and forward to the plain vector overloads, which hold the
 * logic and can be called directly.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerHandlers.h"

// The touch look pad: sums a drag's movement until the touch HUD reads and clears it each frame.
class DragMouseByImage : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    bool isDrag = false;
    engine::Vector3 dragStartPos;
    engine::Vector2 delta;

    void OnBeginDrag(const engine::Vector2& pointerPosition) {
        if (!isDrag) dragStartPos = engine::Vector3(pointerPosition.x, pointerPosition.y, 0);
    }
    // Adds rather than replaces, since several drag events can arrive between two reads: (3, 0)
    // and (2, 1) give (5, 1).
    void OnDrag(const engine::Vector2& movement) { delta = delta + movement; }
    // Movement not yet read is dropped when the drag ends.
    void OnEndDrag() { delta = engine::Vector2::zero(); }
    // The pointer's drag on the pad.
    void OnBeginDrag(engine::PointerEventData& e) override { OnBeginDrag(e.position); }
    void OnDrag(engine::PointerEventData& e) override { OnDrag(e.delta); }
    void OnEndDrag(engine::PointerEventData&) override { OnEndDrag(); }
    void ClearDelta() { delta = engine::Vector2::zero(); }

    void Fields(engine::FieldVisitor& v) override {
        Behaviour::Fields(v);
        v("isDrag", isDrag);
        v("dragStartPos", dragStartPos);
        v("delta", delta);
    }
};
