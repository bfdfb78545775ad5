#pragma once

// What the animator handler's events need of the movement controller on the same object: rotation
// sharpness and the full-root-motion state. The movement controller implements it; the handler
// finds it among its object's components.
class AnimationMotionLink {
public:
    virtual ~AnimationMotionLink() = default;
    virtual void SetRotationSharpness(float sharpness) = 0;
    // Back to the sharpness the controller started with.
    virtual void ReSetRotationSharpness() = 0;
    // Into the state where the animation's root motion drives the body, and back to the default state.
    virtual void EnterFullRootMotion() = 0;
    virtual void LeaveFullRootMotion() = 0;
};
