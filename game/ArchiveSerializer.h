#pragma once
#include <string>

#include "game/Archive.h"

// The archive file format: a short tag and a version, then the Archive graph in cereal's binary
// form. Records of saveable objects travel as JSON text inside it.
//
// Reading accepts only the archive's own fixed set of types, refuses any length larger than what
// is left of the input before allocating for it, and refuses trailing bytes, so a truncated,
// damaged or foreign file is reported instead of read.
class ArchiveSerializer {
public:
    static constexpr size_t MaxFileSize = 16u << 20;
    static constexpr int MaxJsonDepth = 64;

    static std::string Write(const Archive& archive);
    // False with `error` saying what is wrong; `out` is then unspecified.
    static bool Read(const std::string& bytes, Archive& out, std::string& error);
    // Parses one saveable record's JSON text: false for malformed text or nesting deeper than
    // MaxJsonDepth.
    static bool ParseRecord(const std::string& text, nlohmann::json& out, std::string& error);
};
