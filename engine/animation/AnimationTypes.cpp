/*
 * Makes the animation components known by name and teaches the asset loader two file kinds,
 * controllers and override controllers. The helpers run later through what is registered here: one
 * checks an animator's events against the components beside it, the other builds an override
 * controller from JSON. Both report problems as text for their caller and do not log.
 */
#include "engine/animation/AnimationTypes.h"

#include <set>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/assets/AssetKinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// Animation events call their function on the animator's own object: one no component there
// receives would do nothing.
void CheckEventReceivers(Component& component, std::vector<std::string>& problems) {
    // The cast relies on this check being registered for Animator alone.
    const auto& controller = static_cast<Animator&>(component).runtimeAnimatorController();
    if (!controller) return;
    std::set<std::string> named;
    for (const auto& clip : controller->animationClips()) {
        if (!clip) continue;
        for (const AnimationEvent& event : clip->events()) {
            // Each function name is tested once, however many clips call it, so a problem names
            // the first clip found with that event.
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

// An override controller file: the controller it plays and the clips it swaps in, keyed by the
// names of the clips they replace.
//   {"controller": "Assets/AB/.../Player.controller", "clips": {"Attack1": "Assets/AB/.../Axe1.clip"}}
std::shared_ptr<Asset> ReadOverrideController(const AssetFile& file, std::string& error) {
    // Every failure below returns null with `error` filled in; a controller is built only after
    // all fields have been read and checked.
    Json json;
    if (!ParseJsonText(file.bytes, json, error)) return nullptr;
    if (!json.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    std::shared_ptr<RuntimeAnimatorController> controller;
    std::map<std::string, std::shared_ptr<AnimationClip>> clips;
    // ReadFields gets this callback to fill the two locals, which is why they are declared before
    // it.
    auto fields = [&](FieldVisitor& v) {
        v("controller", controller);
        v("clips", clips);
    };
    if (!AssetKinds::ReadFields(file, json, fields, error)) return nullptr;
    if (!controller) {
        error = "field 'controller': an override controller needs the controller it plays";
        return nullptr;
    }
    // The message carries the key of the entry at fault: a null entry for Attack1 is reported as
    // field 'clips.Attack1'.
    for (const auto& [original, clip] : clips)
        if (!clip) {
            error = "field 'clips." + original + "': no clip";
            return nullptr;
        }
    auto over = std::make_shared<AnimatorOverrideController>(controller);
    for (const auto& [original, clip] : clips) over->SetClip(original, clip);
    return over;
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
                             auto controller =
                                 AnimatorController::LoadFromText(file.bytes, file.path, errors);
                             // The loader gives one message for each problem, while the caller has
                             // a single string: "a" and "b" become "a; b". The text is passed on
                             // whether or not a controller came back.
                             for (const std::string& e : errors) error += (error.empty() ? "" : "; ") + e;
                             return controller;
                         });
    AssetKinds::Register(".overrideController",
                         [](const AssetFile& file, const Json*, const AssetRequest&, std::string& error) {
                             return ReadOverrideController(file, error);
                         });
}

}  // namespace engine
