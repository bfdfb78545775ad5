/*
 * Layers clip swaps over a base controller and takes everything else from it. The graph comes from
 * the base, clip lookups try the swaps here before asking the base, and the version adds the
 * base's count to its own. Each setter that changes something ends in Touch, which is how
 * animators learn that their clips are stale.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(
    std::shared_ptr<RuntimeAnimatorController> controller) {
    set_runtimeAnimatorController(std::move(controller));
}

void AnimatorOverrideController::set_runtimeAnimatorController(
    std::shared_ptr<RuntimeAnimatorController> controller) {
    // graph, ResolveClip and version each call on into base_, so a controller set as its own base
    // would recurse without end.
    if (controller.get() == this) {
        Log::Error("AnimatorOverrideController '{0}': cannot override itself", name);
        return;
    }
    base_ = std::move(controller);
    // Only an empty name is filled in, so a later change of base keeps the name given here.
    if (base_ && name.empty()) name = base_->name + " (Override)";
    Touch();
}

void AnimatorOverrideController::SetClip(const std::string& originalClipName,
                                         std::shared_ptr<AnimationClip> clip) {
    if (!clip) {
        overrides_.erase(originalClipName);
    } else {
        // With no base there is no graph to search, so the warning is logged then too; the swap is
        // stored either way.
        bool used = false;
        if (const AnimatorController* g = graph())
            for (const auto& c : g->clips) used = used || c->name == originalClipName;
        if (!used)
            Log::Warning("AnimatorOverrideController '{0}': the controller has no clip '{1}'", name,
                         originalClipName);
        overrides_[originalClipName] = std::move(clip);
    }
    Touch();
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::GetClip(
    const std::string& originalClipName) const {
    auto it = overrides_.find(originalClipName);
    return it == overrides_.end() ? nullptr : it->second;
}

void AnimatorOverrideController::ClearOverrides() {
    overrides_.clear();
    Touch();
}

const AnimatorController* AnimatorOverrideController::graph() const {
    return base_ ? base_->graph() : nullptr;
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::ResolveClip(
    const std::shared_ptr<AnimationClip>& original) const {
    if (!original) return original;
    // Swaps are keyed by the graph's clip names, so an override of an override still matches.
    auto it = overrides_.find(original->name);
    // The swap made here wins: if this maps Run to Sprint and the base maps Run to Jog, Run plays
    // Sprint.
    if (it != overrides_.end()) return it->second;
    return base_ ? base_->ResolveClip(original) : original;
}

// Both counts only grow, so their sum changes whenever either does.
int AnimatorOverrideController::version() const {
    return RuntimeAnimatorController::version() + (base_ ? base_->version() : 0);
}

}  // namespace engine
