#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/imgui/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class GUIBehaviour;
class World;

// The frame's immediate-mode GUI pass: after LateUpdate it turns the mouse's presses, releases and
// movement into events, then a Repaint, and runs every GUIBehaviour's OnGUI for each of them.
// Controls are told apart by the order they are called in during an event (their control id), so
// a press and its release find the same button while the calls stay the same. Headless: a Repaint
// only records what was drawn.
class GUISystem : public WorldSystem {
public:
    explicit GUISystem(World&) {}
    int Order() const override { return -10; }  // before end-of-frame tasks
    void EndOfFrame() override;
    void Shutdown() override { handlers_.clear(); }

    // Mouse positions have y up from the screen's bottom; GUI space has y down from its top.
    float screenHeight = 1080;

    // Runs `onGUI` for one event: it becomes Event::current, control ids start again, and a Repaint
    // starts a new list of drawn controls. A MouseUp that no control took releases the pressed
    // control, so a press never outlives its release.
    void Run(Event& event, const std::function<void()>& onGUI);

    struct DrawnControl {
        Rect position;
        std::string text;
        bool pressed = false;
    };
    // What the last Repaint drew, in call order.
    const std::vector<DrawnControl>& drawn() const { return drawn_; }
    // The control holding the mouse press (0: none).
    int hotControl() const { return hotControl_; }

    // Used by the controls and GUIBehaviour.
    static GUISystem* Active();  // the system running a pass, or null
    int NextControlId() { return ++lastControlId_; }
    void SetHotControl(int id) { hotControl_ = id; }
    void Draw(const Rect& position, const std::string& text, bool pressed);
    void Register(GUIBehaviour* behaviour);
    void Unregister(GUIBehaviour* behaviour);

private:
    friend class Event;
    static Event* current_;
    static GUISystem* active_;

    std::vector<Ref<GUIBehaviour>> handlers_;
    std::vector<DrawnControl> drawn_;
    int hotControl_ = 0;
    int lastControlId_ = 0;
    Vector2 lastMouse_;
    bool mouseKnown_ = false;
};

}  // namespace engine
