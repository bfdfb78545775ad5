#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Scene;
struct NavMeshSettings;

// World-space triangles a navigation mesh is built from.
struct NavGeometry {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle

    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    bool empty() const { return triangles.empty(); }
    Bounds bounds() const;

    // A box of full `size` around `center`, both in the space of `localToWorld`.
    void AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size);
    // One triangle in world space.
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    // The triangles of one collider in world space; false for a shape it does not know.
    bool AddCollider(const Collider& collider);

    // The static walkable colliders of `scene`: enabled, non-trigger colliders on active objects
    // whose layer the settings include and that no rigid body moves (kinematic bodies count); a
    // character (an object with a character motor) and everything below it are left out.
    static NavGeometry FromScene(const Scene& scene, const NavMeshSettings& settings);

    // FNV-1a over the vertices, triangles and the settings' canonical text: a baked mesh whose
    // stored hash differs was built from other geometry or settings.
    uint64_t Hash(const NavMeshSettings& settings) const;
};

}  // namespace engine
