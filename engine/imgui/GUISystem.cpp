/*
 * Turns the frame's mouse state into a list of GUI events and runs the handlers for each one.
 * EndOfFrame builds the events and hands them to Run, which publishes the event and the system
 * through the static pointers behind Event::current and Active. Controls called by the handlers
 * use those pointers to reach the id counter, the hot control and the drawn list.
 */
#include "engine/imgui/GUISystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/imgui/GUIBehaviour.h"
#include "engine/input/Input.h"

namespace engine {

Event* GUISystem::current_ = nullptr;
GUISystem* GUISystem::active_ = nullptr;

Event* Event::current() {
    return GUISystem::current_;
}

GUISystem* GUISystem::Active() {
    return active_;
}

void GUISystem::Run(Event& event, const std::function<void()>& onGUI) {
    // The outer values are put back at the end, so a Run started inside another one returns the
    // outer pass to its own event and system.
    Event* outerEvent = current_;
    GUISystem* outerSystem = active_;
    current_ = &event;
    active_ = this;
    lastControlId_ = 0;
    // Read before the callbacks, because a control that takes the event changes its type to Used.
    bool mouseUp = event.type == EventType::MouseUp;
    if (event.type == EventType::Repaint) drawn_.clear();
    try {
        onGUI();
    } catch (const std::exception& e) {
        Log::Error("OnGUI failed: {0}", e.what());
    }
    if (mouseUp) hotControl_ = 0;
    current_ = outerEvent;
    active_ = outerSystem;
}

void GUISystem::Draw(const Rect& position, const std::string& text, bool pressed) {
    drawn_.push_back({position, text, pressed});
}

void GUISystem::Register(GUIBehaviour* behaviour) {
    handlers_.emplace_back(behaviour);
}

void GUISystem::Unregister(GUIBehaviour* behaviour) {
    std::erase_if(handlers_, [behaviour](const Ref<GUIBehaviour>& h) { return !h || h.get() == behaviour; });
}

void GUISystem::EndOfFrame() {
    if (handlers_.empty()) return;
    Vector3 raw = Input::mousePosition();
    // With a screen height of 1080, a raw y of 1000 becomes 80 in GUI space.
    Vector2 mouse(raw.x, screenHeight - raw.y);
    // The first position seen has nothing to be compared with, so it does not count as movement.
    bool moved = mouseKnown_ && (mouse - lastMouse_).sqrMagnitude() > 0;
    lastMouse_ = mouse;
    mouseKnown_ = true;

    std::vector<Event> events;
    for (int b = 0; b < 3; ++b) {
        if (Input::GetMouseButtonDown(b)) events.emplace_back(EventType::MouseDown, mouse, b);
        if (Input::GetMouseButtonUp(b)) events.emplace_back(EventType::MouseUp, mouse, b);
    }
    // Movement gets its own event only in a frame without a press or release; those carry the new
    // position themselves.
    if (events.empty() && moved)
        events.emplace_back(Input::GetMouseButton(0) ? EventType::MouseDrag : EventType::MouseMove, mouse);
    events.emplace_back(EventType::Repaint, mouse);

    // Handlers enabled or disabled by an OnGUI take effect from the next event.
    for (Event& event : events) {
        // The copy keeps the loop valid when an OnGUI registers or unregisters a handler, while
        // the check inside it still skips one that was disabled earlier in the same event.
        std::vector<Ref<GUIBehaviour>> snapshot = handlers_;
        Run(event, [&snapshot] {
            for (const Ref<GUIBehaviour>& h : snapshot)
                if (h && h->isActiveAndEnabled()) h->OnGUI();
        });
    }
}

}  // namespace engine
