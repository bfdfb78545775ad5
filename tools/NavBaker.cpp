/*
 * Builds the navigation mesh of each scene the project lists and saves it under the assets folder.
 * Bake reads the scene list and calls BakeScene for one name after another; BakeScene loads the
 * scene into a world of its own, collects its geometry, then builds and saves the mesh. Both
 * return false with a message in error, and Result gathers baked names, skipped names and warnings
 * along the way.
 */
#include "tools/NavBaker.h"

#include "engine/assets/ContentSetup.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "engine/storage/FileUtil.h"

namespace grimhold::tools {

bool NavBaker::BakeScene(const std::string& contentDir, const std::string& assetsDir, const std::string& name,
                         Result& result, std::string& error) {
    engine::WorldSettings settings;
    if (!engine::ContentSettings(contentDir, assetsDir, settings)) {
        error = "project.json could not be read";
        return false;
    }
    engine::World world(settings);
    engine::Scene* scene = world.CreateScene(name);
    world.BeginBuild();
    bool built = engine::SceneLoader::Build(world, *scene, engine::SceneLoader::ScenePath(contentDir, name));
    // The build is closed before its result is looked at, so BeginBuild is matched on failure too.
    world.EndBuild(nullptr);
    if (!built) {
        error = "scene '" + name + "' could not be read";
        return false;
    }
    std::vector<std::string> faults;
    engine::NavMeshSettings nav =
        engine::NavMeshSettings::FromProject(engine::ProjectSettings::Current().nav, name, faults);
    // Faults in the navigation settings become warnings and do not stop the bake.
    for (const std::string& f : faults) result.warnings.push_back("project.json: " + f);
    engine::NavGeometry geometry = engine::NavGeometry::FromScene(*scene, nav);
    std::string file = engine::NavSystem::BakedFile(assetsDir, name);
    // A scene without geometry counts as skipped, not failed. Any file from an earlier bake is
    // deleted, so no mesh remains for geometry that is gone.
    if (geometry.empty()) {
        if (engine::FileUtil::Exists(file)) engine::FileUtil::Delete(file);
        result.skipped.push_back(name);
        return true;
    }
    // The mesh is given a hash made from both the geometry and the settings, so a change in either
    // leads to a different value.
    auto mesh = engine::NavMesh::Build(geometry, nav, geometry.Hash(nav), error);
    if (!mesh) {
        error = "scene '" + name + "': " + error;
        return false;
    }
    if (!mesh->Save(file, error)) return false;
    result.baked.push_back(name);
    return true;
}

bool NavBaker::Bake(const std::string& contentDir, const std::string& assetsDir, Result& result,
                    std::string& error) {
    engine::WorldSettings settings;
    if (!engine::ContentSettings(contentDir, assetsDir, settings)) {
        error = "project.json could not be read";
        return false;
    }
    if (!engine::FileUtil::CreateDirectories(assetsDir)) {
        error = "cannot create " + assetsDir;
        return false;
    }
    std::vector<std::string> scenes = settings.buildScenes;
    scenes.insert(scenes.end(), settings.extraScenes.begin(), settings.extraScenes.end());
    // The first failure ends the run; scenes baked before it keep their saved files and their
    // entries in result.
    for (const std::string& name : scenes)
        if (!BakeScene(contentDir, assetsDir, name, result, error)) return false;
    return true;
}

}  // namespace grimhold::tools
