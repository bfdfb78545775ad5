#pragma once

namespace engine {

class Scene;

// A facility stepped by the frame loop (tasks, physics, motors, tweens, animation, input). Systems
// run in ascending Order() within each phase.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual int Order() const { return 0; }
    // Frame start, before any physics step: device state becomes this frame's input.
    virtual void PreFrame() {}
    // After FixedUpdate, once per physics step.
    virtual void FixedStep() {}
    // After Update.
    virtual void AfterUpdate() {}
    // After AfterUpdate: animators.
    virtual void Animate() {}
    // After LateUpdate.
    virtual void EndOfFrame() {}
    // The world is going away; release anything that refers to scene objects before they go.
    virtual void Shutdown() {}
};

}  // namespace engine
