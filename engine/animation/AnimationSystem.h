#pragma once
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class Animation;
class Animator;
class World;

// Advances every enabled animator and legacy clip player once a frame, in the order they were
// enabled, with the frame's scaled time (unscaled for animators that ask for it).
class AnimationSystem final : public WorldSystem {
public:
    explicit AnimationSystem(World& world) : world_(world) {}
    int Order() const override { return 0; }
    void Animate() override;
    void Shutdown() override;

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(Animation* animation);
    void Remove(Animation* animation);
    const std::vector<Animator*>& animators() const { return animators_; }
    const std::vector<Animation*>& animations() const { return animations_; }

private:
    World& world_;
    std::vector<Animator*> animators_;
    std::vector<Animation*> animations_;
};

}  // namespace engine
