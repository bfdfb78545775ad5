#pragma once

namespace engine {

// Registers the audio components by name (harmless to call again).
void RegisterAudioTypes();

}  // namespace engine
