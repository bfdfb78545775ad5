#pragma once
#include "engine/input/InputSystem.h"

namespace engine {

// The mouse cursor's lock and visibility in the current world (headless: state only).
struct Cursor {
    static CursorLockMode lockState();
    static void set_lockState(CursorLockMode mode);
    static bool visible();
    static void set_visible(bool value);
};

}  // namespace engine
