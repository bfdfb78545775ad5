#pragma once
#include <string>

namespace engine {

class World;
struct WorldSettings;

// Reads <contentDir>/project.json into `settings` (build order, physics step, the content and bundle
// folders, and a scene builder for <contentDir>/Scenes/<Name>.scene.json) and makes it the current
// project, so that a world created with `settings` starts with its content. False when the project
// file is missing or faulty (logged); what could be read is applied. The seed and the data folder are
// left to the caller.
bool ContentSettings(const std::string& contentDir, const std::string& assetsDir, WorldSettings& settings);

// The same for a world that already exists (tests and tools that make the world first).
bool ContentSetup(World& world, const std::string& contentDir, const std::string& assetsDir);

}  // namespace engine
