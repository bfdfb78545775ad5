/*
 * Turns raw device state into one frame's axes, buttons and keys, then answers queries from that
 * snapshot. PreFrame polls the source, derives key edges, feeds the new key set into the named
 * buttons, replays queued virtual button operations and updates the axes, which read the same key
 * set. Buttons and virtual buttons keep separate edge maps that are merged only when a button is
 * queried. Axis values from settings, script and virtual input are likewise merged on reading, so
 * a virtual axis counts as soon as it is set.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Returns the target itself once it is within reach, so the value lands exactly and cannot
// overshoot: with a step of 0.25, 0 moves to 0.25 and 0.9 moves to 1.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

bool AnyHeld(const std::vector<KeyCode>& keys, const std::set<KeyCode>& held) {
    for (KeyCode k : keys)
        if (held.count(k)) return true;
    return false;
}

// The strict comparison keeps the earlier value on a tie, so merging 1 and then -1 leaves 1.
void Merge(float value, float& best) {
    if (std::fabs(value) > std::fabs(best)) best = value;
}

}  // namespace

void InputSystem::Configure(InputSettings settings) {
    settings_ = std::move(settings);
    // States match axes by index, so old smoothing must not carry over to whatever axis now has
    // that index. Button edges and held keys are kept.
    axisStates_.assign(settings_.axes.size(), AxisState{});
    reported_.clear();
}

void InputSystem::PreFrame() {
    // Without a source, the frame uses whatever was written through device().
    if (source_) source_->Poll(world_.time().unscaledTime, device_);

    // Keys: a tap counts as held for this frame only.
    std::set<KeyCode> now = device_.keysHeld;
    now.insert(device_.keyTaps.begin(), device_.keyTaps.end());
    // Both edge sets compare against last frame's keys_, so keys_ may be replaced only after the
    // two loops. A tap of a key that was already held gives no new down.
    keysDown_.clear();
    keysUp_.clear();
    for (KeyCode k : now)
        if (!keys_.count(k)) keysDown_.insert(k);
    for (KeyCode k : keys_)
        if (!now.count(k)) keysUp_.insert(k);
    keys_ = std::move(now);

    // Named buttons: bound keys, or held or tapped by name.
    std::set<std::string> buttonsHeld = device_.buttonsHeld;
    buttonsHeld.insert(device_.buttonTaps.begin(), device_.buttonTaps.end());
    for (const InputButton& b : settings_.buttons)
        if (AnyHeld(b.keys, keys_)) buttonsHeld.insert(b.name);
    UpdateEdges(buttons_, buttonsHeld);

    // Virtual buttons: a down and an up in the same frame still make a one-frame press.
    std::set<std::string> virtualNow;
    // Names with a Down in this batch. Down then Up leaves virtualHeld_ without the name, so it
    // goes into virtualNow to be down this frame and up the next; an Up alone simply releases.
    std::set<std::string> wentDown;
    for (const VirtualOp& op : virtualOps_) {
        switch (op.kind) {
            case VirtualOp::Down:
                virtualHeld_.insert(op.name);
                wentDown.insert(op.name);
                break;
            case VirtualOp::Up:
                if (wentDown.count(op.name)) virtualNow.insert(op.name);
                virtualHeld_.erase(op.name);
                break;
            case VirtualOp::Press:
                virtualNow.insert(op.name);
                break;
        }
    }
    virtualOps_.clear();
    virtualNow.insert(device_.virtualTaps.begin(), device_.virtualTaps.end());
    // Added after the replay, so a name still held at the end of the batch counts, while one
    // released in it does not.
    virtualNow.insert(virtualHeld_.begin(), virtualHeld_.end());
    UpdateEdges(virtualButtons_, virtualNow);

    mousePosition_ = device_.mousePosition;
    mouseDelta_ = device_.mouseDelta;
    scroll_ = device_.scrollDelta;
    scriptAxes_ = device_.axes;
    // Runs after the key set, mouse delta and scroll are refreshed, because it reads all three.
    UpdateAxes(world_.time().unscaledDeltaTime);

    // Clicks queue up across frames until they are taken from PendingClicks. The device is cleared
    // last, since every step above reads from it.
    for (ClickRequest& click : device_.clicks) clicks_.push_back(std::move(click));
    device_.ClearFrameEvents();
}

// Known names are updated first and new ones added after; the other way round, the first loop
// would find a new name already held and wipe its down flag. Entries are kept after release, so
// `up` turns false on the next call.
void InputSystem::UpdateEdges(std::map<std::string, Edge>& edges, const std::set<std::string>& heldNow) {
    for (auto& [name, edge] : edges) {
        const bool held = heldNow.count(name) > 0;
        edge.down = held && !edge.held;
        edge.up = !held && edge.held;
        edge.held = held;
    }
    for (const std::string& name : heldNow) {
        auto [it, added] = edges.try_emplace(name);
        if (added) it->second = Edge{true, true, false};
    }
}

void InputSystem::UpdateAxes(float dt) {
    // Written as a negated test so that NaN also becomes 0. With dt at 0 key axes keep their
    // smoothed value, unless snap resets it.
    if (!(dt > 0)) dt = 0;
    axisStates_.resize(settings_.axes.size());
    for (size_t i = 0; i < settings_.axes.size(); ++i) {
        const InputAxis& a = settings_.axes[i];
        AxisState& s = axisStates_[i];
        float value = 0, raw = 0;
        switch (a.kind) {
            case InputAxis::Kind::Keys: {
                // Opposite directions held together cancel to 0, and the axis then falls back by
                // gravity.
                const float target =
                    (AnyHeld(a.positive, keys_) ? 1.f : 0.f) - (AnyHeld(a.negative, keys_) ? 1.f : 0.f);
                float v = s.smoothed;
                if (target != 0) {
                    // With snap, v = 0.8, target -1, sensitivity 3 and dt 0.1 give -0.3; without
                    // it the value only slides down to 0.5.
                    if (a.snap && v * target < 0) v = 0;
                    v = MoveTowards(v, target, a.sensitivity * dt);
                } else {
                    v = MoveTowards(v, 0, a.gravity * dt);
                }
                s.smoothed = v;  // unfiltered, so smoothing carries on from it next frame
                value = std::fabs(v) < a.deadZone ? 0 : v;
                raw = target;
                break;
            }
            case InputAxis::Kind::Mouse: {
                const float d = a.mouseAxis == InputAxis::MouseAxis::X   ? mouseDelta_.x
                                : a.mouseAxis == InputAxis::MouseAxis::Y ? mouseDelta_.y
                                                                         : scroll_;
                // The delta already covers one frame, so it is not scaled by dt, and neither
                // smoothing nor the dead zone applies.
                value = raw = d * a.sensitivity;
                break;
            }
            case InputAxis::Kind::Joystick: {
                auto it = device_.joystickAxes.find(a.joystickAxis);
                float r = it == device_.joystickAxes.end() ? 0 : it->second;
                // The dead zone is tested before sensitivity and the rest is not rescaled: with
                // 0.19, a reading of 0.18 gives 0 and 0.2 stays 0.2. Infinite or NaN readings
                // count as 0.
                if (!std::isfinite(r) || std::fabs(r) < a.deadZone) r = 0;
                value = raw = r * a.sensitivity;
                break;
            }
        }
        if (a.invert) {
            value = -value;
            raw = -raw;
        }
        s.value = value;
        s.raw = raw;
    }
}

// A name counts as found even when its value is 0. `raw` only selects between the settings
// entries' two values; script and virtual values are the same either way.
bool InputSystem::ReadAxis(const std::string& name, bool raw, float& out) const {
    bool found = false;
    float best = 0;
    for (size_t i = 0; i < settings_.axes.size(); ++i) {
        if (settings_.axes[i].name != name) continue;
        found = true;
        Merge(raw ? axisStates_[i].raw : axisStates_[i].value, best);
    }
    if (auto it = scriptAxes_.find(name); it != scriptAxes_.end()) {
        found = true;
        Merge(it->second, best);
    }
    if (auto it = virtualAxes_.find(name); it != virtualAxes_.end()) {
        found = true;
        Merge(it->second, best);
    }
    out = best;
    return found;
}

void InputSystem::ReportUnknown(const char* what, const std::string& name) {
    // Once per name: game code reads input every frame.
    if (reported_.insert(std::string(what) + ":" + name).second)
        Log::Error("Input {0} \"{1}\" is not set up", what, name);
}

float InputSystem::GetAxis(const std::string& name) {
    float v = 0;
    if (!ReadAxis(name, false, v)) ReportUnknown("axis", name);
    return v;
}

float InputSystem::GetAxisRaw(const std::string& name) {
    float v = 0;
    if (!ReadAxis(name, true, v)) ReportUnknown("axis", name);
    return v;
}

// Returns a pointer to the caller's `merged`, so it lives only as long as that variable. A button
// in the settings that has never been pressed has no edge yet and reads as released without a
// report.
const InputSystem::Edge* InputSystem::FindButton(const std::string& name, Edge& merged) {
    auto b = buttons_.find(name);
    auto v = virtualButtons_.find(name);
    if (b == buttons_.end() && v == virtualButtons_.end()) {
        if (!settings_.HasButton(name)) ReportUnknown("button", name);
        merged = Edge{};
        return &merged;
    }
    Edge a = b == buttons_.end() ? Edge{} : b->second;
    Edge c = v == virtualButtons_.end() ? Edge{} : v->second;
    merged.held = a.held || c.held;
    // Held by one source already, a press of the other is no new press.
    merged.down = (a.down || c.down) && !((a.held && !a.down) || (c.held && !c.down));
    // Releasing one source while the other still holds the button is not an up.
    merged.up = (a.up || c.up) && !merged.held;
    return &merged;
}

bool InputSystem::GetButton(const std::string& name) {
    Edge e;
    return FindButton(name, e)->held;
}
bool InputSystem::GetButtonDown(const std::string& name) {
    Edge e;
    return FindButton(name, e)->down;
}
bool InputSystem::GetButtonUp(const std::string& name) {
    Edge e;
    return FindButton(name, e)->up;
}

void InputSystem::SetVirtualAxis(const std::string& name, float value) {
    // A non-finite value is stored as 0, which still leaves the name defined for ReadAxis.
    virtualAxes_[name] = std::isfinite(value) ? value : 0;
}
float InputSystem::VirtualAxis(const std::string& name) const {
    auto it = virtualAxes_.find(name);
    return it == virtualAxes_.end() ? 0 : it->second;
}
void InputSystem::VirtualButtonDown(const std::string& name) {
    // Queued in call order, because PreFrame tells a short press from a plain release by whether
    // Down came before Up.
    virtualOps_.push_back({VirtualOp::Down, name});
}
void InputSystem::VirtualButtonUp(const std::string& name) {
    virtualOps_.push_back({VirtualOp::Up, name});
}
void InputSystem::VirtualPress(const std::string& name) {
    virtualOps_.push_back({VirtualOp::Press, name});
}
// This and the two queries below look at virtual edges alone, and an unknown name reads false
// without a report.
bool InputSystem::VirtualButton(const std::string& name) const {
    auto it = virtualButtons_.find(name);
    return it != virtualButtons_.end() && it->second.held;
}
bool InputSystem::VirtualButtonDownThisFrame(const std::string& name) const {
    auto it = virtualButtons_.find(name);
    return it != virtualButtons_.end() && it->second.down;
}
bool InputSystem::VirtualButtonUpThisFrame(const std::string& name) const {
    auto it = virtualButtons_.find(name);
    return it != virtualButtons_.end() && it->second.up;
}

}  // namespace engine
