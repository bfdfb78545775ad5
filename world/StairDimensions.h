#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

// Measures a stair's mesh once it is first active: its height and width from the bounds of the
// object's own mesh copy.
class StairDimensions : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> stairRenderer;
    std::shared_ptr<engine::Mesh> mesh;
    float height = 0;
    float width = 0;

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};
