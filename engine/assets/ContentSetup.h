#pragma once
#include <string>

namespace engine {

class World;

// Points the world at its content: reads <contentDir>/project.json (build order, layers, tags,
// physics step), sets the content and bundle folders, and installs the scene builder so
// World::LoadSceneAsync / LoadSceneNow build <contentDir>/Scenes/<Name>.scene.json. False when
// the project file is missing or faulty (logged); what could be read is applied.
bool ContentSetup(World& world, const std::string& contentDir, const std::string& assetsDir);

}  // namespace engine
