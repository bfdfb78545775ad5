/*
 * Turns a JSON description of an animation state graph into an AnimatorController, or into error
 * messages and a null result. Loading passes from file to text to JSON, then a Loader walks the
 * document. It reads parameters before layers, and within a layer the states before the default
 * state and the transitions, because the later parts refer to the earlier ones by index. The
 * Loader's error count decides whether the result is kept. Only a kept controller gets its hash
 * tables, which the lookups by parameter and state hash read.
 */
#include "engine/animation/AnimatorController.h"

#include <climits>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/JsonFields.h"
#include "engine/core/JsonText.h"
#include "engine/storage/FileUtil.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads one controller document, collecting every error instead of stopping at the first, so an
// author sees all the faults of a file at once.
class Loader {
public:
    // Keeps a reference to the caller's vector, which must outlive the Loader. Messages are
    // appended and nothing already in it is cleared.
    Loader(std::string source, std::vector<std::string>& errors)
        : source_(std::move(source)), errors_(errors) {}

    // Records an error without stopping, so a caller must itself skip whatever it can't go on
    // with. An empty path means the document as a whole and leaves the path part out of the
    // message.
    void Fail(const std::string& path, const std::string& what) {
        errors_.push_back(source_ + ": " + (path.empty() ? "" : path + ": ") + what);
        ++count_;
    }
    // Counts this Loader's own errors. The shared vector may hold messages from earlier loads, so
    // its size can't tell whether this load failed.
    int count() const { return count_; }

    // Reports keys outside the allowed list, which catches misspelt optional fields that would
    // otherwise silently keep their defaults. The node must be an object, since key() throws on
    // other JSON values; callers check that first.
    void CheckKeys(const Json& node, const std::string& path, std::initializer_list<const char*> allowed) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            bool known = false;
            for (const char* a : allowed) known = known || it.key() == a;
            if (!known) Fail(Join(path, it.key()), "unknown field");
        }
    }
    // Join("layers[0]", "name") gives "layers[0].name"; with an empty path the key stands alone,
    // without a leading dot.
    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    static std::string Index(const std::string& path, size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }

    // Returns true only when out was written. A value of the wrong type is an error even when the
    // field is optional, and out then keeps what it held, so callers set the default first and may
    // ignore the result.
    bool String(const Json& node, const char* key, const std::string& path, std::string& out, bool required) {
        auto it = node.find(key);
        if (it == node.end()) {
            if (required) Fail(Join(path, key), "missing");
            return false;
        }
        if (!it->is_string()) {
            Fail(Join(path, key), "expected a string");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }
    // Same contract as String for an optional field: absent returns false silently, wrong returns
    // false with an error, and out is left alone in both cases. A caller that requires the field
    // must test for its absence itself.
    bool Number(const Json& node, const char* key, const std::string& path, float& out) {
        auto it = node.find(key);
        if (it == node.end()) return false;
        // Finiteness is tested after the conversion to float, so a valid JSON number beyond float
        // range, such as 1e39, is refused too.
        if (!it->is_number() || !std::isfinite(it->get<float>())) {
            Fail(Join(path, key), "expected a number");
            return false;
        }
        out = it->get<float>();
        return true;
    }
    bool Integer(const Json& node, const char* key, const std::string& path, int& out) {
        auto it = node.find(key);
        if (it == node.end()) return false;
        // Large unsigned values need the last test: 18446744073709551615 read as int64_t becomes
        // -1, which would pass both range checks. A number written with a fraction, even 1.0, is
        // not an integer here.
        if (!it->is_number_integer() || it->get<int64_t>() < INT_MIN || it->get<int64_t>() > INT_MAX ||
            (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(INT_MAX))) {
            Fail(Join(path, key), "expected an integer from -2147483648 to 2147483647");
            return false;
        }
        out = it->get<int>();
        return true;
    }
    bool Bool(const Json& node, const char* key, const std::string& path, bool& out) {
        auto it = node.find(key);
        if (it == node.end()) return false;
        if (!it->is_boolean()) {
            Fail(Join(path, key), "expected true or false");
            return false;
        }
        out = it->get<bool>();
        return true;
    }
    // Null means absent or of the wrong type, the latter already reported. The pointer refers into
    // the parsed document, so it is valid only as long as that document is.
    const Json* Array(const Json& node, const char* key, const std::string& path) {
        auto it = node.find(key);
        if (it == node.end()) return nullptr;
        if (!it->is_array()) {
            Fail(Join(path, key), "expected an array");
            return nullptr;
        }
        return &*it;
    }
    bool Object(const Json& node, const std::string& path) {
        if (node.is_object()) return true;
        Fail(path, "expected an object");
        return false;
    }

    // Fills c.parameters, whose positions the conditions later store as indexes. An entry without
    // a readable name or type is dropped, so a condition naming it will report an unknown
    // parameter as well.
    void Parameters(const Json& root, AnimatorController& c) {
        const Json* list = Array(root, "parameters", "");
        if (!list) return;
        std::set<std::string> names;
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& p = (*list)[i];
            std::string path = Index("parameters", i);
            if (!Object(p, path)) continue;
            CheckKeys(p, path, {"name", "type", "default"});
            AnimatorControllerParameter param;
            if (!String(p, "name", path, param.name, true)) continue;
            // insert yields false for a name already present. Reading goes on after the error, so
            // the other faults of this entry are still found.
            if (!names.insert(param.name).second)
                Fail(Join(path, "name"), "duplicate parameter '" + param.name + "'");
            std::string type;
            if (!String(p, "type", path, type, true)) continue;
            if (type == "Float") {
                param.type = AnimatorControllerParameterType::Float;
                Number(p, "default", path, param.defaultFloat);
            } else if (type == "Int") {
                param.type = AnimatorControllerParameterType::Int;
                Integer(p, "default", path, param.defaultInt);
            } else if (type == "Bool") {
                param.type = AnimatorControllerParameterType::Bool;
                Bool(p, "default", path, param.defaultBool);
            } else if (type == "Trigger") {
                param.type = AnimatorControllerParameterType::Trigger;
                // A trigger has no default field of its own and shares defaultBool.
                Bool(p, "default", path, param.defaultBool);
            } else {
                Fail(Join(path, "type"),
                     "unknown parameter type '" + type + "' (Float, Int, Bool or Trigger)");
                continue;
            }
            param.nameHash = AnimatorHash(param.name);
            c.parameters.push_back(param);
        }
    }

    // Reads the events of a newly described clip. clip.length must be final by now, because
    // fractions are scaled by it and times are checked against it.
    void Events(const Json& s, const std::string& path, AnimationClip& clip) {
        const Json* list = Array(s, "events", path);
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& e = (*list)[i];
            std::string ep = Index(Join(path, "events"), i);
            if (!Object(e, ep)) continue;
            CheckKeys(e, ep, {"function", "time", "normalizedTime", "int", "float", "string"});
            AnimationEvent ev;
            if (!String(e, "function", ep, ev.functionName, true)) continue;
            if (ev.functionName.empty()) Fail(Join(ep, "function"), "empty function name");
            float seconds = 0, fraction = 0;
            bool hasSeconds = Number(e, "time", ep, seconds);
            bool hasFraction = Number(e, "normalizedTime", ep, fraction);
            // Equal flags mean that neither or both values were read. If neither was read although
            // a key is present, Number has already reported the bad value, so nothing is added
            // here.
            if (hasSeconds == hasFraction) {
                if (!e.contains("time") && !e.contains("normalizedTime"))
                    Fail(ep, "needs \"time\" (seconds) or \"normalizedTime\"");
                else if (hasSeconds && hasFraction)
                    Fail(ep, "give either \"time\" or \"normalizedTime\", not both");
                continue;
            }
            // Events are stored in seconds: a normalizedTime of 0.4 in a clip 1.2 seconds long
            // becomes 0.48.
            ev.time = hasSeconds ? seconds : fraction * clip.length;
            // The small margin lets an event at the very end survive float rounding. With a length
            // of 1.2 the limit is about 1.20012.
            if (ev.time < 0 || ev.time > clip.length * 1.0001f) {
                Fail(Join(ep, hasSeconds ? "time" : "normalizedTime"), "outside the clip");
                continue;
            }
            // These fields are optional and keep the AnimationEvent defaults when absent.
            Integer(e, "int", ep, ev.intParameter);
            Number(e, "float", ep, ev.floatParameter);
            String(e, "string", ep, ev.stringParameter, false);
            clip.AddEvent(ev);
        }
    }

    // Reads the optional root motion curve of a clip. Once the object is present it must have at
    // least one key; a faulty key is reported and left out while the rest are still checked.
    void RootMotion(const Json& s, const std::string& path, AnimationClip& clip) {
        auto it = s.find("rootMotion");
        if (it == s.end()) return;
        std::string rp = Join(path, "rootMotion");
        if (!Object(*it, rp)) return;
        CheckKeys(*it, rp, {"mode", "keys"});
        std::string mode = "Offset";
        String(*it, "mode", rp, mode, false);
        if (mode == "Offset")
            clip.rootMotion.mode = RootMotionCurve::Mode::Offset;
        else if (mode == "Velocity")
            clip.rootMotion.mode = RootMotionCurve::Mode::Velocity;
        else
            Fail(Join(rp, "mode"), "unknown mode '" + mode + "' (Offset or Velocity)");
        const Json* keys = Array(*it, "keys", rp);
        if (!keys) {
            Fail(Join(rp, "keys"), "missing");
            return;
        }
        if (keys->empty()) {
            Fail(Join(rp, "keys"), "root motion needs at least one key");
            return;
        }
        // Starts below the valid range so that a first key at 0 passes. Equal times are allowed:
        // 0, 0.5, 0.5 is accepted, while 0.4 after 0.5 is refused.
        float last = -1;
        for (size_t i = 0; i < keys->size(); ++i) {
            const Json& k = (*keys)[i];
            std::string kp = Index(Join(rp, "keys"), i);
            if (!Object(k, kp)) continue;
            CheckKeys(k, kp, {"t", "position", "yaw"});
            RootMotionCurve::Key key;
            if (!Number(k, "t", kp, key.time)) {
                // Number is silent about an absent field, so the missing "t" is reported here. A
                // "t" of the wrong type already has its message.
                if (!k.contains("t")) Fail(Join(kp, "t"), "missing");
                continue;
            }
            if (key.time < 0 || key.time > 1 || key.time < last) {
                Fail(Join(kp, "t"), "must be ascending within 0..1");
                continue;
            }
            last = key.time;
            auto p = k.find("position");
            if (p != k.end()) {
                // The size is checked before the elements are indexed, and the loop ends at the
                // first bad one, so the three reads further down can't fail.
                bool ok = p->is_array() && p->size() == 3;
                for (size_t j = 0; ok && j < 3; ++j)
                    ok = (*p)[j].is_number() && std::isfinite((*p)[j].get<float>());
                if (!ok) {
                    Fail(Join(kp, "position"), "expected [x, y, z] of finite numbers");
                    continue;
                }
                key.position = Vector3((*p)[0].get<float>(), (*p)[1].get<float>(), (*p)[2].get<float>());
            }
            // Position and yaw are both optional; a key without them keeps the defaults of
            // RootMotionCurve::Key.
            Number(k, "yaw", kp, key.yaw);
            clip.rootMotion.keys.push_back(key);
        }
    }

    // Stores a type name and fields for each behaviour, not an object. The instance created here
    // serves only to prove that the type exists and accepts its fields, and is then discarded.
    void Behaviours(const Json& s, const std::string& path, AnimatorState& state) {
        const Json* list = Array(s, "behaviours", path);
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& b = (*list)[i];
            std::string bp = Index(Join(path, "behaviours"), i);
            if (!Object(b, bp)) continue;
            CheckKeys(b, bp, {"type", "fields"});
            StateBehaviourSpec spec;
            if (!String(b, "type", bp, spec.type, true)) continue;
            auto instance = StateMachineBehaviour::Create(spec.type);
            if (!instance) {
                Fail(Join(bp, "type"), "unknown state behaviour '" + spec.type + "'");
                continue;
            }
            auto f = b.find("fields");
            if (f != b.end()) {
                if (!Object(*f, Join(bp, "fields"))) continue;
                // The fields are copied out of the document, because the spec lives on in the
                // controller after the parsed JSON is gone. Copies of the spec share this one
                // constant object.
                spec.fields = std::make_shared<const Json>(*f);
                // Check the fields now, so a bad entry fails the load rather than every animator.
                JsonFieldReader reader(*spec.fields, source_ + ": " + Join(bp, "fields"));
                reader.strict = true;
                instance->Fields(reader);
                reader.Finish();
                for (const std::string& e : reader.errors) {
                    // Added directly instead of through Fail, since the reader was given the
                    // source and path itself. The count must then be raised by hand, or the load
                    // would succeed despite these errors.
                    errors_.push_back(e);
                    ++count_;
                }
            }
            state.behaviours.push_back(std::move(spec));
        }
    }

    // Appends one state to the layer and links it to its clip. The layer's name must already be
    // set, because it goes into the full path hash.
    void State(const Json& s, const std::string& path, AnimatorControllerLayer& layer,
               AnimatorController& c) {
        if (!Object(s, path)) return;
        CheckKeys(s, path,
                  {"name", "tag", "speed", "clip", "length", "loop", "events", "rootMotion", "behaviours"});
        AnimatorState state;
        if (!String(s, "name", path, state.name, true)) return;
        // Names need to be unique only within a layer, so just the states read so far in this one
        // are compared.
        for (const AnimatorState& other : layer.states)
            if (other.name == state.name) Fail(Join(path, "name"), "duplicate state '" + state.name + "'");
        String(s, "tag", path, state.tag, false);
        Number(s, "speed", path, state.speed);
        state.nameHash = AnimatorHash(state.name);
        // For state "Attack" in layer "Base Layer" this hashes "Base Layer.Attack".
        state.fullPathHash = AnimatorHash(layer.name + "." + state.name);
        state.tagHash = AnimatorHash(state.tag);

        std::string clipName;
        bool named = String(s, "clip", path, clipName, false);
        // These four keys belong to the clip, not to the state. Speed and tag are not among them,
        // so states sharing a clip may differ in both.
        bool describes =
            s.contains("length") || s.contains("loop") || s.contains("events") || s.contains("rootMotion");
        if (!named && !describes) {
            layer.states.push_back(std::move(state));
            return;
        }
        if (!named) clipName = state.name;
        if (clipName.empty()) Fail(Join(path, "clip"), "empty clip name");
        auto known = clipsByName_.find(clipName);
        // A known clip is shared, not copied, so its length, loop flag, events and root motion
        // apply to every state that names it. Describing it again is an error even when the values
        // agree.
        if (known != clipsByName_.end()) {
            if (describes)
                Fail(path,
                     "clip '" + clipName + "' is already described by state '" + known->second.second + "'");
            state.clip = known->second.first;
        } else {
            auto clip = std::make_shared<AnimationClip>(clipName, 1.0f, false);
            // The first state to name a clip has to give its length, even if a later state would
            // describe it.
            if (!Number(s, "length", path, clip->length)) {
                if (!s.contains("length"))
                    Fail(Join(path, "length"), "missing (the clip's length in seconds)");
            } else if (clip->length <= 0) {
                Fail(Join(path, "length"), "must be greater than 0");
                // The load has already failed. A usable length merely lets the event times be
                // checked without misleading follow-on errors from a zero or negative one.
                clip->length = 1;
            }
            Bool(s, "loop", path, clip->loop);
            // Must follow the reading of the length, which event times depend on.
            Events(s, path, *clip);
            RootMotion(s, path, *clip);
            // The state's name is kept beside the clip for the message about a second description.
            clipsByName_[clipName] = {clip, state.name};
            c.clips.push_back(clip);
            state.clip = clip;
        }
        Behaviours(s, path, state);
        layer.states.push_back(std::move(state));
    }

    // Finds a state by name among those read so far, or returns -1. The hash tables can't be used
    // yet, as they are built only after the whole document has loaded.
    int StateIndex(const AnimatorControllerLayer& layer, const std::string& name) {
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // Appends the condition to the transition only if the parameter exists and the mode suits its
    // type.
    void Condition(const Json& cj, const std::string& path, AnimatorController& c,
                   AnimatorStateTransition& t) {
        if (!Object(cj, path)) return;
        CheckKeys(cj, path, {"parameter", "mode", "threshold"});
        AnimatorCondition cond;
        std::string param, mode;
        if (!String(cj, "parameter", path, param, true)) return;
        if (!String(cj, "mode", path, mode, true)) return;
        Number(cj, "threshold", path, cond.threshold);
        // Stores the parameter's position instead of its name, which is why c.parameters must be
        // complete before any layer is read.
        for (size_t i = 0; i < c.parameters.size(); ++i)
            if (c.parameters[i].name == param) cond.parameter = static_cast<int>(i);
        if (cond.parameter < 0) {
            Fail(Join(path, "parameter"), "unknown parameter '" + param + "'");
            return;
        }
        static const std::map<std::string, AnimatorConditionMode> modes = {
            {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
            {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
            {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
        auto m = modes.find(mode);
        if (m == modes.end()) {
            Fail(Join(path, "mode"), "unknown condition mode '" + mode + "'");
            return;
        }
        cond.mode = m->second;
        using T = AnimatorControllerParameterType;
        // The mode must match the parameter's type: "Equals" on a Float is refused, as is
        // "Greater" on a Bool.
        T type = c.parameters[cond.parameter].type;
        bool ok = true;
        switch (cond.mode) {
            case AnimatorConditionMode::Greater:
            case AnimatorConditionMode::Less:
                ok = type == T::Float || type == T::Int;
                break;
            case AnimatorConditionMode::Equals:
            case AnimatorConditionMode::NotEqual:
                ok = type == T::Int;
                break;
            case AnimatorConditionMode::If:
            case AnimatorConditionMode::IfNot:
                ok = type == T::Bool || type == T::Trigger;
                break;
        }
        if (!ok) {
            Fail(Join(path, "mode"),
                 "'" + mode + "' does not apply to parameter '" + param + "' of its type");
            return;
        }
        t.conditions.push_back(cond);
    }

    // Reads a transition and resolves both ends to state indexes, so all states of the layer must
    // have been read. Optional fields keep the defaults of AnimatorStateTransition.
    void Transition(const Json& tj, const std::string& path, AnimatorControllerLayer& layer,
                    AnimatorController& c) {
        if (!Object(tj, path)) return;
        CheckKeys(tj, path,
                  {"from", "to", "conditions", "hasExitTime", "exitTime", "duration", "fixedDuration",
                   "offset", "canTransitionToSelf"});
        AnimatorStateTransition t;
        std::string from, to;
        bool ok = String(tj, "from", path, from, true);
        // String is called on the left of && so that it runs even when "from" failed; both missing
        // ends are then reported at once.
        ok = String(tj, "to", path, to, true) && ok;
        if (!ok) return;
        // "Any" leaves t.from at -1, and the name is never looked up as a state.
        if (from != "Any") {
            t.from = StateIndex(layer, from);
            if (t.from < 0) Fail(Join(path, "from"), "unknown state '" + from + "'");
        }
        t.to = StateIndex(layer, to);
        if (t.to < 0) Fail(Join(path, "to"), "unknown state '" + to + "'");
        Bool(tj, "hasExitTime", path, t.hasExitTime);
        Number(tj, "exitTime", path, t.exitTime);
        Number(tj, "duration", path, t.duration);
        Bool(tj, "fixedDuration", path, t.hasFixedDuration);
        Number(tj, "offset", path, t.offset);
        Bool(tj, "canTransitionToSelf", path, t.canTransitionToSelf);
        if (t.exitTime < 0) Fail(Join(path, "exitTime"), "must not be negative");
        if (t.duration < 0) Fail(Join(path, "duration"), "must not be negative");
        if (const Json* conds = Array(tj, "conditions", path))
            for (size_t i = 0; i < conds->size(); ++i)
                Condition((*conds)[i], Index(Join(path, "conditions"), i), c, t);
        if (from == "Any" && !t.hasExitTime && t.conditions.empty())
            Fail(path, "an any-state transition without conditions would fire every frame");
        // An index of -1 in t.from can mean any state or an unknown one, so the text decides.
        // Stored transitions have a valid destination.
        if (t.to >= 0 && (from == "Any" || t.from >= 0)) layer.transitions.push_back(t);
    }

    // Reads the layers in document order, which is also their index in the controller. Each is
    // built as a local and moved in at the end, so the duplicate check compares only earlier
    // layers.
    void Layers(const Json& root, AnimatorController& c) {
        const Json* list = Array(root, "layers", "");
        if (!list || list->empty()) {
            Fail("layers", "at least one layer is needed");
            return;
        }
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& l = (*list)[i];
            std::string path = Index("layers", i);
            if (!Object(l, path)) continue;
            CheckKeys(l, path,
                      {"name", "weight", "blending", "ikPass", "defaultState", "states", "transitions"});
            AnimatorControllerLayer layer;
            if (!String(l, "name", path, layer.name, true)) continue;
            for (const auto& other : c.layers)
                if (other.name == layer.name)
                    Fail(Join(path, "name"), "duplicate layer '" + layer.name + "'");
            if (Number(l, "weight", path, layer.defaultWeight) &&
                (layer.defaultWeight < 0 || layer.defaultWeight > 1))
                Fail(Join(path, "weight"), "must be within 0..1");
            // Set after the range check, so a bad weight on the first layer is still reported,
            // while a valid one such as 0.5 is replaced by 1.
            if (i == 0) layer.defaultWeight = 1;
            std::string blending = "Override";
            String(l, "blending", path, blending, false);
            if (blending == "Additive")
                layer.blending = AnimatorLayerBlendingMode::Additive;
            else if (blending != "Override")
                Fail(Join(path, "blending"), "unknown blending '" + blending + "' (Override or Additive)");
            Bool(l, "ikPass", path, layer.ikPass);
            // States come before defaultState and transitions, which look them up by name in this
            // layer.
            if (const Json* states = Array(l, "states", path))
                for (size_t s = 0; s < states->size(); ++s)
                    State((*states)[s], Index(Join(path, "states"), s), layer, c);
            std::string def;
            if (String(l, "defaultState", path, def, false)) {
                layer.defaultState = StateIndex(layer, def);
                if (layer.defaultState < 0) Fail(Join(path, "defaultState"), "unknown state '" + def + "'");
            } else if (!layer.states.empty()) {
                layer.defaultState = 0;
            }
            if (const Json* ts = Array(l, "transitions", path))
                for (size_t t = 0; t < ts->size(); ++t)
                    Transition((*ts)[t], Index(Join(path, "transitions"), t), layer, c);
            c.layers.push_back(std::move(layer));
        }
    }

private:
    std::string source_;
    // Owned by the caller of the load functions.
    std::vector<std::string>& errors_;
    int count_ = 0;
    // Clip name to the clip and the name of the state that introduced it. It lasts for the whole
    // document, so states in different layers can share a clip.
    std::map<std::string, std::pair<std::shared_ptr<AnimationClip>, std::string>> clipsByName_;
};

}  // namespace

// Lists the clips in use after ResolveClip has had its say, which lets a derived controller
// substitute its own. Without a graph the list is empty.
std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    const AnimatorController* g = graph();
    if (!g) return out;
    for (const auto& clip : g->clips) {
        auto resolved = ResolveClip(clip);
        if (!resolved) continue;
        bool seen = false;
        // Several originals may resolve to one clip, so pointers are compared to list it once. The
        // order of first appearance is kept.
        for (const auto& o : out) seen = seen || o == resolved;
        if (!seen) out.push_back(resolved);
    }
    return out;
}

// Builds the controller in full even when errors turn up, then hands it out only if there were
// none.
std::shared_ptr<AnimatorController> AnimatorController::LoadFromJson(const nlohmann::json& json,
                                                                     const std::string& sourceName,
                                                                     std::vector<std::string>& errors) {
    Loader loader(sourceName, errors);
    if (!json.is_object()) {
        loader.Fail("", "expected a JSON object");
        return nullptr;
    }
    loader.CheckKeys(json, "", {"name", "parameters", "layers"});
    auto c = std::make_shared<AnimatorController>();
    c->path = sourceName;
    if (!loader.String(json, "name", "", c->name, false)) {
        // Takes the file name up to its first dot: "data/Hero.controller.json" gives "Hero". With
        // no slash, find_last_of returns npos and adding 1 wraps to 0, which keeps the whole
        // string.
        std::string base = sourceName.substr(sourceName.find_last_of("/\\") + 1);
        c->name = base.substr(0, base.find('.'));
    }
    // Parameters first, since conditions inside the layers are resolved against them.
    loader.Parameters(json, *c);
    loader.Layers(json, *c);
    // Tests the Loader's own count, so errors left in the vector by other loads don't reject this
    // one.
    if (loader.count() > 0) return nullptr;
    c->BuildIndex();
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFromText(const std::string& text,
                                                                     const std::string& sourceName,
                                                                     std::vector<std::string>& errors) {
    Json json;
    std::string error;
    if (!ParseJsonText(text, json, error)) {
        errors.push_back(sourceName + ": malformed JSON: " + error);
        return nullptr;
    }
    return LoadFromJson(json, sourceName, errors);
}

// The path also serves as the source name, so it prefixes the parse and field errors and supplies
// the name of a controller that doesn't give one.
std::shared_ptr<AnimatorController> AnimatorController::LoadFromFile(const std::string& path,
                                                                     std::vector<std::string>& errors) {
    std::string text, error;
    if (!FileUtil::ReadAll(path, FileUtil::kContentFileLimit, text, error)) {
        errors.push_back(error);
        return nullptr;
    }
    return LoadFromText(text, path, errors);
}

// Maps hashes to positions in parameters and layers. The tables are not updated by later changes
// to those public vectors, so adding, removing or reordering entries would leave the indexes
// stale.
void AnimatorController::BuildIndex() {
    parameterIndex_.clear();
    for (size_t i = 0; i < parameters.size(); ++i)
        parameterIndex_[parameters[i].nameHash] = static_cast<int>(i);
    stateIndex_.assign(layers.size(), {});
    for (size_t l = 0; l < layers.size(); ++l)
        for (size_t s = 0; s < layers[l].states.size(); ++s) {
            // Both hashes lead to the same index, so a lookup works with "Attack" as well as "Base
            // Layer.Attack".
            stateIndex_[l][layers[l].states[s].nameHash] = static_cast<int>(s);
            stateIndex_[l][layers[l].states[s].fullPathHash] = static_cast<int>(s);
        }
}

// Takes a hash as stored in nameHash, and returns an index into parameters or -1.
int AnimatorController::FindParameter(int nameHash) const {
    auto it = parameterIndex_.find(nameHash);
    return it == parameterIndex_.end() ? -1 : it->second;
}

// Compares names directly, so it works without the hash tables.
int AnimatorController::FindLayer(const std::string& layerName) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, int stateHash) const {
    // Checked against the table, not the layers, so the lookup also returns -1 on a controller
    // whose index was never built.
    if (layer < 0 || layer >= static_cast<int>(stateIndex_.size())) return -1;
    auto it = stateIndex_[layer].find(stateHash);
    return it == stateIndex_[layer].end() ? -1 : it->second;
}

}  // namespace engine
