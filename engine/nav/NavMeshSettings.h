#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/JsonFwd.h"

namespace engine {

// How a scene's navigation mesh is built: the agent it is built for and the voxel grid.
// Read from the "nav" section of content/project.json, whose "scenes" object may override any
// field per scene:
//   "nav": {"agentRadius": 0.4, "agentHeight": 2, "agentClimb": 0.4, "agentSlope": 45,
//           "excludedLayers": ["Character"], "scenes": {"Ossery": {"agentRadius": 0.5}}}
struct NavMeshSettings {
    float agentRadius = 0.5f;  // metres kept clear of walls
    float agentHeight = 2.0f;  // headroom needed
    float agentClimb = 0.4f;   // highest step walked up
    float agentSlope = 45.0f;  // steepest walkable slope, degrees
    float cellSize = 0.2f;     // horizontal voxel size
    float cellHeight = 0.1f;   // vertical voxel size
    // Colliders on these layers (by project layer name) are not part of the walkable geometry:
    // moving characters must not carve holes in the mesh.
    std::vector<std::string> excludedLayers;

    void Fields(FieldVisitor& v);

    // Settings for `scene`: defaults, then the "nav" section's own fields, then its entry in
    // "scenes". Each fault is appended to `errors` (naming the field) and that field keeps its value.
    static NavMeshSettings FromProject(const Json& navSection, const std::string& scene,
                                       std::vector<std::string>& errors);
    // Appends an error (naming `where` and the field) for each value outside its range.
    void CheckRanges(const std::string& where, std::vector<std::string>& errors) const;
    // Layer bit mask of the layers whose colliders count (excludedLayers removed from all 32).
    unsigned int IncludedLayerMask() const;
    // A stable text of every value, part of the baked mesh's source hash.
    std::string Canonical() const;
};

}  // namespace engine
