#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Krv::Compress::Info {

// Called with the input file's length and the bytes passed so far.
using ProgressDelegate = std::function<void(int64_t fileSize, int64_t processSize)>;

// The arguments of one threaded compress or decompress job.
struct FileChangeInfo {
    std::string inpath;
    std::string outpath;
    ProgressDelegate progressDelegate;
};

}  // namespace Krv::Compress::Info
