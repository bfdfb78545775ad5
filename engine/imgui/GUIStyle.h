#pragma once
#include <string>

namespace engine {

// How a control is drawn; headless runs keep only its name.
struct GUIStyle {
    std::string name;
};

}  // namespace engine
