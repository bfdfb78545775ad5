#pragma once
#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Asset.h"

namespace engine {

class AnimatorController;

// What an animator plays: a controller's state graph, with its clips possibly swapped by an
// override controller.
class RuntimeAnimatorController : public Asset {
public:
    // The state graph (parameters, layers, states, transitions); null when there is none.
    virtual const AnimatorController* graph() const = 0;
    // The clip played in place of `original` (the graph's own clip).
    virtual std::shared_ptr<AnimationClip> ResolveClip(
        const std::shared_ptr<AnimationClip>& original) const = 0;
    // Every clip the graph plays, after swaps, once each, in the order the states name them.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;
    // Changes whenever the clip swaps change, so animators know to look their clips up again.
    virtual int version() const { return version_; }

protected:
    void Touch() { ++version_; }

private:
    int version_ = 0;
};

}  // namespace engine
