#include "engine/assets/ContentSetup.h"

#include "engine/assets/AssetReferences.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/storage/FileUtil.h"

namespace engine {

bool ContentSettings(const std::string& contentDir, const std::string& assetsDir, WorldSettings& settings) {
    if (Application::streamingAssetsPath() != assetsDir) AssetReferences::Clear();
    ProjectSettings project;
    bool ok = ProjectSettings::Load(FileUtil::Join(contentDir, "project.json"), project);
    ProjectSettings::Current() = project;
    settings.contentPath = contentDir;
    settings.streamingAssetsPath = assetsDir;
    settings.buildScenes = project.scenes;
    for (const std::string& file :
         FileUtil::ListFiles(SceneLoader::TestSceneFolder(contentDir), ".scene.json")) {
        std::string name = file.substr(file.find_last_of('/') + 1);
        settings.extraScenes.push_back(name.substr(0, name.size() - std::string(".scene.json").size()));
    }
    settings.fixedDeltaTime = project.fixedDeltaTime;
    settings.sceneBuilder = SceneLoader::Make(contentDir);
    return ok;
}

bool ContentSetup(World& world, const std::string& contentDir, const std::string& assetsDir) {
    WorldSettings settings;
    bool ok = ContentSettings(contentDir, assetsDir, settings);
    Application::set_contentPath(settings.contentPath);
    Application::set_streamingAssetsPath(settings.streamingAssetsPath);
    world.buildScenes = settings.buildScenes;
    world.extraScenes = settings.extraScenes;
    world.time().fixedDeltaTime = settings.fixedDeltaTime;
    world.sceneBuilder = settings.sceneBuilder;
    return ok;
}

}  // namespace engine
