#pragma once
#include <cstdint>

// Which clip list a foot-step emitter draws from.
enum class FootstepClipType : int32_t { walk = 0, run = 1 };

// What the movement controller needs of a foot-step emitter: switching between walk and run clips.
// The foot-step component implements it.
class IFootStepEmitter {
public:
    virtual ~IFootStepEmitter() = default;
    virtual void SetFootstepClipType(FootstepClipType type) = 0;
};
