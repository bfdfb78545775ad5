#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A debug key: F1 reloads the first scene of the build order, in every build.
class BuildManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> WebGLCanvas;
    engine::Ref<engine::GameObject> WarningPanel;

    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};
