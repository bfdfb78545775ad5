/*
 * Runs an animator controller's layers as state machines and turns their playback into behaviour
 * callbacks, event messages, root movement and IK goals. Parameters and play requests are only
 * stored when they are set; Tick consumes them, layer by layer, then sends the events, moves the
 * object and runs the IK pass. The per-layer and per-parameter arrays run parallel to the bound
 * controller's graph, so code that indexes them must bind first. Callbacks and messages run
 * foreign code that may destroy the animator, hence the repeated liveness checks after them.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace engine {

using ParamType = AnimatorControllerParameterType;

Animator::Animator() = default;
Animator::~Animator() = default;

// Keeps a goal value outside the enum within the four records of ik_.
int Animator::Goal(AvatarIKGoal goal) {
    return std::clamp(static_cast<int>(goal), 0, 3);
}

// ------------------------------------------------------------------ binding

void Animator::set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    // Binds even when the same controller is set again, which puts states and parameters back to
    // their defaults.
    Bind();
}

bool Animator::isInitialized() const {
    return graph() != nullptr;
}

// The usual way in for queries: it binds when needed and gives null without a controller, which
// callers take as "nothing to find".
const AnimatorController* Animator::graph() const {
    EnsureBound();
    return bound_ ? bound_->graph() : nullptr;
}

void Animator::EnsureBound() const {
    // Fields may set the controller directly (loading, cloning): bind lazily on first use.
    if (bound_ != controller_) const_cast<Animator*>(this)->Bind();
}

void Animator::Rebind() {
    Bind();
}

// Builds all run-time state anew from the controller: parameters at their defaults, each layer in
// its default state, IK records and pending requests gone. The old state is cleared before the
// graph is tested, so an animator that loses its controller ends up with no layers and no
// parameters.
void Animator::Bind() {
    bound_ = controller_;
    boundVersion_ = -1;
    layers_.clear();
    parameters_.clear();
    warned_.clear();
    deltaPosition_ = Vector3();
    deltaRotation_ = Quaternion::identity();
    for (auto& g : ik_) g = IKGoalRecord();
    lookAt_ = LookAtRecord();
    const AnimatorController* g = bound_ ? bound_->graph() : nullptr;
    if (!g) return;
    for (const auto& p : g->parameters) {
        ParameterValue v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        parameters_.push_back(v);
    }
    layers_.resize(g->layers.size());
    for (size_t l = 0; l < g->layers.size(); ++l) {
        const AnimatorControllerLayer& def = g->layers[l];
        LayerRuntime& rt = layers_[l];
        rt.weight = def.defaultWeight;
        rt.current = Playback{def.defaultState, 0, true};
        // OnStateEnter for the default state waits for the next Tick, because binding can happen
        // inside a const query, where callbacks would come as a surprise.
        rt.enterPending = def.defaultState >= 0;
        rt.behaviours.resize(def.states.size());
        for (size_t s = 0; s < def.states.size(); ++s)
            for (const StateBehaviourSpec& spec : def.states[s].behaviours) {
                auto b = StateMachineBehaviour::Create(spec.type);
                // An unregistered behaviour is reported and left out; the state keeps its other
                // behaviours.
                if (!b) {
                    Log::ContentError("Animator '{0}': state behaviour '{1}' is not registered", name(),
                                      spec.type);
                    continue;
                }
                if (spec.fields) {
                    JsonFieldReader reader(*spec.fields, bound_->path);
                    b->Fields(reader);
                }
                rt.behaviours[s].push_back(std::move(b));
            }
    }
    ResolveClips();
}

// Looks up the clip each state plays and notes the controller version it was done for. Tick calls
// this again when the version changes, so swapped clips take effect without restarting states or
// resetting parameters.
void Animator::ResolveClips() {
    const AnimatorController* g = bound_ ? bound_->graph() : nullptr;
    if (!g) return;
    boundVersion_ = bound_->version();
    for (size_t l = 0; l < layers_.size(); ++l) {
        const auto& states = g->layers[l].states;
        layers_[l].clips.resize(states.size());
        for (size_t s = 0; s < states.size(); ++s) layers_[l].clips[s] = bound_->ResolveClip(states[s].clip);
    }
}

// ------------------------------------------------------------------ lookups

bool Animator::ValidLayer(int layer, const char* operation) const {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
    // One warning for each missing layer, whichever operation met it first, until the next Bind.
    // The set also holds parameter hashes, so the layer number is mixed with a constant to form a
    // different key.
    if (warned_.insert(0x4c000000 ^ layer).second)
        Log::Warning("Animator '{0}': {1}: layer {2} does not exist", name(), operation, layer);
    return false;
}

int Animator::layerCount() const {
    EnsureBound();
    return static_cast<int>(layers_.size());
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorController* g = graph();
    if (!g || !ValidLayer(layer, "GetLayerName")) return "";
    return g->layers[layer].name;
}

int Animator::GetLayerIndex(const std::string& layerName) const {
    const AnimatorController* g = graph();
    return g ? g->FindLayer(layerName) : -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    const AnimatorController* g = graph();
    return g && g->FindState(layer, stateHash) >= 0;
}

// The length in seconds by which normalised time is scaled. A state without a clip counts as one
// second long, and a clip without a length gets a tiny one, so callers can divide by the result.
float Animator::StateLength(int layer, int state) const {
    const auto& clip = layers_[layer].clips[state];
    if (!clip) return 1;
    return clip->length > 0 ? clip->length : 1e-4f;
}

AnimatorStateInfo Animator::MakeInfo(int layer, const Playback& p) const {
    AnimatorStateInfo info;
    const AnimatorController* g = bound_ ? bound_->graph() : nullptr;
    // A layer with no state yields a default-constructed info, not an error.
    if (!g || p.state < 0) return info;
    const AnimatorState& s = g->layers[layer].states[p.state];
    const auto& clip = layers_[layer].clips[p.state];
    info.name = s.name;
    info.nameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = p.time;
    info.length = StateLength(layer, p.state);
    info.loop = clip && clip->loop;
    info.speed = s.speed;
    info.speedMultiplier = speed_;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    EnsureBound();
    if (!ValidLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    return MakeInfo(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    EnsureBound();
    if (!ValidLayer(layer, "GetNextAnimatorStateInfo")) return {};
    const LayerRuntime& rt = layers_[layer];
    return rt.inTransition ? MakeInfo(layer, rt.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    EnsureBound();
    if (!ValidLayer(layer, "IsInTransition")) return false;
    return layers_[layer].inTransition;
}

float Animator::GetLayerWeight(int layer) const {
    EnsureBound();
    if (!ValidLayer(layer, "GetLayerWeight")) return 0;
    return layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureBound();
    if (!ValidLayer(layer, "SetLayerWeight")) return;
    // The weight of layer 0 is stored as well, but Tick blends that layer's root movement at full
    // weight.
    layers_[layer].weight = Mathf::Clamp01(weight);
}

// ------------------------------------------------------------------ parameters

namespace {

// Names seen by StringToHash, shared by all animators. They serve only to make warnings readable;
// a hash that never went through there is printed as a number.
std::unordered_map<int, std::string>& HashedNames() {
    static std::unordered_map<int, std::string> names;
    return names;
}

}  // namespace

int Animator::StringToHash(const std::string& name) {
    int hash = AnimatorHash(name);
    // When two names share a hash the first one stays, so a warning may show the other name.
    HashedNames().try_emplace(hash, name);
    return hash;
}

// Finds a parameter's place in parameters_, or -1 with one warning for a given hash. Reads may
// treat bools and triggers alike, writes may not: GetBool on a trigger returns its state, while
// SetBool on it warns and changes nothing.
int Animator::ParameterIndex(int hash, ParamType type, bool forWrite) const {
    const AnimatorController* g = graph();
    int index = g ? g->FindParameter(hash) : -1;
    if (index < 0) {
        if (warned_.insert(hash).second) {
            auto known = HashedNames().find(hash);
            if (known != HashedNames().end())
                Log::Warning("Animator '{0}': parameter '{1}' does not exist", name(), known->second);
            else
                Log::Warning("Animator '{0}': parameter {1} does not exist", name(), hash);
        }
        return -1;
    }
    ParamType actual = g->parameters[index].type;
    bool boolish = (type == ParamType::Bool || type == ParamType::Trigger) &&
                   (actual == ParamType::Bool || actual == ParamType::Trigger) && !forWrite;
    if (actual != type && !boolish) {
        if (warned_.insert(hash ^ 0x7a000000).second)
            Log::Warning("Animator '{0}': parameter '{1}' is not of the type asked for", name(),
                         g->parameters[index].name);
        return -1;
    }
    return index;
}

bool Animator::HasParameter(int hash) const {
    const AnimatorController* g = graph();
    return g && g->FindParameter(hash) >= 0;
}

int Animator::parameterCount() const {
    EnsureBound();
    return static_cast<int>(parameters_.size());
}

void Animator::SetBool(int hash, bool value) {
    int i = ParameterIndex(hash, ParamType::Bool, true);
    if (i >= 0) parameters_[i].b = value;
}
bool Animator::GetBool(int hash) const {
    int i = ParameterIndex(hash, ParamType::Bool, false);
    return i >= 0 && parameters_[i].b;
}
void Animator::SetFloat(int hash, float value) {
    int i = ParameterIndex(hash, ParamType::Float, true);
    if (i < 0) return;
    parameters_[i].f = value;
    // A value set outright has no speed; a damped call that follows starts from rest.
    parameters_[i].velocity = 0;
}
void Animator::SetFloat(int hash, float value, float dampTime, float deltaTime) {
    int i = ParameterIndex(hash, ParamType::Float, true);
    if (i < 0) return;
    ParameterValue& p = parameters_[i];
    // Without a usable damping time the value is set at once.
    if (dampTime <= 0 || !std::isfinite(dampTime)) {
        p.f = value;
        p.velocity = 0;
        return;
    }
    // No time has passed, so neither the value nor its velocity changes.
    if (deltaTime <= 0) return;
    // The velocity is kept with the parameter between calls, so smooth movement needs one call per
    // frame.
    p.f = Mathf::SmoothDamp(p.f, value, p.velocity, dampTime, deltaTime);
}
float Animator::GetFloat(int hash) const {
    int i = ParameterIndex(hash, ParamType::Float, false);
    return i >= 0 ? parameters_[i].f : 0.0f;
}
void Animator::SetInteger(int hash, int value) {
    int i = ParameterIndex(hash, ParamType::Int, true);
    if (i >= 0) parameters_[i].i = value;
}
int Animator::GetInteger(int hash) const {
    int i = ParameterIndex(hash, ParamType::Int, false);
    return i >= 0 ? parameters_[i].i : 0;
}
void Animator::SetTrigger(int hash) {
    int i = ParameterIndex(hash, ParamType::Trigger, true);
    // Stays raised until a transition that tests it is taken or ResetTrigger lowers it, even over
    // many frames.
    if (i >= 0) parameters_[i].b = true;
}
void Animator::ResetTrigger(int hash) {
    int i = ParameterIndex(hash, ParamType::Trigger, true);
    if (i >= 0) parameters_[i].b = false;
}

// ------------------------------------------------------------------ requests

int Animator::FindStateLayer(int stateHash, int& layer, const char* operation) const {
    const AnimatorController* g = graph();
    if (!g) {
        Log::Warning("Animator '{0}': {1}: no controller", name(), operation);
        return -1;
    }
    if (layer == -1) {
        for (size_t l = 0; l < g->layers.size(); ++l) {
            int s = g->FindState(static_cast<int>(l), stateHash);
            if (s >= 0) {
                layer = static_cast<int>(l);
                return s;
            }
        }
        return -1;
    }
    if (!ValidLayer(layer, operation)) return -1;
    return g->FindState(layer, stateHash);
}

void Animator::Request_(int stateHash, int layer, const Request& request, const char* operation) {
    // The lookup may overwrite `layer`; the warning should show what the caller asked for.
    int requestedLayer = layer;
    int state = FindStateLayer(stateHash, layer, operation);
    if (state < 0) {
        // No controller and a missing layer are reported by the lookup already.
        if (graph() && layer >= -1 && (requestedLayer == -1 || layer < static_cast<int>(layers_.size()))) {
            auto known = HashedNames().find(stateHash);
            if (known != HashedNames().end())
                Log::Warning("Animator '{0}': {1}: state '{2}' could not be found in layer {3}", name(),
                             operation, known->second, requestedLayer);
            else
                Log::Warning("Animator '{0}': {1}: state {2} could not be found in layer {3}", name(),
                             operation, stateHash, requestedLayer);
        }
        return;
    }
    Request r = request;
    r.state = state;
    // Each layer has one slot, so the last request before a Tick replaces earlier ones. Nothing
    // about the playing state changes until ApplyRequest runs.
    layers_[layer].request = r;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    const AnimatorController* g = graph();
    if (g) {
        // The lookup writes the layer it found into its argument; the copy keeps the caller's -1
        // for the warning and for the call below.
        int l = layer;
        if (FindStateLayer(AnimatorHash(stateName), l, "Play") < 0) {
            if (layer == -1 || (layer >= 0 && layer < static_cast<int>(layers_.size())))
                Log::Warning("Animator '{0}': Play: state '{1}' could not be found in layer {2}", name(),
                             stateName, layer);
            return;
        }
    }
    // Reached without a controller as well, so that the hash overload logs the missing controller.
    // The lookup above exists to put the state's name into the warning, as a hash alone may have
    // no known name.
    Play(AnimatorHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    Request r;
    r.kind = RequestKind::Play;
    r.time = normalizedTime;
    Request_(stateNameHash, layer, r, "Play");
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    const AnimatorController* g = graph();
    if (g) {
        int l = layer;
        if (FindStateLayer(AnimatorHash(stateName), l, "CrossFade") < 0) {
            if (layer == -1 || (layer >= 0 && layer < static_cast<int>(layers_.size())))
                Log::Warning("Animator '{0}': CrossFade: state '{1}' could not be found in layer {2}", name(),
                             stateName, layer);
            return;
        }
    }
    CrossFade(AnimatorHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    Request r;
    r.kind = RequestKind::CrossFade;
    r.time = normalizedTimeOffset;
    // A negative, infinite or NaN duration becomes 0, which makes the change immediate.
    r.duration =
        std::isfinite(normalizedTransitionDuration) ? std::max(0.0f, normalizedTransitionDuration) : 0;
    Request_(stateNameHash, layer, r, "CrossFade");
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    const AnimatorController* g = graph();
    if (g) {
        int l = layer;
        if (FindStateLayer(AnimatorHash(stateName), l, "CrossFadeInFixedTime") < 0) {
            if (layer == -1 || (layer >= 0 && layer < static_cast<int>(layers_.size())))
                Log::Warning(
                    "Animator '{0}': CrossFadeInFixedTime: state '{1}' could not be found in layer {2}",
                    name(), stateName, layer);
            return;
        }
    }
    CrossFadeInFixedTime(AnimatorHash(stateName), fixedTransitionDuration, layer, fixedTimeOffset);
}

void Animator::CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    Request r;
    r.kind = RequestKind::CrossFade;
    // The offset is divided by the state's length later, so it has to be a real number by then.
    // Both values stay in seconds here because the target's length depends on the clip bound when
    // the request is applied.
    r.time = std::isfinite(fixedTimeOffset) ? fixedTimeOffset : 0;
    r.timeInSeconds = true;
    r.duration = std::isfinite(fixedTransitionDuration) ? std::max(0.0f, fixedTransitionDuration) : 0;
    r.fixedDuration = true;
    Request_(stateNameHash, layer, r, "CrossFadeInFixedTime");
}

// ------------------------------------------------------------------ state changes

void Animator::Enter(int layer, const Playback& p) {
    if (p.state < 0) return;
    auto& list = layers_[layer].behaviours[p.state];
    // Most of the work is building the info, so a state without behaviours skips it.
    if (list.empty()) return;
    AnimatorStateInfo info = MakeInfo(layer, p);
    for (auto& b : list) b->OnStateEnter(this, info, layer);
}

void Animator::Exit(int layer, const Playback& p) {
    if (p.state < 0) return;
    auto& list = layers_[layer].behaviours[p.state];
    if (list.empty()) return;
    AnimatorStateInfo info = MakeInfo(layer, p);
    for (auto& b : list) b->OnStateExit(this, info, layer);
}

// Begins a blend to state `to`. The target is entered at once while the old state is still
// current, and the old one is left when the blend completes. With no duration both happen in this
// call: enter the new state, exit the old, then raise the change.
void Animator::StartTransition(int layer, int to, float offset, float durationSeconds) {
    LayerRuntime& rt = layers_[layer];
    rt.next = Playback{to, offset, true};
    rt.inTransition = true;
    rt.transitionElapsed = 0;
    rt.transitionDuration = durationSeconds;
    Enter(layer, rt.next);
    if (durationSeconds <= 0) CompleteTransition(layer);
}

void Animator::CompleteTransition(int layer) {
    LayerRuntime& rt = layers_[layer];
    if (!rt.inTransition) return;
    Playback from = rt.current;
    // The target keeps the time it reached during the blend. The layer is switched over before
    // Exit runs, so a behaviour asking for the current state from OnStateExit already sees the new
    // one.
    rt.current = rt.next;
    rt.next = Playback{};
    rt.inTransition = false;
    rt.transitionElapsed = rt.transitionDuration = 0;
    Exit(layer, from);
    RaiseStateChanged(layer, from.state, rt.current.state);
}

void Animator::RaiseStateChanged(int layer, int from, int to) {
    // Saves the name lookups when nobody listens. A layer that had no state before is reported
    // with an empty name.
    if (layerStateChanged.IsEmpty()) return;
    const auto& states = bound_->graph()->layers[layer].states;
    static const std::string none;
    auto nameOf = [&states](int s) -> const std::string& {
        return s >= 0 && s < static_cast<int>(states.size()) ? states[s].name : none;
    };
    layerStateChanged.Raise(layer, nameOf(from), nameOf(to));
}

// Carries out the stored request of one layer, called by Tick before playback advances.
void Animator::ApplyRequest(int layer) {
    LayerRuntime& rt = layers_[layer];
    Request r = rt.request;
    // Emptied before any callback runs, so a request made from OnStateEnter or OnStateExit
    // survives for the next Tick.
    rt.request = Request{};
    if (r.kind == RequestKind::None || r.state < 0) return;
    if (r.kind == RequestKind::Play) {
        if (r.time == kNoTime) {
            if (!rt.inTransition && rt.current.state == r.state) return;  // keeps playing
            if (rt.inTransition && rt.next.state == r.state) {
                // Jump to the end of the blend already under way.
                CompleteTransition(layer);
                return;
            }
        }
        // A Play cuts straight to the state. During a blend both states have been entered, so both
        // get their exit before the new one is entered.
        Playback old = rt.current, oldNext = rt.next;
        bool wasBlending = rt.inTransition;
        rt.inTransition = false;
        rt.next = Playback{};
        rt.current = Playback{r.state, std::isfinite(r.time) ? r.time : 0.0f, true};
        Exit(layer, old);
        if (wasBlending) Exit(layer, oldNext);
        Enter(layer, rt.current);
        RaiseStateChanged(layer, old.state, rt.current.state);
        return;
    }
    // Cross-fade: a blend already under way towards the same state carries on.
    if (rt.inTransition && rt.next.state == r.state && r.time == kNoTime) return;
    // A layer holds at most two states at a time, so the running blend is finished first and its
    // target becomes the state to fade from.
    if (rt.inTransition) CompleteTransition(layer);
    float offset = 0;
    // An offset in seconds is turned into normalised time with the target's length: 0.5 s into a 2
    // s state is 0.25.
    if (r.timeInSeconds)
        offset = r.time / StateLength(layer, r.state);
    else if (std::isfinite(r.time))
        offset = r.time;
    // A duration that is not fixed is a share of the state being left: 0.25 of a 2 s state blends
    // for 0.5 s. With no state to leave the change is immediate.
    float seconds = r.fixedDuration
                        ? r.duration
                        : r.duration * (rt.current.state >= 0 ? StateLength(layer, rt.current.state) : 0);
    StartTransition(layer, r.state, offset, seconds);
}

// All conditions must hold, so a transition without any passes. The conditions' parameter numbers
// index parameters_ directly.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& v = parameters_[c.parameter];
        ParamType type = bound_->graph()->parameters[c.parameter].type;
        float number = type == ParamType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Whole numbers are compared, with the threshold rounded to the nearest: a
                // threshold of 1.6 matches 2.
                ok = v.i == static_cast<int>(std::lround(c.threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Runs for the transition that was chosen only; triggers tested by transitions that failed stay
// raised.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (bound_->graph()->parameters[c.parameter].type == ParamType::Trigger)
            parameters_[c.parameter].b = false;
}

namespace {
// Whether normalised time passed exitTime while moving from t0 to t1. Below 1 the exit time recurs
// every cycle; from 1 up it is passed once.
bool PassedExitTime(float exitTime, float t0, float t1, bool fresh) {
    if (t1 < t0) return false;
    if (exitTime < 1) {
        // k is the first cycle whose exit point still lies ahead. For exit time 0.75, a step from
        // 1.7 to 1.8 gives k = 1 and passes at 1.75. A step starting exactly at 0.75 gives k = 1
        // too and waits for 1.75, unless the state is fresh: then k = 0 and it passes at once.
        float k = fresh ? std::ceil(t0 - exitTime) : std::floor(t0 - exitTime) + 1;
        return k + exitTime <= t1;
    }
    return (fresh ? t0 <= exitTime : t0 < exitTime) && exitTime <= t1;
}
}  // namespace

// Starts at most one transition for a layer, judged by the span t0 to t1 its current state has
// just played. While a blend runs nothing is evaluated, so blends are interrupted by requests, not
// by other transitions.
void Animator::EvaluateTransitions(int layer, float t0, float t1, bool fresh) {
    LayerRuntime& rt = layers_[layer];
    if (rt.inTransition || rt.current.state < 0) return;
    const AnimatorControllerLayer& def = bound_->graph()->layers[layer];
    const AnimatorStateTransition* chosen = nullptr;
    // Any-state transitions come first, then the current state's own, each in authored order.
    for (int pass = 0; pass < 2 && !chosen; ++pass)
        for (const AnimatorStateTransition& t : def.transitions) {
            if (pass == 0 ? t.from != -1 : t.from != rt.current.state) continue;
            // Without this an any-state transition whose conditions stay true would restart its
            // own target again and again.
            if (t.from == -1 && t.to == rt.current.state && !t.canTransitionToSelf) continue;
            if (t.hasExitTime && !PassedExitTime(t.exitTime, t0, t1, fresh)) continue;
            if (!ConditionsHold(t)) continue;
            chosen = &t;
            break;
        }
    if (!chosen) return;
    // Lowered before the target is entered, so a trigger raised again in OnStateEnter is not lost.
    ConsumeTriggers(*chosen);
    float seconds =
        chosen->hasFixedDuration ? chosen->duration : chosen->duration * StateLength(layer, rt.current.state);
    StartTransition(layer, chosen->to, chosen->offset, seconds);
}

// ------------------------------------------------------------------ the step

void Animator::Advance(Playback& p, int layer, float step, float& t0, float& t1,
                       std::vector<PendingEvent>& events, Vector3& rootPosition, float& rootYaw,
                       bool& hasPosition, bool& hasYaw) {
    t0 = t1 = p.time;
    rootPosition = Vector3();
    rootYaw = 0;
    hasPosition = hasYaw = false;
    if (p.state < 0) return;
    const AnimatorState& s = bound_->graph()->layers[layer].states[p.state];
    float length = StateLength(layer, p.state);
    // Playback time is normalised and keeps counting over cycles. A step of 0.1 s at speed 1 in a
    // 2 s state adds 0.05.
    t1 = t0 + step * s.speed / length;
    p.time = t1;
    const auto& clip = layers_[layer].clips[p.state];
    if (clip) {
        if (clip->hasRootMotion()) {
            hasPosition = clip->rootMotion.movesPosition();
            hasYaw = clip->rootMotion.turns();
            clip->rootMotion.Delta(t0, t1, clip->length, clip->loop, rootPosition, rootYaw);
        }
        // Layers above the base are silent while their weight is 0.
        bool fires = layer == 0 || layers_[layer].weight > 0;
        if (fires) {
            float span = t1 - t0;
            clip->EventsBetween(t0, t1, p.fresh, [&](const AnimationEvent& e, float at) {
                // Stores how far into the step the event lies, from 0 to 1, so events of clips
                // with different lengths can be ordered together. An event at 0.5 in a step from
                // 0.4 to 0.6 lies at about 0.5 of it; a step without span gives 0.
                events.push_back(PendingEvent{span > 0 ? (at - t0) / span : 0.0f, e, clip->name});
            });
        }
    }
}

// One step of the whole animator. For each layer: pending enter, stored request, playback, blend
// or transition check, root movement, OnStateUpdate. After all layers: events, root motion, then
// pose and IK, which need the object in its final place.
void Animator::Tick(float deltaTime) {
    EnsureBound();
    deltaPosition_ = Vector3();
    deltaRotation_ = Quaternion::identity();
    lastDeltaTime_ = deltaTime;
    const AnimatorController* g = bound_ ? bound_->graph() : nullptr;
    if (!g) return;
    // Must come before any playback, as the state lengths come from the resolved clips.
    if (boundVersion_ != bound_->version()) ResolveClips();
    float step = deltaTime * speed_;
    std::vector<PendingEvent> events;
    Vector3 rootPosition;
    float rootYaw = 0;

    for (size_t li = 0; li < layers_.size(); ++li) {
        int l = static_cast<int>(li);
        LayerRuntime& rt = layers_[l];
        if (rt.enterPending) {
            rt.enterPending = false;
            Enter(l, rt.current);
        }
        // Applied before the advance, so a requested state already plays during this step.
        ApplyRequest(l);
        // Kept aside because the flag is cleared after the advance, while the exit-time test below
        // still has to know whether the state had just begun.
        bool fresh = rt.current.fresh;
        float t0 = 0, t1 = 0, n0 = 0, n1 = 0, yawA = 0, yawB = 0;
        Vector3 posA, posB;
        bool posOnA = false, yawOnA = false, posOnB = false, yawOnB = false;
        Advance(rt.current, l, step, t0, t1, events, posA, yawA, posOnA, yawOnA);
        rt.current.fresh = false;
        float blend = 0;
        if (rt.inTransition) {
            Advance(rt.next, l, step, n0, n1, events, posB, yawB, posOnB, yawOnB);
            rt.next.fresh = false;
            // The absolute value lets a blend finish even when playback runs backwards.
            rt.transitionElapsed += std::fabs(step);
            blend =
                rt.transitionDuration > 0 ? Mathf::Clamp01(rt.transitionElapsed / rt.transitionDuration) : 1;
            // posA and posB were taken before the switch, and blend is 1 here, so the mix below
            // uses the target's movement alone.
            if (blend >= 1) CompleteTransition(l);
        } else {
            // The transition is judged after the state has moved; its target starts to advance
            // with the next Tick.
            EvaluateTransitions(l, t0, t1, fresh);
        }
        // Each channel combines separately: a layer that only turns leaves lower layers' movement.
        float w = l == 0 ? 1.0f : rt.weight;
        // For a lower movement of 2 and a layer movement of 4 at weight 0.25, an additive layer
        // gives 2 + 1 = 3 and an overriding one 1.5 + 1 = 2.5.
        bool additive = g->layers[l].blending == AnimatorLayerBlendingMode::Additive;
        if (posOnA || posOnB) {
            Vector3 layerPos = posA * (1 - blend) + posB * blend;
            rootPosition = additive ? rootPosition + layerPos * w : rootPosition * (1 - w) + layerPos * w;
        }
        if (yawOnA || yawOnB) {
            float layerYaw = yawA * (1 - blend) + yawB * blend;
            rootYaw = additive ? rootYaw + layerYaw * w : rootYaw * (1 - w) + layerYaw * w;
        }
        // Uses the state that is current after any change above, so a state that became current in
        // this step gets its update right after its enter.
        if (rt.current.state >= 0 && !rt.behaviours[rt.current.state].empty()) {
            AnimatorStateInfo info = MakeInfo(l, rt.current);
            for (auto& b : rt.behaviours[rt.current.state]) b->OnStateUpdate(this, info, l);
        }
        if (rt.inTransition && rt.next.state >= 0 && !rt.behaviours[rt.next.state].empty()) {
            AnimatorStateInfo info = MakeInfo(l, rt.next);
            for (auto& b : rt.behaviours[rt.next.state]) b->OnStateUpdate(this, info, l);
        }
    }

    // Events of every layer in the order playback passed them within this step.
    std::stable_sort(events.begin(), events.end(),
                     [](const PendingEvent& a, const PendingEvent& b) { return a.at < b.at; });
    // Sent after all layers have finished, so receivers see settled states and a request they make
    // waits for the next Tick.
    for (const PendingEvent& pe : events) {
        if (!IsAlive() || !gameObject()) break;
        MessageArg arg;
        arg.intValue = pe.event.intParameter;
        arg.floatValue = pe.event.floatParameter;
        arg.stringValue = pe.event.stringParameter;
        // SendMessage returning 0 means nobody took the call. That is reported once for each
        // function name, and this record is not cleared by Bind.
        if (gameObject()->SendMessage(pe.event.functionName, arg) == 0 &&
            unansweredEvents_.insert(pe.event.functionName).second)
            Log::Warning(
                "Animator '{0}': the event at {1}s of clip '{2}' calls {3}, which no component of '{0}' "
                "receives",
                name(), pe.event.time, pe.clip, pe.event.functionName);
    }
    if (!IsAlive()) return;

    Transform* t = transform();
    // The movement is turned by the object's rotation before this step's turn is added. Both
    // deltas must be set before ApplyRootMotion, where handlers may read them.
    deltaPosition_ = t ? t->rotation() * rootPosition : rootPosition;
    deltaRotation_ = Quaternion::Euler(0, rootYaw, 0);
    ApplyRootMotion(deltaTime);
    if (!IsAlive()) return;
    if (IHumanoidAvatar* avatar = Avatar()) avatar->ApplyAnimatedPose();
    RunIKPass();
}

Vector3 Animator::velocity() const {
    // A zero-length step has no velocity (rather than a division by zero).
    if (!(lastDeltaTime_ > 0)) return Vector3();
    return deltaPosition_ * (1.0f / lastDeltaTime_);
}

// Hands the step's movement to the object's own OnAnimatorMove receivers, found by interface or by
// registered message. If at least one took it, the default movement is skipped, as otherwise the
// object would move twice.
void Animator::ApplyRootMotion(float /*deltaTime*/) {
    if (!applyRootMotion_ || !gameObject()) return;
    bool handled = false;
    std::vector<Ref<Component>> list;
    // References instead of the live list, since a handler may add or destroy components during
    // the walk.
    for (const auto& c : gameObject()->components()) list.emplace_back(c.get());
    for (auto& ref : list) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<IAnimatorMoveHandler*>(c)) {
            h->OnAnimatorMove();
            handled = true;
        } else if (const TypeInfo* info = TypeRegistry::Instance().Of(*c)) {
            if (const MessageHandler* m = info->FindMessage("OnAnimatorMove")) {
                (*m)(c, MessageArg{});
                handled = true;
            }
        }
    }
    if (handled || !IsAlive()) return;
    Transform* t = transform();
    t->set_position(t->position() + deltaPosition_);
    t->set_rotation(t->rotation() * deltaRotation_);
}

// Collects IK goals from the object's handlers and gives them to the avatar in one request. Does
// nothing unless some layer has its IK pass switched on.
void Animator::RunIKPass() {
    const AnimatorController* g = bound_ ? bound_->graph() : nullptr;
    if (!g || !gameObject()) return;
    bool any = false;
    for (const auto& l : g->layers) any = any || l.ikPass;
    if (!any) return;
    // Weights do not carry over: a handler has to set them in every pass or its goal has no
    // effect.
    for (auto& goal : ik_) goal.positionWeight = goal.rotationWeight = 0;
    lookAt_.weight = 0;
    bodyMoved_ = false;
    IHumanoidAvatar* avatar = Avatar();
    if (avatar) {
        static constexpr HumanBodyBones kEnds[4] = {HumanBodyBones::LeftFoot, HumanBodyBones::RightFoot,
                                                    HumanBodyBones::LeftHand, HumanBodyBones::RightHand};
        for (int i = 0; i < 4; ++i)
            if (Transform* bone = avatar->GetBone(kEnds[i])) {
                // Goals start at the animated bones, so a handler that sets just a weight holds
                // the limb where it is. The order of kEnds is the order of the records in ik_.
                ik_[i].position = bone->position();
                ik_[i].rotation = bone->rotation();
            }
    }
    ++ikPassCount_;
    for (size_t l = 0; l < g->layers.size(); ++l) {
        // Handlers are called once for each layer with an IK pass. They all write to the same
        // records, so for one goal the last writer wins.
        if (!g->layers[l].ikPass) continue;
        std::vector<Ref<Component>> list;
        for (const auto& c : gameObject()->components()) list.emplace_back(c.get());
        for (auto& ref : list) {
            Component* c = ref.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<IAnimatorIKHandler*>(c)) {
                h->OnAnimatorIK(static_cast<int>(l));
            } else if (const TypeInfo* info = TypeRegistry::Instance().Of(*c)) {
                if (const MessageHandler* m = info->FindMessage("OnAnimatorIK"))
                    (*m)(c, MessageArg(static_cast<int>(l)));
            }
        }
        if (!IsAlive()) return;
    }
    HumanoidIKRequest request;
    for (int i = 0; i < 4; ++i) request.goals[i] = ik_[i];
    request.lookAt = lookAt_;
    request.moveBody = bodyMoved_;
    request.bodyPosition = bodyPosition_;
    // From here bodyPosition() reads the hips again and no longer the value a handler set.
    bodyMoved_ = false;
    // Handlers may have removed the skeleton meanwhile: look again.
    if (avatar && (avatar = Avatar())) avatar->SolveHumanoidIK(request);
}

// Gives the first avatar component that is alive and enabled, or null. The cached list holds plain
// pointers, which is why any change to the world's components version rebuilds it before one is
// used.
IHumanoidAvatar* Animator::Avatar() const {
    GameObject* go = gameObject();
    if (!go) return nullptr;
    // Which components are avatars is remembered while no component comes or goes in the world (an
    // object outside a world looks each time); whether one is alive and enabled is asked each time.
    const World* world = go->world();
    if (!world || avatarsWorld_ != world || avatarsVersion_ != world->componentsVersion()) {
        avatars_.clear();
        for (const auto& c : go->components())
            if (auto* avatar = dynamic_cast<IHumanoidAvatar*>(c.get())) avatars_.push_back({c.get(), avatar});
        avatarsWorld_ = world;
        avatarsVersion_ = world ? world->componentsVersion() : 0;
    }
    for (const KnownAvatar& a : avatars_)
        if (a.component->IsAlive() && a.component->isActiveAndEnabled()) return a.avatar;
    return nullptr;
}

// ------------------------------------------------------------------ IK records

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    // Position and rotation take effect only with a weight above 0, and an avatar's bones
    // overwrite them at the start of each IK pass, so they belong in OnAnimatorIK.
    ik_[Goal(goal)].position = position;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    ik_[Goal(goal)].positionWeight = Mathf::Clamp01(weight);
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    ik_[Goal(goal)].rotation = rotation;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    ik_[Goal(goal)].rotationWeight = Mathf::Clamp01(weight);
}
void Animator::SetLookAtPosition(const Vector3& position) {
    lookAt_.position = position;
}
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    lookAt_.weight = Mathf::Clamp01(weight);
    lookAt_.bodyWeight = Mathf::Clamp01(bodyWeight);
    lookAt_.headWeight = Mathf::Clamp01(headWeight);
    lookAt_.eyesWeight = Mathf::Clamp01(eyesWeight);
    lookAt_.clampWeight = Mathf::Clamp01(clampWeight);
}
Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    IHumanoidAvatar* avatar = Avatar();
    return avatar ? avatar->GetBone(bone) : nullptr;
}
// Prefers a position set during this IK pass, then the hips bone, then the object itself, so it
// gives a usable place without a skeleton too.
Vector3 Animator::bodyPosition() const {
    if (bodyMoved_) return bodyPosition_;
    Transform* hips = GetBoneTransform(HumanBodyBones::Hips);
    if (hips) return hips->position();
    return transform() ? transform()->position() : Vector3();
}
void Animator::set_bodyPosition(const Vector3& position) {
    bodyPosition_ = position;
    // Tells the IK pass to move the body; without it the stored position is ignored.
    bodyMoved_ = true;
}

// ------------------------------------------------------------------ component

void Animator::Fields(FieldVisitor& visitor) {
    Behaviour::Fields(visitor);
    visitor("runtimeAnimatorController", controller_);
    visitor("applyRootMotion", applyRootMotion_);
    visitor("speed", speed_);
    visitor("updateMode", updateMode_);
}

void Animator::OnEnable() {
    if (registered_) return;
    // An object without a world registers with the current one. When there is none either,
    // registered_ stays false and a later OnEnable tries again.
    if (World* w = gameObject() ? gameObject()->world() : World::Current()) {
        w->System<AnimationSystem>().Add(this);
        registered_ = true;
    }
}

void Animator::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    if (World* w = gameObject() ? gameObject()->world() : World::Current())
        if (AnimationSystem* s = w->FindSystem<AnimationSystem>()) s->Remove(this);
}

void Animator::OnDestroy() {
    // Covers destruction while still enabled; after a normal disable the flag makes this do
    // nothing.
    OnDisable();
}

}  // namespace engine
