#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshSettings.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

struct NavGeometry;

// Outcome of one path query on a mesh.
enum class NavQueryStatus {
    Found,         // the corners lead from start to end
    StartOffMesh,  // no polygon near the start
    EndOffMesh,    // no polygon near the end
    Unreachable,   // both on the mesh, but not connected
    Failed,        // the query itself failed (out of nodes, a broken mesh)
};
const char* ToString(NavQueryStatus status);

// A navigation mesh: polygons built by Recast from world geometry, queried through Detour.
// Baked files hold the source hash beside the Detour tile, so a loader can tell whether the file
// still matches the scene it was baked from.
class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds from `geometry`; null with `error` set when nothing walkable came out or Recast or
    // Detour failed. `sourceHash` is stored with the mesh (see NavGeometry::Hash).
    static std::shared_ptr<NavMesh> Build(const NavGeometry& geometry, const NavMeshSettings& settings,
                                          uint64_t sourceHash, std::string& error);
    // Reads a baked file; null with `error` set for a missing, truncated or corrupt file.
    static std::shared_ptr<NavMesh> Load(const std::string& file, std::string& error);
    // The same from the bytes of such a file.
    static std::shared_ptr<NavMesh> FromBytes(const std::string& bytes, std::string& error);
    std::string ToBytes() const;
    // The checksum a baked file keeps of its Detour tile (FNV-1a, 64 bits).
    static uint64_t Checksum(const std::string& tile);
    // Writes the baked file (through a temporary renamed over the old one).
    bool Save(const std::string& file, std::string& error) const;

    uint64_t sourceHash() const { return sourceHash_; }
    const NavMeshSettings& settings() const { return settings_; }
    int polygonCount() const;

    // The corners of the shortest path from `start` to `end` (both projected onto the mesh; the
    // first corner is the start, the last the end), or an error status with the reason in `error`.
    NavQueryStatus FindPath(const Vector3& start, const Vector3& end, std::vector<Vector3>& corners,
                            std::string& error) const;
    // The point of the mesh nearest to `point` within `maxDistance` horizontally (and the agent's
    // height vertically); false when there is none.
    bool ClosestPoint(const Vector3& point, float maxDistance, Vector3& result) const;

    // How far from a request's end point the mesh is searched before it counts as off the mesh.
    Vector3 QueryExtents() const;

    // The Detour objects, for code that measures or extends raw queries.
    const dtNavMesh* detourMesh() const { return mesh_; }
    dtNavMeshQuery* detourQuery() const { return query_; }
    const dtQueryFilter* detourFilter() const { return filter_.get(); }

    static constexpr int kMaxPathPolygons = 2048;
    static constexpr int kMaxCorners = 256;
    // Positions beyond this many metres from the origin are off every mesh.
    static constexpr float kMaxCoordinate = 1e6f;

private:
    NavMesh();
    bool Init(unsigned char* data, int size, std::string& error);  // takes ownership of data

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    NavMeshSettings settings_;
    uint64_t sourceHash_ = 0;
    std::string tileData_;  // the Detour tile as built, for saving
};

}  // namespace engine
