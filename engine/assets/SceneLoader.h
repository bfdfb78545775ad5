#pragma once
#include <string>

#include "engine/core/World.h"

namespace engine {

// Builds scenes from <content>/Scenes/<Name>.scene.json: {"objects": [object or template instance,
// ...]} in the format of ObjectBuilder. References resolve among the scene's root objects.
class SceneLoader {
public:
    static std::string ScenePath(const std::string& contentDir, const std::string& name);
    // False when the file is missing or not JSON (logged); faulty entries are logged and skipped.
    static bool Build(World& world, Scene& scene, const std::string& file);
    // A builder for World::sceneBuilder reading scenes from `contentDir`.
    static SceneBuilder Make(std::string contentDir);
};

}  // namespace engine
