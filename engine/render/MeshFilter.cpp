/*
 * Copies the shared mesh on demand and passes it to a visitor.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!own_ && sharedMesh) {
        own_ = std::make_shared<Mesh>(*sharedMesh);
        own_->name = sharedMesh->name + " Instance";
        // Both pointers now name the copy; the asset is left unchanged.
        sharedMesh = own_;
    }
    return own_;
}

void MeshFilter::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v("sharedMesh", sharedMesh);
}

}  // namespace engine
