/*
 * Checks that the build holds a scene before asking for its asynchronous load; true means that the
 * load was accepted, not that the scene is ready.
 */
#include "host/AdScene.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace MyAd {

bool AdScene::Load(const std::string& name) {
    engine::World& world = engine::World::Get();
    if (!world.CanLoadScene(name) || world.BuildIndexOf(name) < 0) {
        engine::Log::Error("场景不存在: {0}", name);
        return false;
    }
    return world.LoadSceneAsync(name) != nullptr;
}

bool AdScene::Load(int buildIndex) {
    engine::World& world = engine::World::Get();
    // With 3 build scenes, 0 to 2 pass and 3 is refused.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(world.buildScenes.size())) {
        engine::Log::Error("场景不存在: {0}", buildIndex);
        return false;
    }
    return world.LoadSceneAsync(buildIndex) != nullptr;
}

}  // namespace MyAd
