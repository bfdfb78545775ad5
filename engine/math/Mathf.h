#pragma once

#include <limits>

namespace engine {

// Scalar maths helpers. Angles are in degrees unless a function name says otherwise
// (Sin, Cos, Acos and Atan2 work in radians).
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Smallest positive (denormal) float.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    // Interpolation; Lerp clamps t to [0,1], LerpUnclamped does not.
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Returns t in [0,1] such that Lerp(a,b,t) == value; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference target - current, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    // Wraps t into [0, length).
    static float Repeat(float t, float length);
    // Bounces t back and forth in [0, length].
    static float PingPong(float t, float length);
    // Hermite interpolation between from and to with t clamped to [0,1].
    static float SmoothStep(float from, float to, float t);

    // Critically damped spring toward target. currentVelocity is read and updated.
    // The result never passes target in one step.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    // Same as above with maxSpeed = Infinity.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime);

    // True when a and b differ by less than a relative tolerance of 1e-6 (or 8 * Epsilon near zero).
    static bool Approximately(float a, float b);

    // 1 for value >= 0 (including +0 and -0), otherwise -1.
    static float Sign(float value);
    static float Abs(float value);
    static int Abs(int value);
    static float Min(float a, float b);
    static float Max(float a, float b);
    static int Min(int a, int b);
    static int Max(int a, int b);

    static float Sqrt(float value);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float value);
    static float Acos(float value);
    static float Atan(float value);
    static float Atan2(float y, float x);
    static float Pow(float base, float exponent);
    static float Exp(float power);
    static float Log(float value);

    static float Floor(float value);
    static float Ceil(float value);
    // Rounds to the nearest integer; exact halves go to the even neighbour.
    static float Round(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    // Rounds to the nearest integer; exact halves go to the even neighbour.
    static int RoundToInt(float value);
};

}  // namespace engine
