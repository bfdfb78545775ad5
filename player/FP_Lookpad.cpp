/*
 * Gathers drag movement from a PointerEventTrigger and publishes it once per frame as look input.
 * The pointer callbacks add to touchInput, and Update turns that sum into dragInput and empties
 * it. Start subscribes the callbacks and OnDestroy removes them.
 */
#include "player/FP_Lookpad.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventTrigger.h"

using engine::Vector2;

void FP_Lookpad::Start() {
    if (!eventTrigger) eventTrigger = GetComponent<engine::PointerEventTrigger>();
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (eventTrigger) {
        eventTrigger->pointerDownListeners.Add(this, &FP_Lookpad::PointerDown);
        eventTrigger->pointerUpListeners.Add(this, &FP_Lookpad::PointerUp);
        eventTrigger->dragListeners.Add(this, &FP_Lookpad::Drag);
        // Remembers where the listeners were added, so OnDestroy removes them from that trigger
        // even if the public eventTrigger has been reassigned.
        listenedTo_ = eventTrigger;
    } else {
        engine::Log::Error("FP_Lookpad '{0}' has no PointerEventTrigger to listen to", name());
    }
    if (canvasGroup) canvasGroup->alpha = 0;
}

void FP_Lookpad::OnDestroy() {
    if (!listenedTo_) return;
    listenedTo_->pointerDownListeners.Remove(this, &FP_Lookpad::PointerDown);
    listenedTo_->pointerUpListeners.Remove(this, &FP_Lookpad::PointerUp);
    listenedTo_->dragListeners.Remove(this, &FP_Lookpad::Drag);
}

void FP_Lookpad::PointerDown(engine::PointerEventData& e) {
    isPressed = true;
    // Holds a position, not a difference; setting it here makes the first drag count from the
    // press point and not from the previous touch.
    prevDelta = e.position;
    touchInput = Vector2::zero();
}

void FP_Lookpad::PointerUp(engine::PointerEventData&) {
    isPressed = false;
    // Discards movement that Update has not picked up yet.
    touchInput = Vector2::zero();
}

void FP_Lookpad::Drag(engine::PointerEventData& e) {
    // Steps add up between frames: a press at (100, 50) dragged to (104, 50) and then (110, 52)
    // gives (10, 2).
    touchInput += e.position - prevDelta;
    prevDelta = e.position;
}

void FP_Lookpad::Update() {
    // What the finger moved since the last frame, once: a finger held still does not keep turning.
    dragInput = touchInput * engine::Time::deltaTime();
    // Has to follow the line that reads the sum, or the frame's movement would be lost.
    touchInput = Vector2::zero();
}

void FP_Lookpad::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("touchInput", touchInput);
    v("prevDelta", prevDelta);
    v("dragInput", dragInput);
    v("isPressed", isPressed);
    v("eventTrigger", eventTrigger);
    v("canvasGroup", canvasGroup);
}
