#pragma once
#include <string>

namespace engine {
class World;
}

// Registers every library's component types and content kinds; safe to call more than once.
void RegisterGameTypes();

// Points the world at its content, configures input from the project file and registers types.
// False when the project file could not be read (logged).
bool SetUpGameWorld(engine::World& world, const std::string& contentDir, const std::string& assetsDir);
