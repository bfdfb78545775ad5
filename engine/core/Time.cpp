/*
 * Reads and sets the clock kept by the current world, which is looked up on each call, so nothing
 * is stored here. While inFixedStep is set, several readings switch to their fixed-step values, so
 * the same code can run in either kind of step.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

static TimeState& T() {
    return World::Get().time();
}

float Time::deltaTime() {
    return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().inFixedStep ? T().fixedDeltaTime : T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::set_fixedDeltaTime(float v) {
    // Never below 0.0001: zero, negative values and NaN all fail the comparison and end there.
    T().fixedDeltaTime = v > 0.0001f ? v : 0.0001f;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::set_timeScale(float v) {
    // A negative scale becomes 0, so time can stop but not run backwards.
    T().timeScale = v < 0 ? 0 : v;
}
float Time::time() {
    return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time);
}
float Time::unscaledTime() {
    // Does not switch inside a fixed step, although unscaledDeltaTime does.
    return static_cast<float>(T().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtimeSinceStartup);
}
double Time::timeAsDouble() {
    return T().inFixedStep ? T().fixedTime : T().time;
}
double Time::unscaledTimeAsDouble() {
    return T().unscaledTime;
}
double Time::realtimeAsDouble() {
    return T().realtimeSinceStartup;
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
int Time::frameCount() {
    return T().frameCount;
}
bool Time::inFixedTimeStep() {
    return T().inFixedStep;
}

}  // namespace engine
