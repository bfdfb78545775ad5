/*
 * Parses the input section of a JSON document into axes, buttons and virtual button names, and
 * answers whether a name is defined. FromJson walks the lists and passes axis and button entries
 * to a Reader, which adds messages to the caller's error list instead of stopping, so one load can
 * report several mistakes. A message starts with the path of the value, such as
 * input.axes[2].positive[0]. Entries that could be read stay in the result even when the load
 * fails, so callers must go by the return value.
 */
#include "engine/input/InputSettings.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

namespace engine {

namespace {

using Json = nlohmann::json;

// Holds the caller's error list by reference. Its checks report a bad value and leave the output
// as it was, which for a fresh axis means the field's default.
struct Reader {
    std::vector<std::string>& errors;

    void Fail(const std::string& where, const std::string& what) { errors.push_back(where + ": " + what); }

    // Accepts a single key name or a list of them and appends to out. A bad item in a list is
    // reported under its own index and skipped, and the others are still added.
    void Keys(const Json& node, const std::string& where, std::vector<KeyCode>& out) {
        auto one = [&](const Json& item, const std::string& at) {
            if (!item.is_string()) return Fail(at, "expected a key name");
            KeyCode code;
            if (!ParseKeyCode(item.get<std::string>(), code))
                return Fail(at, "unknown key \"" + item.get<std::string>() + "\"");
            out.push_back(code);
        };
        if (node.is_array()) {
            for (size_t i = 0; i < node.size(); ++i) one(node[i], where + "[" + std::to_string(i) + "]");
        } else {
            one(node, where);
        }
    }
    void Number(const Json& node, const std::string& where, float& out) {
        // The value is tested as a float, the type it is stored in, so nothing infinite or NaN
        // gets into an axis.
        if (!node.is_number() || !std::isfinite(node.get<float>())) return Fail(where, "expected a number");
        out = node.get<float>();
    }
    void Flag(const Json& node, const std::string& where, bool& out) {
        if (!node.is_boolean()) return Fail(where, "expected true or false");
        out = node.get<bool>();
    }
    // Returns false for a missing, non-string or empty name, and both callers then drop the entry,
    // as nothing could look it up.
    bool Name(const Json& entry, const std::string& where, std::string& out) {
        auto it = entry.find("name");
        if (it == entry.end() || !it->is_string() || it->get<std::string>().empty()) {
            Fail(where, "entry without a name");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    void Axis(const Json& entry, const std::string& where, std::vector<InputAxis>& out) {
        if (!entry.is_object()) return Fail(where, "expected an object");
        InputAxis axis;
        if (!Name(entry, where, axis.name)) return;
        const bool mouse = entry.contains("mouse");
        const bool joystick = entry.contains("joystickAxis");
        // Reported here, but the fields are still read so that their mistakes show up in the same
        // load; the axis is dropped after the loop.
        if (mouse && joystick) Fail(where, "an axis is either \"mouse\" or \"joystickAxis\", not both");
        // Set before the fields are read, so a sensitivity given in the entry replaces it wherever
        // it stands among them.
        if (mouse || joystick) axis.sensitivity = 1;
        for (auto& [key, value] : entry.items()) {
            const std::string at = where + "." + key;
            if (key == "name") continue;
            if (key == "negative")
                Keys(value, at, axis.negative);
            else if (key == "positive")
                Keys(value, at, axis.positive);
            else if (key == "sensitivity")
                Number(value, at, axis.sensitivity);
            else if (key == "gravity")
                Number(value, at, axis.gravity);
            else if (key == "deadZone") {
                Number(value, at, axis.deadZone);
                // 0 and 0.5 pass, while 1 and -0.1 are reported and replaced by 0, because the
                // axis is still added and its dead zone has to stay in range.
                if (!(axis.deadZone >= 0 && axis.deadZone < 1)) {
                    Fail(at, "expected a dead zone from 0 up to (not including) 1");
                    axis.deadZone = 0;
                }
            } else if (key == "snap")
                Flag(value, at, axis.snap);
            else if (key == "invert")
                Flag(value, at, axis.invert);
            else if (key == "mouse") {
                axis.kind = InputAxis::Kind::Mouse;
                const std::string m = value.is_string() ? value.get<std::string>() : "";
                if (m == "X")
                    axis.mouseAxis = InputAxis::MouseAxis::X;
                else if (m == "Y")
                    axis.mouseAxis = InputAxis::MouseAxis::Y;
                else if (m == "ScrollWheel")
                    axis.mouseAxis = InputAxis::MouseAxis::ScrollWheel;
                else
                    Fail(at, "expected \"X\", \"Y\" or \"ScrollWheel\"");
            } else if (key == "joystickAxis") {
                // Indices 0 and 27 pass and 28 does not. A number written as 3.0 is a float to the
                // JSON library and is refused too. The kind changes only for a good index.
                if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 27)
                    Fail(at, "expected an axis index from 0 to 27");
                else {
                    axis.kind = InputAxis::Kind::Joystick;
                    axis.joystickAxis = value.get<int>();
                }
            } else {
                Fail(at, "unknown field");
            }
        }
        // An axis with a bad field still gets past this point and is added with that field's
        // default; one that names both sources is not.
        if (mouse && joystick) return;
        out.push_back(std::move(axis));
    }

    void Button(const Json& entry, const std::string& where, std::vector<InputButton>& out) {
        if (!entry.is_object()) return Fail(where, "expected an object");
        InputButton button;
        if (!Name(entry, where, button.name)) return;
        // Remembered so that the check for missing keys can tell whether this entry has already
        // been reported.
        const size_t faults = errors.size();
        for (auto& [key, value] : entry.items()) {
            const std::string at = where + "." + key;
            if (key == "name") continue;
            if (key == "keys")
                Keys(value, at, button.keys);
            else
                Fail(at, "unknown field");
        }
        // A button whose only key name is unknown already has its message and is dropped without a
        // second one; an empty list or no keys field gets the message here. With one known and one
        // unknown name the button is kept with the known key.
        if (button.keys.empty()) {
            if (errors.size() == faults) Fail(where + ".keys", "a button needs at least one key");
            return;
        }
        out.push_back(std::move(button));
    }
};

}  // namespace

bool InputSettings::FromJson(const nlohmann::json& section, InputSettings& out,
                             std::vector<std::string>& errors) {
    // The caller's list may already hold messages, so success means that this call added none, not
    // that the list is empty: two before and two after returns true.
    const size_t before = errors.size();
    Reader reader{errors};
    // Reset before the first check, so nothing from an earlier load survives, even when the
    // section is refused outright.
    out = InputSettings();
    if (!section.is_object()) {
        reader.Fail("input", "expected an object");
        return false;
    }
    for (auto& [key, value] : section.items()) {
        const std::string at = "input." + key;
        // An unknown field or one that is not a list costs only itself; the loop goes on to the
        // others.
        if (key != "axes" && key != "buttons" && key != "virtualButtons") {
            reader.Fail(at, "unknown field");
            continue;
        }
        if (!value.is_array()) {
            reader.Fail(at, "expected a list");
            continue;
        }
        for (size_t i = 0; i < value.size(); ++i) {
            const std::string where = at + "[" + std::to_string(i) + "]";
            if (key == "axes") {
                reader.Axis(value[i], where, out.axes);
            } else if (key == "buttons") {
                reader.Button(value[i], where, out.buttons);
            } else if (!value[i].is_string() || value[i].get<std::string>().empty()) {
                reader.Fail(where, "expected a button name");
            } else {
                out.virtualButtons.push_back(value[i].get<std::string>());
            }
        }
    }
    return errors.size() == before;
}

// The parser accepts several axes with the same name, and one match is enough here. Names are
// compared exactly, including case.
bool InputSettings::HasAxis(const std::string& name) const {
    for (const auto& a : axes)
        if (a.name == name) return true;
    return false;
}

bool InputSettings::HasButton(const std::string& name) const {
    for (const auto& b : buttons)
        if (b.name == name) return true;
    return false;
}

// Looks only at the virtual names, so a button defined with keys is not found here, nor a virtual
// one by HasButton.
bool InputSettings::HasVirtualButton(const std::string& name) const {
    return std::find(virtualButtons.begin(), virtualButtons.end(), name) != virtualButtons.end();
}

}  // namespace engine
