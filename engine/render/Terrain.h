#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/TerrainData.h"

namespace engine {

// A terrain drawn from its data, with its corner at the object's position.
class Terrain : public Behaviour {
public:
    std::shared_ptr<TerrainData> terrainData;

    Vector3 GetPosition() const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
