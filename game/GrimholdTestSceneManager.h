#pragma once
#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/task/Task.h"
#include "foundation/MonoSingleton.h"

// Resets the running scene when a game is entered or the player revives (every active IClearScene
// component clears itself), remembers the last loaded scene and loads levels with progress.
class GrimholdTestSceneManager : public MonoSingleton<GrimholdTestSceneManager> {
public:
    std::function<void(float)> onProgress;
    std::string SceneAbPath = "Assets/AB/Scenes/{0}.unity";
    engine::Scene* currentScene = nullptr;

    // Clears the scene; the index is not used and no scene is loaded.
    engine::Task<> LoadScene(int sceneIdx);
    // The revive's restore: hands every active save entity its record from the current archive's
    // keep-on-revive records.
    void SetSaveEntity();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void ClearScene();
    void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
    engine::Task<> LoadLevel(std::string name);
};
