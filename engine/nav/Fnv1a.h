#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// 64-bit FNV-1a over any bytes, fed in pieces: cheap, stable across runs and machines, and enough
// to tell one baked source from another (not a defence against forgery).
struct Fnv1a {
    uint64_t value = 1469598103934665603ull;
    void Mix(const void* data, size_t size) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value ^= p[i];
            value *= 1099511628211ull;
        }
    }
};

}  // namespace engine
