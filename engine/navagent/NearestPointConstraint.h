#pragma once

namespace engine {

// Limits a nearest-point search on the navigation mesh: a point farther than `maxDistance`
// (horizontally) from the mesh has no nearest point. The mesh has no areas or tags to filter by.
struct NearestPointConstraint {
    float maxDistance = 10.0f;
};

}  // namespace engine
