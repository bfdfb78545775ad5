// Input scripts: parsing any text either gives events or errors naming lines, and replaying the
// events that parse never misbehaves.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/DeviceState.h"
#include "engine/input/ScriptedInputSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::ScriptError> errors;
    auto source = engine::ScriptedInputSource::Parse(text, errors);
    for (const engine::ScriptError& e : errors) (void)e.ToString();
    if (!source) return 0;
    engine::DeviceState state;
    for (double t = 0; !source->finished() && t < 1e6; t = t * 2 + 1) {
        source->Poll(t, state);
        state.ClearFrameEvents();
    }
    return 0;
}
