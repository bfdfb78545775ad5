#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "player/CameraHandler.h"

// A light that sits on the camera rig and turns after the camera with smoothing.
class FlashLight : public engine::Behaviour {
public:
    engine::Ref<CameraHandler> _CameraHandler;
    float RotationSharpness = 10;

    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;
};
