#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace engine {

// A sound: headless, so only its name and length in seconds.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::string clipName, float lengthSeconds) : length(lengthSeconds) {
        name = std::move(clipName);
    }
    float length = 0;
};

}  // namespace engine
