#include "engine/render/TerrainData.h"

namespace engine {

bool TerrainData::AlphamapsComplete() const {
    if (alphamapWidth < 0 || alphamapHeight < 0) return false;
    size_t cells = static_cast<size_t>(alphamapWidth) * static_cast<size_t>(alphamapHeight);
    return alphamaps.size() == cells * terrainLayers.size();
}

std::vector<float> TerrainData::GetAlphamap(int x, int y) const {
    if (x < 0 || y < 0 || x >= alphamapWidth || y >= alphamapHeight || !AlphamapsComplete()) return {};
    size_t layers = terrainLayers.size();
    size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(alphamapWidth) + static_cast<size_t>(x)) * layers;
    return std::vector<float>(alphamaps.begin() + static_cast<std::ptrdiff_t>(at),
                              alphamaps.begin() + static_cast<std::ptrdiff_t>(at + layers));
}

void TerrainData::Fields(FieldVisitor& v) {
    v("size", size);
    v("alphamapWidth", alphamapWidth);
    v("alphamapHeight", alphamapHeight);
    v("terrainLayers", terrainLayers);
    v("alphamaps", alphamaps);
}

}  // namespace engine
