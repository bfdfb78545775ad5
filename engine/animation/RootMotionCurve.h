#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Root movement of a clip over its normalised time, in the character's local space. Keys are either
// offsets from the clip's start (metres, degrees of yaw) or velocities (metres and degrees a second);
// between keys values are linear, outside the keys they hold the nearest key.
class RootMotionCurve {
public:
    enum class Mode { Offset, Velocity };
    struct Key {
        float time = 0;  // normalised, 0..1
        Vector3 position;
        float yaw = 0;
    };

    Mode mode = Mode::Offset;
    std::vector<Key> keys;  // ascending time

    bool empty() const { return keys.empty(); }
    // Whether any key moves the root or turns it; a channel a clip leaves at zero does not
    // override lower layers.
    bool movesPosition() const;
    bool turns() const;
    // Movement between normalised times t0 and t1 of a clip of `length` seconds. Looping clips wrap
    // (whole cycles add the full cycle's movement); others stop at the clip's end.
    void Delta(float t0, float t1, float length, bool loop, Vector3& position, float& yaw) const;

private:
    // Offset reached at normalised time t within one cycle (t in 0..1).
    void Cumulative(float t, float length, Vector3& position, float& yaw) const;
};

}  // namespace engine
