/*
 * Forwards the pointer callbacks of one object to call lists filled from content, and for press,
 * release and drag also to delegates that receive the event. The persistent calls are invoked
 * without the event, so a listener that needs the position or delta has to use a delegate.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Hands pointer events to listeners set in content (on-screen pads and hold buttons).
class PointerEventTrigger : public Behaviour,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler,
                            public IPointerEnterHandler,
                            public IPointerExitHandler,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler {
public:
    // One list per handler interface; an empty list does not opt out of its event. The class still
    // implements the interface, so a drag on this object stops here and does not reach, say, a
    // ScrollRect on an ancestor, even when onDrag is empty.
    std::vector<PersistentCall> onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit,
        onBeginDrag, onDrag, onEndDrag;
    // Listeners added by code, with the event; they run after the content's calls.
    Delegate<PointerEventData&> pointerDownListeners, pointerUpListeners, dragListeners;

    void OnPointerDown(PointerEventData& e) override {
        PersistentCall::InvokeAll(onPointerDown);
        pointerDownListeners.Raise(e);
    }
    // The event is passed by reference, so a change made by one listener is seen by whatever reads
    // the event next.
    void OnPointerUp(PointerEventData& e) override {
        PersistentCall::InvokeAll(onPointerUp);
        pointerUpListeners.Raise(e);
    }
    void OnPointerClick(PointerEventData&) override { PersistentCall::InvokeAll(onPointerClick); }
    void OnPointerEnter(PointerEventData&) override { PersistentCall::InvokeAll(onPointerEnter); }
    void OnPointerExit(PointerEventData&) override { PersistentCall::InvokeAll(onPointerExit); }
    void OnBeginDrag(PointerEventData&) override { PersistentCall::InvokeAll(onBeginDrag); }
    void OnDrag(PointerEventData& e) override {
        PersistentCall::InvokeAll(onDrag);
        dragListeners.Raise(e);
    }
    void OnEndDrag(PointerEventData&) override { PersistentCall::InvokeAll(onEndDrag); }
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
