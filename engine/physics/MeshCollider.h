#pragma once
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleMesh;

namespace engine {

// A static triangle mesh in the object's local space: `triangles` holds three vertex indices per
// triangle. Triangles with an index out of range are skipped with an error.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

    void Fields(FieldVisitor& v) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    // The previous mesh lives until the shape that used it is replaced.
    mutable std::unique_ptr<btTriangleMesh> mesh_, oldMesh_;
};

}  // namespace engine
