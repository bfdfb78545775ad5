#pragma once
#include <string>

#include "engine/math/Rect.h"

namespace engine {

// Immediate-mode controls, called from OnGUI (or inside GUISystem::Run) once per event.
class GUI {
public:
    // A push button. Returns true for the mouse-up that ends a left press which began on this
    // button, when the release is inside it too. Outside a GUI pass it logs an error and returns
    // false.
    static bool Button(const Rect& position, const std::string& text);
};

}  // namespace engine
