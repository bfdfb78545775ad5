#include "ui/UIStart.h"

#include "engine/core/Scene.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/UISetting.h"
#include "ui/WindowHooks.h"

void UIStart::StartBtnClick() {
    WindowHooks::Request("ShowAD105Test");
    WindowHooks::Request("ShowAd101");
    UIManager::Instance().Show<UILoading>(std::string("Ossery"), engine::LoadSceneMode::Single).Forget();
}

void UIStart::OpenSettingBtnClick() {
    UIManager::Instance().Show<UISetting>().Forget();
}
