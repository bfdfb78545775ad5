/*
 * Resets the running scene in place, gives save entities their records back after a revive, and
 * tracks the loaded scene through the world's sceneLoaded event while enabled. The reset and the
 * restore are separate calls, and the caller must make them in that order.
 */
#include "game/GrimholdTestSceneManager.h"

#include "engine/core/World.h"
#include "engine/task/TaskScheduler.h"
#include "game/ArchiveManager.h"
#include "player/IClearScene.h"
#include "player/SaveEntity.h"

engine::Task<> GrimholdTestSceneManager::LoadScene(int /*sceneIdx*/) {
    ClearScene();
    co_return;
}

void GrimholdTestSceneManager::ClearScene() {
    for (IClearScene* c : engine::FindObjectsOfType<IClearScene>()) c->OnClearScene();
}

void GrimholdTestSceneManager::SetSaveEntity() {
    ArchiveManager* archives = ArchiveManager::Instance();
    if (!archives || !archives->CurrentArchive) return;
    const auto& records = archives->CurrentArchive->_unChangeOnRelivPlayerValue;
    for (SaveEntity* entity : engine::FindObjectsOfType<SaveEntity>()) {
        // An entity with no record under its unique_Id stays as the reset left it.
        auto it = records.find(entity->unique_Id);
        if (it != records.end()) entity->ParseInfo(it->second, /*onRevive=*/true);
    }
}

void GrimholdTestSceneManager::OnEnable() {
    // Paired with the removal in OnDisable, which names the same object and method.
    engine::World::Get().sceneLoaded.Add(this, &GrimholdTestSceneManager::OnSceneLoaded);
}

void GrimholdTestSceneManager::OnDisable() {
    engine::World::Get().sceneLoaded.Remove(this, &GrimholdTestSceneManager::OnSceneLoaded);
}

void GrimholdTestSceneManager::OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode) {
    currentScene = scene;
}

engine::Task<> GrimholdTestSceneManager::LoadLevel(std::string name) {
    auto operation = engine::World::Get().LoadSceneAsync(name, engine::LoadSceneMode::Single);
    if (!operation) co_return;
    while (!operation->isDone()) {
        if (onProgress) onProgress(operation->progress());
        co_await engine::NextFrame();
    }
    // The loop ends once isDone is true without a last report, so listeners get their final 1.0
    // here.
    if (onProgress) onProgress(1.0f);
}

void GrimholdTestSceneManager::Fields(engine::FieldVisitor& v) {
    MonoSingleton::Fields(v);
    v("SceneAbPath", SceneAbPath);
}
