#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Seeded random numbers, the same sequence on every machine for one seed.
struct Random {
    static void InitState(uint64_t seed);
    // Integers in [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Floats in [min, max].
    static float Range(float min, float max);
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static uint64_t NextBits();
};

}  // namespace engine
