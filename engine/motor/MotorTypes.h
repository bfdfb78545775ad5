#pragma once

namespace engine {

// Registers the character motor component type by name (and the physics types it builds on).
void RegisterMotorTypes();

}  // namespace engine
