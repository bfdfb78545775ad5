#pragma once
#include <string>

namespace engine {
class World;
struct WorldSettings;
}  // namespace engine

// Registers every library's component types and content kinds; safe to call more than once.
void RegisterGameTypes();

// Registers types and reads the project into the settings a world is then created with (content
// folders, build order, physics step, scene builder). False when the project file could not be read
// (logged).
bool GameWorldSettings(const std::string& contentDir, const std::string& assetsDir,
                       engine::WorldSettings& settings);

// Configures input from the project file on a world created with those settings.
void SetUpGameWorld(engine::World& world);
