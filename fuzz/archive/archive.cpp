// The archive reader over arbitrary bytes: it refuses or reads, never crashes, and what it reads
// writes back to the same bytes. The bytes are read as they come (a mutation almost always breaks the
// checksum) and again with their checksum made to fit, so that the reader behind it is reached.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "game/ArchiveSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Nothing is kept of the log: a long run must not grow with it.
    engine::Log::SetStdoutEnabled(false);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    Archive archive;
    std::string error;
    if (!ArchiveSerializer::Read(bytes, archive, error)) {
        ArchiveSerializer::Seal(bytes);
        if (!ArchiveSerializer::Read(bytes, archive, error)) return 0;
    }
    // Records are stored as text, so a record read back may print differently (number forms): the
    // second write is the fixed point.
    std::string once = ArchiveSerializer::Write(archive);
    Archive again;
    if (!ArchiveSerializer::Read(once, again, error)) std::abort();
    if (ArchiveSerializer::Write(again) != once) std::abort();
    return 0;
}
