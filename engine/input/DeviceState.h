#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

// A UI click by object path, from an input script line (0 when made in code).
struct ClickRequest {
    std::string path;
    int line = 0;
};

// What the devices (or a script) say right now, written by an InputSource and turned into the
// frame's input by InputSystem at the start of each frame. Held sets and values persist from frame
// to frame; taps, deltas and clicks are for one frame and are cleared once read.
struct DeviceState {
    std::set<KeyCode> keysHeld;    // keys, mouse buttons and gamepad buttons down now
    std::vector<KeyCode> keyTaps;  // pressed since the last frame: down this frame, up the next
    Vector2 mousePosition;
    Vector2 mouseDelta;  // movement since the last frame
    float scrollDelta = 0;
    std::map<int, float> joystickAxes;  // by index, in [-1, 1]

    // Named input set directly, past the key bindings (input scripts).
    std::map<std::string, float> axes;
    std::set<std::string> buttonsHeld;
    std::vector<std::string> buttonTaps;
    std::vector<std::string> virtualTaps;  // virtual (on-screen) button presses
    std::vector<ClickRequest> clicks;      // UI clicks by object path

    void ClearFrameEvents() {
        keyTaps.clear();
        mouseDelta = Vector2();
        scrollDelta = 0;
        buttonTaps.clear();
        virtualTaps.clear();
        clicks.clear();
    }
};

}  // namespace engine
