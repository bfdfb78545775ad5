#pragma once
#include "engine/math/Vector2.h"

namespace engine {

enum class EventType { MouseDown = 0, MouseUp = 1, MouseMove = 2, MouseDrag = 3, Repaint = 4, Used = 5 };

// One event of an immediate-mode GUI pass. Positions are in GUI space: origin at the top-left
// corner, y down.
class Event {
public:
    EventType type = EventType::Repaint;
    Vector2 mousePosition;
    int button = 0;  // mouse button of a down, up or drag

    Event() = default;
    Event(EventType t, const Vector2& position, int mouseButton = 0)
        : type(t), mousePosition(position), button(mouseButton) {}

    // Marks the event as taken, so later controls in the same pass ignore it.
    void Use() { type = EventType::Used; }

    // The event being processed, or null outside a GUI pass.
    static Event* current();
};

}  // namespace engine
