/*
 * Holds an indexed triangle list and turns it into a Bullet shape on demand. Setting or loading
 * the data only marks the shape dirty, and CreateShape does the work later.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

MeshCollider::MeshCollider() = default;
// Defined here because the header only forward-declares btTriangleMesh, which unique_ptr must see
// whole to delete.
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    MarkShapeDirty();
}

void MeshCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("vertices", vertices_);
    v("triangles", triangles_);
    if (v.Loading()) MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    auto mesh = std::make_unique<btTriangleMesh>();
    int n = static_cast<int>(vertices_.size());
    int skipped = 0;
    // Leftover indices are never read: with 7, the loop takes 0 to 2 and 3 to 5, and ignores the
    // last.
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            ++skipped;
            continue;
        }
        mesh->addTriangle(ToBt(vertices_[a]), ToBt(vertices_[b]), ToBt(vertices_[c]));
    }
    if (skipped > 0)
        Log::Error("MeshCollider '{0}': {1} triangles with bad vertex indices skipped", name(), skipped);
    if (triangles_.size() % 3 != 0)
        Log::Error("MeshCollider '{0}': index count is not a multiple of 3", name());
    std::unique_ptr<btCollisionShape> shape;
    if (mesh->getNumTriangles() == 0) {
        // An empty mesh still needs a shape; a tiny sphere nothing will reasonably touch.
        shape = std::make_unique<btEmptyShape>();
    } else {
        // The shape keeps a plain pointer to the mesh, so mesh_ has to own it for as long as the
        // shape lives.
        auto tri = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
        tri->setLocalScaling(ToBt(scale));
        shape = std::move(tri);
    }
    oldMesh_ = std::move(mesh_);
    mesh_ = std::move(mesh);
    return shape;
}

}  // namespace engine
