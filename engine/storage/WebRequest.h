#pragma once
#include <string>

#include "engine/task/Task.h"

namespace engine {

struct WebResponse {
    bool ok = false;
    std::string error;  // set when !ok
    std::string data;   // the file's bytes
};

// File-only web layer: "file://" addresses and plain local paths are read from disk; remote
// addresses fail with a clear error, as the game runs without a network.
class WebRequest {
public:
    // The most a fetched file may hold.
    static constexpr size_t kMaxResponseBytes = 16u << 20;
    // Completes on the next frame.
    static Task<WebResponse> Get(std::string url);
    static WebResponse GetNow(const std::string& url);
};

}  // namespace engine
