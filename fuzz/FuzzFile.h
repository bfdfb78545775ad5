#pragma once
// Helpers for fuzz targets whose reader takes a file: the input is written to a file in a folder of
// this process's own (under TMPDIR, which scripts/fuzz.sh points into the build folder), replaced on
// every run.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("grimhold-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return folder;
}

// Writes `size` bytes to `relative` under the scratch folder; returns the file's path.
inline std::string WriteScratch(const std::string& relative, const uint8_t* data, size_t size) {
    const std::filesystem::path path = ScratchFolder() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path.string();
}

}  // namespace fuzz
