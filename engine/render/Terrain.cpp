#include "engine/render/Terrain.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

Vector3 Terrain::GetPosition() const {
    return transform() ? transform()->position() : Vector3();
}

void Terrain::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v("terrainData", terrainData);
    // Reading the paint of an incomplete map would run past it; it reads as no paint, said once here.
    if (v.Loading() && terrainData && !terrainData->AlphamapsComplete())
        Log::Error(
            "Terrain on {0}: terrain data '{1}' holds {2} alpha-map weights, not one a layer for each of "
            "its {3} x {4} cells",
            name(), terrainData->path.empty() ? terrainData->name : terrainData->path,
            terrainData->alphamaps.size(), terrainData->alphamapWidth, terrainData->alphamapHeight);
}

}  // namespace engine
