#pragma once
#include "engine/core/Component.h"
#include "engine/task/Task.h"

// Stops the game (time scale 0) a while after a window shows, unless called off first: by the
// window being hidden or by a button that leaves it. The wait counts game time and ends quietly
// with the window.
class DelayedTimeStop {
public:
    // Calls off any earlier stop.
    void Start(engine::Component& window, int milliseconds);
    void CallOff() { ++generation_; }

private:
    static engine::Task<> Run(engine::Component& window, DelayedTimeStop* self, int generation,
                              int milliseconds);
    int generation_ = 0;
};
