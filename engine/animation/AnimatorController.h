#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorEnums.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;  // index into the controller's parameters
    float threshold = 0;
};

struct AnimatorStateTransition {
    int from = -1;  // state index in the layer; -1 for any state
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
    float duration = 0;  // normalised by the source state's length, or seconds when fixed
    bool hasFixedDuration = false;
    float offset = 0;  // normalised start time of the destination
    bool canTransitionToSelf = false;
};

struct StateBehaviourSpec {
    std::string type;
    std::shared_ptr<const nlohmann::json> fields;  // the behaviour's fields, null when none
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;
    std::string tag;
    int tagHash = 0;
    std::shared_ptr<AnimationClip> clip;  // null for a state without motion (one second long)
    float speed = 1;
    std::vector<StateBehaviourSpec> behaviours;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1;
    AnimatorLayerBlendingMode blending = AnimatorLayerBlendingMode::Override;
    bool ikPass = false;
    int defaultState = -1;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;  // in authored order
};

// An animator controller loaded from JSON.
//
// Schema (unknown keys are errors; optional keys show their defaults):
// {
//   "name": "Hero",                                     optional, else the source name
//   "parameters": [ {"name": "Speed", "type": "Float"|"Int"|"Bool"|"Trigger", "default": 0} ],
//   "layers": [ {
//     "name": "Base Layer",                             required, unique
//     "weight": 1,                                      0..1; the first layer always weighs 1
//     "blending": "Override"|"Additive",                how its root motion combines with lower layers
//     "ikPass": false,                                  whether OnAnimatorIK runs for this layer
//     "defaultState": "Idle",                           optional, else the first state
//     "states": [ {
//       "name": "Attack",                               required, unique in the layer
//       "tag": "",
//       "speed": 1,
//       "clip": "Attack_01",                            clip name (default: the state name); a state
//                                                       with neither "clip" nor "length" has no clip
//       "length": 1.2, "loop": false,                   seconds (> 0), required when the clip is new
//       "events": [ {"function": "EnableCombo",         required
//                    "time": 0.5 | "normalizedTime": 0.4, exactly one: seconds or fraction of length
//                    "int": 0, "float": 0, "string": ""} ],
//       "rootMotion": {"mode": "Offset"|"Velocity",
//                      "keys": [ {"t": 0, "position": [0, 0, 0], "yaw": 0} ]},  t ascending in 0..1
//       "behaviours": [ {"type": "RegisteredClassName", "fields": { ... }} ]
//     } ],
//     "transitions": [ {
//       "from": "Attack" | "Any", "to": "Idle",         required
//       "conditions": [ {"parameter": "Speed",
//                        "mode": "Greater"|"Less"|"Equals"|"NotEqual"|"If"|"IfNot",
//                        "threshold": 0} ],             threshold unused by If and IfNot
//       "hasExitTime": false, "exitTime": 1, "duration": 0, "fixedDuration": false,
//       "offset": 0, "canTransitionToSelf": false
//     } ]
//   } ]
// }
// A clip named by several states is one clip; only the first state naming it may describe it.
// Greater and Less take Float or Int parameters, Equals and NotEqual Int, If and IfNot Bool or
// Trigger. Transitions from one state are tried in order, any-state transitions first.
class AnimatorController final : public RuntimeAnimatorController {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
    std::vector<std::shared_ptr<AnimationClip>> clips;  // in the order states first name them

    // Null on any error; each error names the source and the field ("file: layers[0].states[2].length: ...").
    static std::shared_ptr<AnimatorController> LoadFromJson(const nlohmann::json& json,
                                                            const std::string& sourceName,
                                                            std::vector<std::string>& errors);
    // Parses the text too; a syntax error is reported like any other.
    static std::shared_ptr<AnimatorController> LoadFromText(const std::string& text,
                                                            const std::string& sourceName,
                                                            std::vector<std::string>& errors);
    static std::shared_ptr<AnimatorController> LoadFromFile(const std::string& path,
                                                            std::vector<std::string>& errors);

    const AnimatorController* graph() const override { return this; }
    std::shared_ptr<AnimationClip> ResolveClip(
        const std::shared_ptr<AnimationClip>& original) const override {
        return original;
    }

    int FindParameter(int nameHash) const;
    int FindLayer(const std::string& layerName) const;
    // By short name hash or "Layer.State" hash; -1 when absent.
    int FindState(int layer, int stateHash) const;

private:
    void BuildIndex();
    std::unordered_map<int, int> parameterIndex_;
    std::vector<std::unordered_map<int, int>> stateIndex_;
};

}  // namespace engine
