#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

// Draws its object with an ordered list of materials (one a sub-mesh). Headless it draws nothing;
// the list is what the game reads.
class Renderer : public Behaviour {
public:
    std::vector<Material> materials;

    // The first material, or null without any.
    const Material* material() const { return materials.empty() ? nullptr : &materials.front(); }
    // The material at index, or null out of range.
    const Material* GetMaterial(int index) const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
