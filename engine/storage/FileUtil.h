#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ProcessState.h"

namespace engine {

// Whole-file helpers for every file the game reads or writes. Reads are bounded; writes go to a
// temporary file that is renamed over the target, so a crash mid-write never leaves a half-written
// file behind.
class FileUtil {
public:
    // The most any content file (project settings, scenes, templates, data assets, bundles,
    // navigation meshes, string tables) may hold: far above what the game ships, far below what
    // would exhaust memory.
    static constexpr size_t kContentFileLimit = 256u << 20;

    // Reads the whole of the regular file at `path`, at most `limit` bytes of it. The file is opened
    // without blocking and its kind is checked on the open handle, so a FIFO or a device (also
    // behind a link) is refused instead of waited on or read without end. False, with `out` left as
    // it was and `error` naming the file, when it cannot be opened, is not a regular file, holds
    // more than `limit` bytes, or a read fails or ends before the file's size.
    static bool ReadAll(const std::string& path, size_t limit, std::string& out, std::string& error);
    // Fault injection for tests: when set, called before each read with the file and the bytes read
    // so far; 0 reads normally, -1 makes the file end there, any other value fails the read with
    // that errno.
    static inline std::function<int(const std::string& path, size_t offset)> readFault;
    static inline const bool readFaultReset_ =
        ProcessState::OnReset("FileUtil.readFault", [] { readFault = nullptr; });
    // "16 MiB" for whole mebibytes, otherwise the count of bytes.
    static std::string SizeText(size_t bytes);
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
