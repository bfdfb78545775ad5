#pragma once
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/TerrainData.h"

namespace engine {

// The ground of a flat terrain: a slab under the surface (at the object's height) over the
// terrain's width and length, corner at the object's position. Its bounds are the terrain's whole
// volume, from the surface up by the terrain's height, so that what stands on it is inside them.
class TerrainCollider : public Collider {
public:
    static constexpr float kThickness = 0.2f;

    const std::shared_ptr<TerrainData>& terrainData() const { return terrainData_; }
    void set_terrainData(std::shared_ptr<TerrainData> data);

    Bounds bounds() const override;
    void Fields(FieldVisitor& v) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 LocalCenter() const override;

private:
    Vector3 Size() const;
    std::shared_ptr<TerrainData> terrainData_;
};

}  // namespace engine
