#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace engine {

void TweenSystem::Add(std::shared_ptr<Tween> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenSystem::AfterUpdate() {
    const TimeState& time = world_.time();
    // Index loop: callbacks may start new tweens, which append to the list.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        tween->Advance(tween->unscaled() ? time.unscaledDeltaTime : time.deltaTime);
    }
    tweens_.erase(
        std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->IsActive(); }),
        tweens_.end());
}

int TweenSystem::KillAll() {
    int killed = 0;
    for (auto& t : tweens_)
        if (t->IsActive()) {
            t->Kill();
            ++killed;
        }
    return killed;
}

size_t TweenSystem::activeCount() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->IsActive(); });
}

void TweenSystem::Shutdown() {
    KillAll();
    // Their callbacks may hold handles into the scene, which is going away.
    tweens_.clear();
}

}  // namespace engine
