#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

// The state of every object of every loaded scene (kept objects included), fields as their
// declaration gives them.
nlohmann::json DumpWorld(engine::World& world);
