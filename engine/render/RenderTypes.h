#pragma once

namespace engine {

// Registers renderers, terrains and their collider by name, and terrain data as a data asset.
void RegisterRenderTypes();

}  // namespace engine
