/*
 * Holds the motor's tuning numbers with their defaults and hands them to a FieldVisitor by name,
 * most with a range check and the message for a value that fails it. The checks compare single
 * values, except that the height is measured against the current radius.
 */
#pragma once
#include "engine/core/FieldVisitor.h"
#include "engine/math/WorldLimits.h"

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
    // A bit mask: layer n counts when bit n is set, so -1, with every bit set, accepts all layers.
    int StableGroundLayers = -1;
    int CollidableLayers = -1;
    int MaxMovementIterations = 5;
    int MaxDecollisionIterations = 1;

    void Fields(FieldVisitor& v) {
        v(
            "CapsuleRadius", CapsuleRadius, [](float r) { return WorldLimits::Size(r); },
            "expected a radius above zero and within the world's range (1e6 m)");
        // Reads CapsuleRadius as it stands when the check runs, so the radius has to be visited
        // first. With radius 0.5 the smallest height accepted is 1.0, where the capsule is a
        // sphere.
        v(
            "CapsuleHeight", CapsuleHeight,
            [this](float h) { return h >= 2 * CapsuleRadius && WorldLimits::Within(h); },
            "expected a height of at least twice the radius and within the world's range (1e6 m)");
        v(
            "CapsuleYOffset", CapsuleYOffset, [](float y) { return WorldLimits::Within(y); },
            "expected an offset within the world's range (1e6 m)");
        v("MaxStableSlopeAngle", MaxStableSlopeAngle);
        v("StepHandling", StepHandling);
        v(
            "MaxStepHeight", MaxStepHeight, [](float h) { return WorldLimits::Within(h); },
            "expected a height within the world's range (1e6 m)");
        v(
            "GroundDetectionExtraDistance", GroundDetectionExtraDistance,
            [](float d) { return WorldLimits::Within(d); },
            "expected a distance within the world's range (1e6 m)");
        v("StableGroundLayers", StableGroundLayers);
        v("CollidableLayers", CollidableLayers);
        v("MaxMovementIterations", MaxMovementIterations);
        v("MaxDecollisionIterations", MaxDecollisionIterations);
    }
};

}  // namespace engine
