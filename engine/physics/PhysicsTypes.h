#pragma once

namespace engine {

// Registers the collider and rigid body component types by name.
void RegisterPhysicsTypes();

}  // namespace engine
