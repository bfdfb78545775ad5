#pragma once
#include <string>

#include "game/Archive.h"
#include "player/SaveParms.h"

// The archive file format: a short tag and a version, then the Archive graph in cereal's binary
// form, then the CRC-32 (zlib's) of all bytes before it. Records of saveable objects travel as JSON
// text inside it.
//
// Reading checks the checksum first, so that a damaged byte is refused rather than read as other
// data; then it accepts only the archive's own fixed set of types, refuses any length larger than
// what is left of the input before allocating for it, and refuses trailing bytes, so a truncated,
// damaged or foreign file is reported instead of read. Archives of the first version, written
// before the checksum, are still read (and get one when they are saved again).
class ArchiveSerializer {
public:
    static constexpr size_t MaxFileSize = 16u << 20;
    static constexpr int MaxJsonDepth = SaveParms::MaxDepth;
    static constexpr size_t ChecksumSize = 4;

    static std::string Write(const Archive& archive);
    // False with `error` saying what is wrong; `out` is then unspecified. `unchecked`, when given,
    // tells whether the archive was of the first version, which carries no checksum.
    static bool Read(const std::string& bytes, Archive& out, std::string& error, bool* unchecked = nullptr);
    // Recomputes the checksum of archive bytes changed in place (tools and tests that forge archives).
    static void Seal(std::string& bytes);
    // Parses one saveable record's JSON text: false for malformed text or nesting deeper than
    // MaxJsonDepth.
    static bool ParseRecord(const std::string& text, nlohmann::json& out, std::string& error);
};
