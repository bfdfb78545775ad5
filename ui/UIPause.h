#pragma once
#include "engine/task/Task.h"
#include "ui/DelayedTimeStop.h"
#include "ui/UIWindow.h"

// Stops the game 500 ms after it shows; restart, back to the menu, settings.
class UIPause : public UIWindow {
public:
    void OnShow(const std::vector<std::any>& parms) override;
    void OnHide() override;
    void RestartGameBtn();
    void BackMenu();
    void SettingBtn();

private:
    DelayedTimeStop timeStop_;
};
