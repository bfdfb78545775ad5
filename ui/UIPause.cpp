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
    PauseLater(++generation_).Forget();
}

engine::Task<> UIPause::PauseLater(int generation) {
    co_await engine::Delay(500);
    if (generation == generation_) engine::Time::set_timeScale(0);
}

void UIPause::OnHide() {
    ++generation_;
    engine::Time::set_timeScale(1);
}

void UIPause::RestartGameBtn() {
    ++generation_;
    engine::Time::set_timeScale(1);
    WindowHooks::Request("ShowAd105");
    UIManager::Instance().Show<UILoading>(std::string("Ossery"), engine::LoadSceneMode::Single).Forget();
}

void UIPause::BackMenu() {
    ++generation_;
    engine::Time::set_timeScale(1);
    WindowHooks::Request("ShowAd105");
    UIManager::Instance().Show<UILoading>(std::string("MainMenu"), engine::LoadSceneMode::Single).Forget();
}

void UIPause::SettingBtn() {
    WindowHooks::Request("ShowAd106");
    UIManager::Instance().Show<UISetting>().Forget();
}
