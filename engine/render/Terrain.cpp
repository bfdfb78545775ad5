#include "engine/render/Terrain.h"

#include "engine/core/Transform.h"

namespace engine {

Vector3 Terrain::GetPosition() const {
    return transform() ? transform()->position() : Vector3();
}

void Terrain::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v("terrainData", terrainData);
}

}  // namespace engine
