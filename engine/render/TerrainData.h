#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/math/Vector3.h"

namespace engine {

// One texture layer of a terrain.
struct TerrainLayer {
    std::string name;
    std::string diffuseTexture;  // the diffuse texture's name

    void Fields(FieldVisitor& v) {
        v("name", name);
        v("diffuseTexture", diffuseTexture);
    }
};

// A flat terrain's size and surface paint: texture layers and an alpha map that gives, for each
// cell of an alphamapWidth x alphamapHeight grid over the terrain, one weight per layer.
// `alphamaps` holds them row by row (z), cell by cell (x), layer by layer.
class TerrainData : public DataAsset {
public:
    Vector3 size{1, 1, 1};  // width (x), height (y), length (z)
    int alphamapWidth = 0;
    int alphamapHeight = 0;
    std::vector<TerrainLayer> terrainLayers;
    std::vector<float> alphamaps;

    int alphamapLayers() const { return static_cast<int>(terrainLayers.size()); }
    // The weights of every layer at one cell; empty for a cell outside the map or when the map
    // does not hold a weight for every layer of every cell.
    std::vector<float> GetAlphamap(int x, int y) const;
    // Whether `alphamaps` holds exactly one weight a layer a cell.
    bool AlphamapsComplete() const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
