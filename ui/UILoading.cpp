/*
 * Carries out a scene change while its window is up. OnShow unpacks the scene name and load mode,
 * Load waits and then starts the operation, and Update copies its progress to the slider until it
 * is done.
 */
#include "ui/UILoading.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/task/TaskScheduler.h"
#include "ui/ShowArgs.h"
#include "ui/UIManager.h"

void UILoading::Open(const std::string& scene) {
    UIManager::Instance().Show<UILoading>(scene, engine::LoadSceneMode::Single).Forget();
}

void UILoading::OnShow(const std::vector<std::any>& showParms) {
    UIWindow::OnShow(showParms);
    NextSceneName = ShowArgs::String(showParms, 0);
    // The pointer form of any_cast gives null instead of throwing when the argument holds another
    // type, so a wrongly typed mode is treated like a missing one.
    const engine::LoadSceneMode* mode =
        showParms.size() > 1 ? std::any_cast<engine::LoadSceneMode>(&showParms[1]) : nullptr;
    // Without a mode the window would stay up for ever; a single-scene load is what every caller means.
    if (!mode)
        engine::Log::Warning("UILoading: no scene load mode given for {0}; loading it as a single scene",
                             NextSceneName);
    currentLoadSceneMode = mode ? *mode : engine::LoadSceneMode::Single;
    if (engine::Animation* panel = loadingPanel.get()) {
        panel->gameObject()->SetActive(true);
        panel->Play();
    }
    Load().Forget();
}

engine::Task<> UILoading::Load() {
    co_await engine::Delay(LoadDeley);
    // Name and mode are read only now, after the delay, so the members must keep their values
    // until then.
    ao = engine::World::Get().LoadSceneAsync(NextSceneName, currentLoadSceneMode);
    isLoading = true;
}

void UILoading::Update() {
    // During the delay ao is still null, so this branch also runs before the load has begun.
    if (!ao || ao->isDone()) {
        isLoading = false;
        ao.reset();
    } else if (isLoading) {
        if (engine::Slider* slider = progressSlider.get()) slider->set_value(ao->progress());
    }
}

void UILoading::Fields(engine::FieldVisitor& v) {
    UIWindow::Fields(v);
    v("progressSlider", progressSlider);
    v("loadingPanel", loadingPanel);
    v("LoadDeley", LoadDeley);
    v("isLoading", isLoading);
    v("NextSceneName", NextSceneName);
    v("currentLoadSceneMode", currentLoadSceneMode);
}
