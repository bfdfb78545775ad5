#pragma once

namespace engine {

// Registers the navigation components with the object model ("Seeker").
void RegisterNavTypes();

}  // namespace engine
