#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {

// Headers name JSON through this alias and include the full library only in sources.
using Json = nlohmann::json;

}  // namespace engine
