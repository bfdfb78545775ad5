#pragma once
#include <string>

#include "engine/math/Vector3.h"
#include "ui/UIWindow.h"

// The item menu window. It has no registry entry, so the window manager never opens it; its
// content is not built yet.
class UIItemMenu : public UIWindow {
public:
    void ShowUI(const std::string& /*guid*/, const engine::Vector3& /*position*/) {}
};
