/*
 * Checks that the alpha map's length fits its declared grid and layers, and cuts single cells out
 * of it. GetAlphamap computes an offset only after that check has passed.
 */
#include "engine/render/TerrainData.h"

namespace engine {

bool TerrainData::AlphamapsComplete() const {
    if (alphamapWidth < 0 || alphamapHeight < 0) return false;
    // Divisions rather than products, which a huge declared map could wrap round to the real size.
    size_t layers = terrainLayers.size();
    // Without layers or cells only an empty map is complete; returning here also keeps zero out of
    // the divisors below.
    if (layers == 0 || alphamapWidth == 0 || alphamapHeight == 0) return alphamaps.empty();
    size_t w = static_cast<size_t>(alphamapWidth), h = static_cast<size_t>(alphamapHeight);
    if (alphamaps.size() % layers != 0) return false;
    size_t cells = alphamaps.size() / layers;
    // For example, 24 weights in 3 layers make 8 cells, which fit a 4 x 2 map.
    return cells % w == 0 && cells / w == h;
}

std::vector<float> TerrainData::GetAlphamap(int x, int y) const {
    if (x < 0 || y < 0 || x >= alphamapWidth || y >= alphamapHeight || !AlphamapsComplete()) return {};
    size_t layers = terrainLayers.size();
    // Cell (1, 2) of a map 4 wide with 3 layers starts at (2 * 4 + 1) * 3 = 27.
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
