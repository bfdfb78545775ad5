#pragma once
#include <string>

#include "engine/core/World.h"

namespace engine {

// Builds scenes from <content>/Scenes/<Name>.scene.json: {"objects": [object or template instance,
// ...]} in the format of ObjectBuilder. References resolve among the scene's root objects.
class SceneLoader {
public:
    // <content>/Scenes/<name>.scene.json, or the test scene of that name when only it exists.
    static std::string ScenePath(const std::string& contentDir, const std::string& name);
    // Where test arenas live: loadable by name, not in the build order.
    static std::string TestSceneFolder(const std::string& contentDir);
    // False when the file is missing or not JSON (logged); faulty entries are logged and skipped.
    static bool Build(World& world, Scene& scene, const std::string& file);
    // A builder for World::sceneBuilder reading scenes from `contentDir`.
    static SceneBuilder Make(std::string contentDir);
};

}  // namespace engine
