#pragma once
#include "engine/core/FieldVisitor.h"

namespace engine {

// The tuning values of a kinematic character motor. The motor declares them among its own fields,
// under these names, so templates and scenes set them as fields of the motor.
struct CharacterMotorSettings {
    float CapsuleRadius = 0.5f;
    float CapsuleHeight = 2.0f;
    float CapsuleYOffset = 1.0f;
    float MaxStableSlopeAngle = 60.0f;
    bool StepHandling = true;
    float MaxStepHeight = 0.5f;
    float GroundDetectionExtraDistance = 0.0f;
    int StableGroundLayers = -1;
    int CollidableLayers = -1;
    int MaxMovementIterations = 5;
    int MaxDecollisionIterations = 1;

    void Fields(FieldVisitor& v) {
        v(
            "CapsuleRadius", CapsuleRadius, [](float r) { return r > 0; }, "expected a radius above zero");
        v(
            "CapsuleHeight", CapsuleHeight, [this](float h) { return h >= 2 * CapsuleRadius; },
            "expected a height of at least twice the radius");
        v("CapsuleYOffset", CapsuleYOffset);
        v("MaxStableSlopeAngle", MaxStableSlopeAngle);
        v("StepHandling", StepHandling);
        v("MaxStepHeight", MaxStepHeight);
        v("GroundDetectionExtraDistance", GroundDetectionExtraDistance);
        v("StableGroundLayers", StableGroundLayers);
        v("CollidableLayers", CollidableLayers);
        v("MaxMovementIterations", MaxMovementIterations);
        v("MaxDecollisionIterations", MaxDecollisionIterations);
    }
};

}  // namespace engine
