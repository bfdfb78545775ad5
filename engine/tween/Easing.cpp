/*
 * Turns a linear progress fraction into an eased one. Evaluate settles the ends and bad input
 * first, then picks the curve. The polynomial curves share helpers that take the power as n, while
 * the sine curves are computed in place.
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float In(float t, int n) {
    return Pow(t, n);
}
float Out(float t, int n) {
    // In() mirrored in both axes: for n = 2, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - Pow(1 - t, n);
}
float InOut(float t, int n) {
    // Each half is a curve squeezed into half the range, and both reach 0.5 in the middle. For n =
    // 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    if (t < 0.5f) return Pow(2 * t, n) / 2;
    return 1 - Pow(2 - 2 * t, n) / 2;
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also catches NaN
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return In(t, 2);
        case Ease::OutQuad:
            return Out(t, 2);
        case Ease::InOutQuad:
            return InOut(t, 2);
        case Ease::InCubic:
            return In(t, 3);
        case Ease::OutCubic:
            return Out(t, 3);
        case Ease::InOutCubic:
            return InOut(t, 3);
        case Ease::InQuint:
            return In(t, 5);
        case Ease::OutQuint:
            return Out(t, 5);
        case Ease::InOutQuint:
            return InOut(t, 5);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
    }
    // Reached only when `ease` holds none of the listed values; the curve is then linear.
    return t;
}

}  // namespace engine
