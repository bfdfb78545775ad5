#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ProcessState.h"

namespace engine {

// Whole-file helpers for saves and settings. Writes go to a temporary file that is renamed over the
// target, so a crash mid-write never leaves a half-written file behind.
class FileUtil {
public:
    static bool ReadAll(const std::string& path, std::string& out, std::string* error = nullptr);
    // The data goes to a temporary file in the same folder, is flushed to the disk and is then
    // renamed over `path`; at any point of a crash `path` holds either the old or the new content.
    static bool WriteAllAtomic(const std::string& path, const std::string& data,
                               std::string* error = nullptr);
    // Fault injection for tests: when set, called before each write call with the bytes written so
    // far and the size of that call; it returns how many of them to write before the process
    // "dies" (the write stops where a crash would leave it, temporary file and all).
    static inline std::function<size_t(size_t written, size_t size)> crashBeforeWrite;
    static inline const bool crashReset_ =
        ProcessState::OnReset("FileUtil.crashBeforeWrite", [] { crashBeforeWrite = nullptr; });
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    // True when the file is gone afterwards (also when it never existed).
    static bool Delete(const std::string& path);
    static bool CreateDirectories(const std::string& path);
    // Regular files directly in `dir` whose names end with `extension` (e.g. ".save"; empty for all),
    // as full paths sorted by name. A missing folder gives an empty list.
    static std::vector<std::string> ListFiles(const std::string& dir, const std::string& extension);
    static std::string Join(const std::string& a, const std::string& b);
    // Same file, after resolving "." / ".." and links where possible.
    static bool SamePath(const std::string& a, const std::string& b);
};

}  // namespace engine
