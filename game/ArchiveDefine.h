#pragma once
#include <cstdint>
#include <string>

// The identity of a save archive.
struct ArchiveDefine {
    int32_t ArchivePoint = 0;
    // File name without folder and extension: the creation time in Unix seconds, with "_<n>" added
    // when another archive was created in the same second.
    std::string fileName;
    std::string PlayerName;
    int32_t PlayerLevel = 0;
};
