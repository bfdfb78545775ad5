#pragma once
#include <string>

namespace engine {

// Axes and buttons set by on-screen controls, in the current world; Input merges them with the
// devices. An axis holds its value until set again. Button changes apply from the next frame: a
// button set down is held until set up, and a down and up within one frame (or a Press) still gives
// one frame down and the up in the frame after.
struct VirtualInput {
    static void SetAxis(const std::string& name, float value);
    static float GetAxis(const std::string& name);
    static bool AxisExists(const std::string& name);
    static void SetButtonDown(const std::string& name);
    static void SetButtonUp(const std::string& name);
    static void PressButton(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
};

}  // namespace engine
