// Baked navigation mesh files: any bytes either load as a mesh that answers queries or are refused
// with a reason. The tile checksum is put right before reading, so that mutations reach the checks
// of the tile itself instead of stopping at the checksum.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace {

// The layout of a baked file: magic (8), version (4), source hash (8), settings size (4) and text,
// tile size (4), tile checksum (8), tile.
void FixChecksum(std::string& bytes) {
    size_t at = 8 + 4 + 8;
    uint32_t settings = 0, tile = 0;
    if (bytes.size() < at + 4) return;
    std::memcpy(&settings, bytes.data() + at, 4);
    at += 4;
    if (bytes.size() - at < settings) return;
    at += settings;
    if (bytes.size() - at < 4 + 8) return;
    std::memcpy(&tile, bytes.data() + at, 4);
    at += 4;
    size_t sumAt = at;
    at += 8;
    if (bytes.size() - at != tile) return;
    uint64_t sum = engine::NavMesh::Checksum(bytes.substr(at));
    std::memcpy(bytes.data() + sumAt, &sum, 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    FixChecksum(bytes);
    std::string error;
    auto mesh = engine::NavMesh::FromBytes(bytes, error);
    if (!mesh) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    std::vector<engine::Vector3> corners;
    const engine::Vector3 points[] = {{0, 0, 0}, {5, 0, 5}, {-5, 0, 3}, {20, 1, -20}, {0.5f, 0.2f, -8}};
    for (const auto& a : points)
        for (const auto& b : points) mesh->FindPath(a, b, corners, error);
    engine::Vector3 on;
    for (const auto& p : points) mesh->ClosestPoint(p, 3, on);
    mesh->ToBytes();
    return 0;
}
