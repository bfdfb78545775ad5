#include "engine/assets/ContentSetup.h"

#include "engine/assets/AssetReferences.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/storage/FileUtil.h"

namespace engine {

bool ContentSetup(World& world, const std::string& contentDir, const std::string& assetsDir) {
    Application::set_contentPath(contentDir);
    if (Application::streamingAssetsPath() != assetsDir) AssetReferences::Clear();
    Application::set_streamingAssetsPath(assetsDir);
    ProjectSettings settings;
    bool ok = ProjectSettings::Load(FileUtil::Join(contentDir, "project.json"), settings);
    ProjectSettings::Current() = settings;
    world.buildScenes = settings.scenes;
    world.extraScenes.clear();
    for (const std::string& file :
         FileUtil::ListFiles(SceneLoader::TestSceneFolder(contentDir), ".scene.json")) {
        std::string name = file.substr(file.find_last_of('/') + 1);
        world.extraScenes.push_back(name.substr(0, name.size() - std::string(".scene.json").size()));
    }
    world.time().fixedDeltaTime = settings.fixedDeltaTime;
    world.sceneBuilder = SceneLoader::Make(contentDir);
    return ok;
}

}  // namespace engine
