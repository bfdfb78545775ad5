/*
 * Stops time shortly after the pause window shows and sets it running again on hide, restart or
 * return to the menu.
 */
#include "ui/UIPause.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/task/TaskScheduler.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/UISetting.h"
#include "ui/WindowHooks.h"

void UIPause::OnShow(const std::vector<std::any>& showParms) {
    UIWindow::OnShow(showParms);
    timeStop_.Start(*this, 500);
}

void UIPause::OnHide() {
    // The pending stop is called off first; otherwise it could still take effect after time was
    // set running.
    timeStop_.CallOff();
    engine::Time::set_timeScale(1);
}

void UIPause::RestartGameBtn() {
    timeStop_.CallOff();
    engine::Time::set_timeScale(1);
    WindowHooks::Request("ShowAd105");
    UILoading::Open("Ossery");
}

void UIPause::BackMenu() {
    timeStop_.CallOff();
    engine::Time::set_timeScale(1);
    WindowHooks::Request("ShowAd105");
    UILoading::Open("MainMenu");
}

void UIPause::SettingBtn() {
    WindowHooks::Request("ShowAd106");
    // Shown without arguments, so the settings window starts no time stop of its own.
    UIManager::Instance().Show<UISetting>().Forget();
}
