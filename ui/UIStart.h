#pragma once
#include "ui/UIWindow.h"

// The start scene's window: start the level or open the settings.
class UIStart : public UIWindow {
public:
    void StartBtnClick();
    void OpenSettingBtnClick();
};
