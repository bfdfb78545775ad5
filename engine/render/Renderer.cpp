/*
 * Looks up materials by index and passes the list to a visitor.
 */
#include "engine/render/Renderer.h"

namespace engine {

const Material* Renderer::GetMaterial(int index) const {
    if (index < 0 || index >= static_cast<int>(materials.size())) return nullptr;
    // The pointer leads into the vector, so resizing the list can invalidate it.
    return &materials[static_cast<size_t>(index)];
}

void Renderer::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v("materials", materials);
}

}  // namespace engine
