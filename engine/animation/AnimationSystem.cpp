/*
 * Keeps the lists of enabled animators and clip players and ticks them once a frame, all animators
 * before the clip players. The lists hold plain pointers, so a component has to leave through
 * Remove before it goes away.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

void AnimationSystem::Animate() {
    const TimeState& time = world_.time();
    // Snapshots: event receivers may enable, disable or destroy animators while we walk.
    std::vector<Ref<Animator>> animators(animators_.begin(), animators_.end());
    for (Ref<Animator>& ref : animators) {
        Animator* a = ref.get();
        // The reference is empty once its animator is destroyed, and one disabled by an earlier
        // receiver in this walk is passed over.
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Tick(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime
                                                                    : time.deltaTime);
    }
    // Taken after the animators have run, so a clip player enabled by one of their events is
    // already ticked in this frame.
    std::vector<Ref<Animation>> animations(animations_.begin(), animations_.end());
    for (Ref<Animation>& ref : animations) {
        Animation* a = ref.get();
        if (a && a->isActiveAndEnabled()) a->Tick(time.deltaTime);
    }
}

void AnimationSystem::Shutdown() {
    animators_.clear();
    animations_.clear();
}

void AnimationSystem::Add(Animator* animator) {
    // A second entry would tick the same animator twice a frame.
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
        animators_.push_back(animator);
}
void AnimationSystem::Remove(Animator* animator) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), animator), animators_.end());
}
void AnimationSystem::Add(Animation* animation) {
    if (std::find(animations_.begin(), animations_.end(), animation) == animations_.end())
        animations_.push_back(animation);
}
void AnimationSystem::Remove(Animation* animation) {
    animations_.erase(std::remove(animations_.begin(), animations_.end(), animation), animations_.end());
}

}  // namespace engine
