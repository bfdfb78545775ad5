#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// gzip (RFC 1952) streams on zlib. Progress is reported after every block of up to 4096 bytes
// handed from the reading side to the writing side, with the input file's length and the bytes
// passed so far (input bytes when compressing, decompressed bytes when decompressing), and once
// more at the end with the input length twice.
class Gzip {
public:
    static constexpr size_t kBlockSize = 4096;
    // The largest input file the file operations read (they hold it in memory whole).
    static constexpr size_t kMaxFileBytes = 256u << 20;
    using Progress = std::function<void(int64_t fileSize, int64_t processSize)>;

    // False with `error` set on a missing input, an unwritable output, the same path for both, or
    // corrupt compressed data. The output is replaced only when the whole stream succeeded.
    static bool CompressFile(const std::string& inPath, const std::string& outPath,
                             const Progress& progress = {}, std::string* error = nullptr);
    static bool DecompressFile(const std::string& inPath, const std::string& outPath,
                               const Progress& progress = {}, std::string* error = nullptr);

    static bool Compress(const std::string& data, std::string& out, const Progress& progress = {},
                         std::string* error = nullptr);
    static bool Decompress(const std::string& data, std::string& out, const Progress& progress = {},
                           std::string* error = nullptr);
};

}  // namespace engine
