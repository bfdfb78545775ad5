/*
 * Implements a push button as a small state machine spread over events: a press claims the hot
 * control, the release gives it up and decides the click, and a repaint records how the button
 * looks.
 */
#include "engine/imgui/GUI.h"

#include "engine/core/Log.h"
#include "engine/imgui/Event.h"
#include "engine/imgui/GUISystem.h"

namespace engine {

bool GUI::Button(const Rect& position, const std::string& text) {
    GUISystem* gui = GUISystem::Active();
    Event* e = Event::current();
    if (!gui || !e) {
        Log::Error("GUI.Button(\"{0}\") called outside a GUI pass", text);
        return false;
    }
    // Taken for every event type, even those the button ignores, so that it and the controls after
    // it get the same ids at press and release.
    int id = gui->NextControlId();
    switch (e->type) {
        case EventType::MouseDown:
            if (e->button == 0 && position.Contains(e->mousePosition)) {
                gui->SetHotControl(id);
                e->Use();
            }
            return false;
        case EventType::MouseUp:
            if (gui->hotControl() != id) return false;
            // A release outside the button still ends the press and uses up the event; it just
            // does not count as a click.
            gui->SetHotControl(0);
            e->Use();
            return position.Contains(e->mousePosition);
        case EventType::Repaint:
            gui->Draw(position, text, gui->hotControl() == id);
            return false;
        default:
            return false;
    }
}

}  // namespace engine
