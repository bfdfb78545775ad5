#pragma once
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/input/DeviceState.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSource.h"

namespace engine {

class World;

enum class CursorLockMode { None, Locked, Confined };

// The world's input. At the start of each frame (before physics and Update) it polls its source and
// turns the device state into this frame's axes, buttons and keys, with "down" and "up" true for
// exactly the frame in which the held state changed. Axes and buttons are named by the settings;
// named input set by a script and virtual (on-screen) input merge in: an axis reads the value
// furthest from zero, a button is held when any of its sources holds it. Key-axis smoothing runs on
// unscaled time, so menus still respond at time scale 0. Input, VirtualInput and Cursor are static
// front ends on the current world's system.
class InputSystem final : public WorldSystem {
public:
    explicit InputSystem(World& world) : world_(world) {}
    int Order() const override { return -100; }
    void PreFrame() override;
    void Shutdown() override { source_.reset(); }

    void Configure(InputSettings settings);
    const InputSettings& settings() const { return settings_; }
    void SetSource(std::shared_ptr<InputSource> source) { source_ = std::move(source); }
    InputSource* source() const { return source_.get(); }
    // The pending device state, for sources driven from outside Poll (tests, host callbacks).
    DeviceState& device() { return device_; }

    float GetAxis(const std::string& name);
    float GetAxisRaw(const std::string& name);
    bool GetButton(const std::string& name);
    bool GetButtonDown(const std::string& name);
    bool GetButtonUp(const std::string& name);
    bool GetKey(KeyCode key) const { return keys_.count(key) > 0; }
    bool GetKeyDown(KeyCode key) const { return keysDown_.count(key) > 0; }
    bool GetKeyUp(KeyCode key) const { return keysUp_.count(key) > 0; }
    bool anyKey() const { return !keys_.empty(); }
    bool anyKeyDown() const { return !keysDown_.empty(); }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return {0, scroll_}; }

    // Virtual input. Axes take effect at once; button changes at the start of the next frame, where a
    // press (or a down and up within one frame) is down for one frame and up the next.
    void SetVirtualAxis(const std::string& name, float value);
    float VirtualAxis(const std::string& name) const;
    bool HasVirtualAxis(const std::string& name) const { return virtualAxes_.count(name) > 0; }
    void VirtualButtonDown(const std::string& name);
    void VirtualButtonUp(const std::string& name);
    void VirtualPress(const std::string& name);
    bool VirtualButton(const std::string& name) const;
    bool VirtualButtonDownThisFrame(const std::string& name) const;
    bool VirtualButtonUpThisFrame(const std::string& name) const;

    CursorLockMode lockState = CursorLockMode::None;
    bool cursorVisible = true;

    // UI clicks by object path, oldest first, for the UI layer to take.
    std::deque<ClickRequest>& PendingClicks() { return clicks_; }

private:
    struct Edge {
        bool held = false, down = false, up = false;
    };
    struct AxisState {
        float smoothed = 0;  // key axes: the smoothing state before the dead zone and inversion
        float value = 0, raw = 0;
    };
    struct VirtualOp {
        enum Kind { Down, Up, Press } kind;
        std::string name;
    };
    static void UpdateEdges(std::map<std::string, Edge>& edges, const std::set<std::string>& heldNow);
    void UpdateAxes(float dt);
    // Best (furthest from zero) value for `name`; false when nothing defines it.
    bool ReadAxis(const std::string& name, bool raw, float& out) const;
    const Edge* FindButton(const std::string& name, Edge& merged);
    void ReportUnknown(const char* what, const std::string& name);

    World& world_;
    InputSettings settings_;
    std::shared_ptr<InputSource> source_;
    DeviceState device_;

    std::set<KeyCode> keys_, keysDown_, keysUp_;
    std::map<std::string, Edge> buttons_;
    std::map<std::string, Edge> virtualButtons_;
    std::set<std::string> virtualHeld_;
    std::vector<VirtualOp> virtualOps_;
    std::map<std::string, float> virtualAxes_;
    std::map<std::string, float> scriptAxes_;
    std::vector<AxisState> axisStates_;  // parallel to settings_.axes
    Vector2 mousePosition_, mouseDelta_;
    float scroll_ = 0;
    std::deque<ClickRequest> clicks_;
    std::set<std::string> reported_;
};

}  // namespace engine
