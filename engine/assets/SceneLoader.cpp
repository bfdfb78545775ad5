/*
 * Turns a scene's JSON file into live objects in two passes: ObjectBuilder first creates the
 * hierarchies, then fills in component fields. Make wraps this as a callback that finds the file
 * by scene name.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/ObjectBuilder.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace engine {

std::string SceneLoader::TestSceneFolder(const std::string& contentDir) {
    return FileUtil::Join(FileUtil::Join(contentDir, "Test"), "Scenes");
}

std::string SceneLoader::ScenePath(const std::string& contentDir, const std::string& name) {
    std::string path = FileUtil::Join(FileUtil::Join(contentDir, "Scenes"), name + ".scene.json");
    if (FileUtil::Exists(path)) return path;
    std::string test = FileUtil::Join(TestSceneFolder(contentDir), name + ".scene.json");
    // When neither file exists the regular path is returned, so the read error names that one.
    return FileUtil::Exists(test) ? test : path;
}

bool SceneLoader::Build(World& world, Scene& scene, const std::string& file) {
    std::string text, error;
    if (!FileUtil::ReadAll(file, FileUtil::kContentFileLimit, text, error)) {
        Log::ContentError("Scene '{0}' could not be loaded: {1}", scene.name(), error);
        return false;
    }
    Json json;
    if (!ParseJsonText(text, json, error)) {
        Log::ContentError("{0}: malformed JSON: {1}", file, error);
        return false;
    }
    ObjectBuilder builder(world, file);
    // The order matters: the key is looked up only once the root is known to be an object
    // containing it.
    if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array()) {
        builder.Error("objects", "expected an array of objects");
        return false;
    }
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "objects") builder.Error(it.key(), "unknown field");
    const Json& objects = json["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        builder.BuildObject(objects[i], nullptr, &scene, "objects[" + std::to_string(i) + "]");
    // Must follow the loop, since a field may refer to an object listed later.
    builder.ResolveFields(scene.GetRootGameObjects());
    return true;
}

SceneBuilder SceneLoader::Make(std::string contentDir) {
    // The folder is captured by value because the callback outlives this call.
    return [contentDir](World& world, Scene& scene) {
        return Build(world, scene, ScenePath(contentDir, scene.name()));
    };
}

}  // namespace engine
