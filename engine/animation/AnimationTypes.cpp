#include "engine/animation/AnimationTypes.h"

#include <set>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetKinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// Animation events call their function on the animator's own object: one no component there
// receives would do nothing.
void CheckEventReceivers(Component& component, std::vector<std::string>& problems) {
    const auto& controller = static_cast<Animator&>(component).runtimeAnimatorController();
    if (!controller) return;
    std::set<std::string> named;
    for (const auto& clip : controller->animationClips()) {
        if (!clip) continue;
        for (const AnimationEvent& event : clip->events()) {
            if (!named.insert(event.functionName).second) continue;
            bool received = false;
            for (const auto& c : component.gameObject()->components()) {
                const TypeInfo* info = TypeRegistry::Instance().Of(*c);
                if (info && info->FindMessage(event.functionName)) received = true;
            }
            if (!received)
                problems.push_back("field 'runtimeAnimatorController': animation event '" +
                                   event.functionName + "' of clip '" + clip->name +
                                   "' has no receiver among the object's components");
        }
    }
}

}  // namespace

void RegisterAnimationTypes() {
    auto& registry = TypeRegistry::Instance();
    registry.Register<Animator, Behaviour>("Animator").Single().Check(CheckEventReceivers);
    registry.Register<Animation, Behaviour>("Animation");
    // Animator controllers are JSON files named "*.controller".
    AssetKinds::Register(".controller",
                         [](const AssetFile& file, const Json*, const AssetRequest&,
                            std::string& error) -> std::shared_ptr<Asset> {
                             std::vector<std::string> errors;
                             auto controller = AnimatorController::LoadFromText(file.bytes, file.path, errors);
                             for (const std::string& e : errors) error += (error.empty() ? "" : "; ") + e;
                             return controller;
                         });
}

}  // namespace engine
