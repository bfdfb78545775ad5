#pragma once
#include "ui/UIWindow.h"

// The system window (save, quit). It has no registry entry, so the window manager never opens it; the class
// exists so that its switch can ask for it.
class UISystem : public UIWindow {};
