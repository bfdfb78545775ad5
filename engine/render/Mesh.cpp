/*
 * Passes the centre and size that define the mesh's bounds to a visitor.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Fields(FieldVisitor& v) {
    v("center", center);
    v("size", size);
}

}  // namespace engine
