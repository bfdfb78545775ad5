#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/RootMotionCurve.h"
#include "engine/core/Asset.h"

namespace engine {

// A call made by name on the animated object when playback passes `time` (seconds from the clip's
// start). Every argument slot is delivered; the receiver takes the one its parameter type wants.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

// A clip as far as a headless run needs it: its length, whether it loops, its events and the root
// movement it carries. Clips are shared by every controller and animator that uses them.
class AnimationClip : public Asset {
public:
    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength, bool clipLoop = false);

    float length = 1;
    bool loop = false;
    RootMotionCurve rootMotion;

    // Events in time order; an event added at the time of existing ones goes after them.
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(const AnimationEvent& event);
    void ClearEvents() { events_.clear(); }
    bool hasRootMotion() const { return !rootMotion.empty(); }

    // Calls `visit` for every event passed when playback moves from normalised time t0 to t1, in
    // time order, with the normalised time at which it is passed. An event exactly at t0 counts only
    // with includeStart (a state that has just begun). Looping clips pass their events once a cycle;
    // others only within their first.
    void EventsBetween(float t0, float t1, bool includeStart,
                       const std::function<void(const AnimationEvent&, float at)>& visit) const;

private:
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
