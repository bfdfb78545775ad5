#pragma once

namespace engine {

// Registers the skeleton and the IK solvers by name.
void RegisterIkTypes();

}  // namespace engine
