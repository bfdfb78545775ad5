#pragma once
#include "engine/core/Delegate.h"

namespace engine {

// Progress of a long operation run by the frame loop (scene loads, asset loads).
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Delegate<AsyncOperation*> completed;

    void SetProgress(float p) { progress_ = p; }
    void Finish() {
        progress_ = 1.0f;
        done_ = true;
        completed.Raise(this);
    }

private:
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace engine
