// Input scripts: parsing any text either gives events or errors naming lines, and replaying the
// events that parse never misbehaves.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/DeviceState.h"
#include "engine/input/InputSettings.h"
#include "engine/input/ScriptedInputSource.h"

namespace {

// The settings are parsed on the first call and kept for the whole process, so later inputs don't
// pay for them again.
const engine::InputSettings& Settings() {
    static const engine::InputSettings settings = [] {
        engine::InputSettings s;
        std::vector<std::string> errors;
        engine::InputSettings::FromJson(nlohmann::json::parse(R"({
            "axes": [{"name": "Vertical", "negative": "S", "positive": "W"},
                     {"name": "Mouse X", "mouse": "X", "sensitivity": 0.1},
                     {"name": "LT", "joystickAxis": 8, "sensitivity": 2}],
            "buttons": [{"name": "Jump", "keys": "Space"}, {"name": "RollAndSprint", "keys": "LeftShift"}],
            "virtualButtons": ["Interact"]})"),
                                        s, errors);
        return s;
    }();
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::ScriptError> errors;
    auto source = engine::ScriptedInputSource::Parse(text, errors);
    for (const engine::ScriptError& e : errors) (void)e.ToString();
    // No source means that nothing can be replayed; the errors were already turned into text
    // above.
    if (!source) return 0;
    source->CheckNames(Settings(), errors);
    // The answer hangs on the path's length alone, so both outcomes occur and an input gives the
    // same result on every run: "ab" exists, "abc" does not.
    source->clickTargetExists = [](const std::string& path) { return path.size() % 2 == 0; };
    source->hostMessage = [](const engine::ScriptEvent& e) {
        (void)(e.name.size() + e.method.size() + e.arg.size());
    };
    engine::DeviceState state;
    // Time runs 0, 1, 3, 7 and so on up to 524287, so a script that never finishes still ends
    // after 20 polls.
    for (double t = 0; !source->finished() && t < 1e6; t = t * 2 + 1) {
        source->Poll(t, state);
        // Events of one poll must not be seen again by the next.
        state.ClearFrameEvents();
    }
    return 0;
}
