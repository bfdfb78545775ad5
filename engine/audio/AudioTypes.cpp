/*
 * Makes both audio components creatable by name under Behaviour, and exposes Play and Stop on the
 * source as messages that can be sent by method name.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() {
    auto& registry = TypeRegistry::Instance();
    registry.Register<AudioSource, Behaviour>("AudioSource")
        .Message("Play", &AudioSource::Play)
        .Message("Stop", &AudioSource::Stop);
    registry.Register<AudioListener, Behaviour>("AudioListener");
}

}  // namespace engine
