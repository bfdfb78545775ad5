#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string clipName, float clipLength, bool clipLoop)
    : length(clipLength), loop(clipLoop) {
    name = std::move(clipName);
}

void AnimationClip::AddEvent(const AnimationEvent& event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, event);
}

void AnimationClip::EventsBetween(float t0, float t1, bool includeStart,
                                  const std::function<void(const AnimationEvent&, float at)>& visit) const {
    if (events_.empty() || !(t1 >= t0) || (t1 == t0 && !includeStart)) return;
    float len = length > 0 ? length : 1e-4f;
    if (!loop) {
        for (const AnimationEvent& e : events_) {
            float at = std::min(e.time / len, 1.0f);
            if ((includeStart ? at >= t0 : at > t0) && at <= t1) visit(e, at);
        }
        return;
    }
    // Walk cycle by cycle so events of several cycles still come out in time order; a huge step
    // over a tiny clip is capped rather than firing without end.
    constexpr int kMaxCycles = 64;
    float first = std::floor(t0);
    for (int cycle = 0; cycle <= kMaxCycles; ++cycle) {
        float base = first + static_cast<float>(cycle);
        if (base > t1) break;
        for (const AnimationEvent& e : events_) {
            float at = base + std::min(e.time / len, 1.0f);
            if ((includeStart ? at >= t0 : at > t0) && at <= t1) visit(e, at);
        }
    }
}

}  // namespace engine
