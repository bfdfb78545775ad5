#pragma once
#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"
#include "engine/task/Task.h"
#include "engine/ui/Slider.h"
#include "ui/UIWindow.h"

// The window every scene change goes through: waits LoadDeley ms of game time, then loads the
// scene asynchronously and shows its progress.
class UILoading : public UIWindow {
public:
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Animation> loadingPanel;
    int LoadDeley = 1000;
    bool isLoading = false;
    std::string NextSceneName;
    engine::LoadSceneMode currentLoadSceneMode = engine::LoadSceneMode::Single;
    std::shared_ptr<engine::AsyncOperation> ao;

    // Shows the loading window for a single-scene load of `scene`.
    static void Open(const std::string& scene);
    // Arguments: the scene name and the load mode.
    void OnShow(const std::vector<std::any>& parms) override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Task<> Load();
};
