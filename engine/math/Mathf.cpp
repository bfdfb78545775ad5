/*
 * Implements scalar helpers for clamping, interpolation, angles, damping and rounding, plus thin
 * wrappers over the standard maths functions. The angle functions rest on one chain: Repeat wraps
 * a difference into one turn, DeltaAngle makes it the shortest signed turn, and the angle versions
 * of lerp and move apply that. No state is kept between calls; SmoothDamp leaves its velocity with
 * the caller.
 */
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

// A NaN value fails both tests and comes back unchanged.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Avoids dividing by zero. A reversed range still works: a = 10, b = 0, value = 7.5 gives
    // 0.25.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

// Returns target itself once within reach, so repeated calls settle exactly. A negative maxDelta
// moves away from it.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The result is not wrapped: from 350 towards 10 with maxDelta 15, delta is 20 and the result
    // is 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which the next
    // line turns into -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::Repeat(float t, float length) {
    // floor, unlike truncation, handles negative t: -30 with length 360 gives -30 + 360 = 330.
    // length must be positive.
    const float r = t - std::floor(t / length) * length;
    // Rounding can produce exactly length for tiny negative t; fold that back to 0.
    if (r >= length) return 0.0f;
    return Clamp(r, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 5 is on the way back: 3 - |5 - 3| = 1.
    return length - Abs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Flattens the slope at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.15625.
    t = t * t * (3.0f - 2.0f * t);
    return to * t + from * (1.0f - t);
}

// Pass the same currentVelocity variable on each step, as it carries the motion from one call to
// the next.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Pade-style approximation of exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // Saved because target is about to be pulled closer, while the overshoot test needs the real
    // goal.
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by limiting the distance chased: maxSpeed 10 and smoothTime 0.5 allow 5, so
    // going from 0 to 100 aims at 5 for this step.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    // Must use the old velocity, which the next line overwrites.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Overshoot prevention: if the step crossed the original target, stop on it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float deltaTime) {
    // An infinite maxSpeed makes the distance limit infinite, so the clamp changes nothing.
    return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
}

bool Mathf::Approximately(float a, float b) {
    // The Epsilon term lets 0 match 0: the relative tolerance is then 0, and the strict comparison
    // would fail.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
float Mathf::Abs(float value) {
    return std::fabs(value);
}
int Mathf::Abs(int value) {
    return value < 0 ? -value : value;
}
float Mathf::Min(float a, float b) {
    return a < b ? a : b;
}
float Mathf::Max(float a, float b) {
    return a > b ? a : b;
}
int Mathf::Min(int a, int b) {
    return a < b ? a : b;
}
int Mathf::Max(int a, int b) {
    return a > b ? a : b;
}

float Mathf::Sqrt(float value) {
    return std::sqrt(value);
}
float Mathf::Sin(float radians) {
    return std::sin(radians);
}
float Mathf::Cos(float radians) {
    return std::cos(radians);
}
float Mathf::Tan(float radians) {
    return std::tan(radians);
}
float Mathf::Asin(float value) {
    return std::asin(value);
}
float Mathf::Acos(float value) {
    return std::acos(value);
}
float Mathf::Atan(float value) {
    return std::atan(value);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}
float Mathf::Pow(float base, float exponent) {
    return std::pow(base, exponent);
}
float Mathf::Exp(float power) {
    return std::exp(power);
}
float Mathf::Log(float value) {
    return std::log(value);
}

float Mathf::Floor(float value) {
    return std::floor(value);
}
float Mathf::Ceil(float value) {
    return std::ceil(value);
}

// 2.5 gives 2 and 3.5 gives 4; for -2.5, lower is -3, which is odd, so the result is -2.
float Mathf::Round(float value) {
    const float lower = std::floor(value);
    const float fraction = value - lower;
    if (fraction < 0.5f) return lower;
    if (fraction > 0.5f) return lower + 1.0f;
    // Exact half: pick whichever neighbour is even.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::FloorToInt(float value) {
    // The cast alone would truncate towards zero, turning -1.5 into -1 instead of -2. The result
    // must fit in an int.
    return static_cast<int>(std::floor(value));
}
int Mathf::CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
int Mathf::RoundToInt(float value) {
    return static_cast<int>(Round(value));
}

}  // namespace engine
