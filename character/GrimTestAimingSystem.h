#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/AimSolver.h"
#include "engine/ik/LookAtSolver.h"

// Drives the aim and look-at solvers by hand after all per-frame work, so that they aim from the
// pose of this frame's animation.
class GrimTestAimingSystem : public engine::Behaviour {
public:
    bool aimSwitch = false;
    engine::Ref<engine::AimSolver> aim;
    engine::Ref<engine::LookAtSolver> lookAt;
    engine::Ref<engine::Animator> animator;
    float crossfadeTime = 0.2f;
    float minAimDistance = 0.5f;

    // Moves the aim target and the aim IK position to pos.
    void SetAimTarget(const engine::Vector3& pos);
    // Keeps the aim IK position at least minAimDistance from the aim chain's first bone.
    void LimitAimTarget();
    // Moves the animator float `state` towards target by frame time / crossfadeTime, never past it.
    void DirectCrossFade(const std::string& state, float target);

    void Start() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;
};
