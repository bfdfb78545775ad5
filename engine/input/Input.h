#pragma once
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// This frame's input in the current world (see InputSystem). Reading a name that no setting, script
// or virtual control defines logs an error once and reads as zero / not held.
struct Input {
    // Smoothed for key axes; mouse and gamepad axes as they come (dead zone and sensitivity applied).
    static float GetAxis(const std::string& name);
    // Key axes without smoothing: -1, 0 or 1.
    static float GetAxisRaw(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Mouse buttons 0 (left), 1 (right), 2 (middle), up to 6.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool anyKey();
    static bool anyKeyDown();
};

}  // namespace engine
