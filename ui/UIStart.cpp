/*
 * Requests two adverts and opens the level, or shows the settings without arguments, so that they
 * stop no time.
 */
#include "ui/UIStart.h"

#include "engine/core/Scene.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/UISetting.h"
#include "ui/WindowHooks.h"

void UIStart::StartBtnClick() {
    WindowHooks::Request("ShowAD105Test");
    WindowHooks::Request("ShowAd101");
    UILoading::Open("Ossery");
}

void UIStart::OpenSettingBtnClick() {
    UIManager::Instance().Show<UISetting>().Forget();
}
