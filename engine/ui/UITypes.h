#pragma once

namespace engine {

// Registers the UI components and the string-table asset type by name.
void RegisterUITypes();

}  // namespace engine
