#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/KeyCode.h"

namespace engine {

// One source of a named axis. Several entries may share a name (keyboard and gamepad); the axis then
// reads whichever entry is pushed furthest from zero.
struct InputAxis {
    enum class Kind { Keys, Mouse, Joystick };
    enum class MouseAxis { X, Y, ScrollWheel };

    std::string name;
    Kind kind = Kind::Keys;
    std::vector<KeyCode> negative;  // Keys: any held pushes towards -1
    std::vector<KeyCode> positive;  // Keys: any held pushes towards +1
    MouseAxis mouseAxis = MouseAxis::X;
    int joystickAxis = 0;
    // Keys: units a second towards the pressed direction; Mouse and Joystick: a multiplier.
    float sensitivity = 3;
    // Keys: units a second back to zero when nothing is pressed.
    float gravity = 3;
    // Values closer to zero than this read as zero.
    float deadZone = 0.001f;
    // Keys: pressing the opposite direction jumps to zero first instead of sliding through it.
    bool snap = false;
    bool invert = false;
};

// A named button: held while any of its keys is held.
struct InputButton {
    std::string name;
    std::vector<KeyCode> keys;
};

// The "input" section of content/project.json:
//
//   "input": {
//     "axes": [
//       {"name": "Horizontal", "negative": ["A", "LeftArrow"], "positive": ["D", "RightArrow"],
//        "sensitivity": 3, "gravity": 3, "deadZone": 0.001, "snap": true, "invert": false},
//       {"name": "Mouse X", "mouse": "X", "sensitivity": 0.1},
//       {"name": "Mouse ScrollWheel", "mouse": "ScrollWheel"},
//       {"name": "LeftStickHorizontal", "joystickAxis": 0, "deadZone": 0.19}
//     ],
//     "buttons": [
//       {"name": "Jump", "keys": ["Space", "joystick button 0"]}
//     ],
//     "virtualButtons": ["Interact", "Sprint"]
//   }
//
// An axis entry is a key axis ("negative"/"positive": a key name or a list of them), a mouse axis
// ("mouse": "X", "Y" or "ScrollWheel") or a gamepad axis ("joystickAxis": index). Key names are those
// of ParseKeyCode. Defaults: sensitivity 3 for key axes and 1 otherwise, gravity 3, deadZone 0.001,
// snap and invert false. "virtualButtons" names the buttons that on-screen controls press besides
// the named buttons (which they may press too).
class InputSettings {
public:
    std::vector<InputAxis> axes;
    std::vector<InputButton> buttons;
    std::vector<std::string> virtualButtons;

    // Reads the section into `out`. Every fault (unknown key name or field, wrong type, entry without
    // a name) adds an error naming its place ("input.axes[2].positive: unknown key \"Foo\""); a bad
    // key or field is left out and an entry without a name is skipped, the rest still loads. Returns
    // whether there was no error.
    static bool FromJson(const nlohmann::json& section, InputSettings& out, std::vector<std::string>& errors);

    bool HasAxis(const std::string& name) const;
    bool HasButton(const std::string& name) const;
    bool HasVirtualButton(const std::string& name) const;
};

}  // namespace engine
