#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// The ear of the scene. The volume is global (all listeners share it), in [0, 1].
class AudioListener : public Behaviour {
public:
    static float volume();
    static void set_volume(float value);
    static bool pause();
    static void set_pause(bool value);
};

}  // namespace engine
