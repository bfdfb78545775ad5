// A saveable object's stored value as JSON text: parsed with the archive's depth bound, handed to
// a save entity's saveables the way a restore does, and each record read back as SaveParms.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "game/ArchiveSerializer.h"
#include "player/SaveParms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Nothing is kept of the log: a long run must not grow with it.
    engine::Log::SetStdoutEnabled(false);
    std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json value;
    std::string error;
    if (!ArchiveSerializer::ParseRecord(text, value, error)) return 0;
    if (!value.is_array()) return 0;
    for (const nlohmann::json& element : value) {
        SaveParms record;
        if (!SaveParms::FromJson(element, record, error)) continue;
        // What a saveable wrote, it reads back the same.
        SaveParms back;
        if (!SaveParms::FromJson(record.ToJson(), back, error)) std::abort();
        if (back.ToJson() != record.ToJson()) std::abort();
    }
    return 0;
}
