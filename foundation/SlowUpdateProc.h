#pragma once
#include <functional>

// A fixed-period timer advanced by the physics step: runs at the first step and then once per
// period, without drift.
class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    SlowUpdateProc(SlowUpdateDelegate slowUpdate, float updateTime)
        : slowUpdate(std::move(slowUpdate)), updateTime(updateTime) {}

    float UpdateTime() const { return updateTime; }
    void SetUpdateTime(float value) { updateTime = value; }
    float DeltaTime() const { return updateTime - updateCurrentTime; }

    void ProceedOnFixedUpdate(float deltaTime) {
        if (updateCurrentTime <= 0) {
            if (slowUpdate) slowUpdate();
            updateCurrentTime += updateTime;
        }
        updateCurrentTime -= deltaTime;
    }

private:
    SlowUpdateDelegate slowUpdate;
    float updateTime;
    float updateCurrentTime = 0;
};
