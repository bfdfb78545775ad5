#pragma once

namespace engine {

struct DeviceState;

// Where input comes from: a script now, a device later. Polled once at the start of each frame.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Brings `state` up to `unscaledTime` (seconds of the world's unscaled clock at this frame).
    virtual void Poll(double unscaledTime, DeviceState& state) = 0;
};

}  // namespace engine
