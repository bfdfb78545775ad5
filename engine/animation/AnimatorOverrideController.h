#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

// Plays another controller's graph with some of its clips swapped, keyed by the original clip's name.
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller);

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return base_; }
    void set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    // Null clears the swap. A name the graph does not use is kept (and logged) but changes nothing.
    void SetClip(const std::string& originalClipName, std::shared_ptr<AnimationClip> clip);
    std::shared_ptr<AnimationClip> GetClip(const std::string& originalClipName) const;
    const std::map<std::string, std::shared_ptr<AnimationClip>>& overrides() const { return overrides_; }
    void ClearOverrides();

    const AnimatorController* graph() const override;
    std::shared_ptr<AnimationClip> ResolveClip(const std::shared_ptr<AnimationClip>& original) const override;
    int version() const override;

private:
    std::shared_ptr<RuntimeAnimatorController> base_;
    std::map<std::string, std::shared_ptr<AnimationClip>> overrides_;
};

}  // namespace engine
