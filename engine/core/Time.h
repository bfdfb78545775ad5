#pragma once

namespace engine {

// The current world's clock. Inside a physics step deltaTime is the fixed step.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void set_fixedDeltaTime(float v);
    static float timeScale();
    static void set_timeScale(float v);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeAsDouble();
    static float fixedTime();
    static int frameCount();
    static bool inFixedTimeStep();
};

}  // namespace engine
