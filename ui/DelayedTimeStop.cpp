#include "ui/DelayedTimeStop.h"

#include "engine/core/Time.h"
#include "engine/task/TaskScheduler.h"

void DelayedTimeStop::Start(engine::Component& window, int milliseconds) {
    Run(window, this, ++generation_, milliseconds).Forget();
}

engine::Task<> DelayedTimeStop::Run(engine::Component&, DelayedTimeStop* self, int generation,
                                    int milliseconds) {
    co_await engine::Delay(milliseconds);
    // `self` lives in the window, which the task is bound to.
    if (generation == self->generation_) engine::Time::set_timeScale(0);
}
