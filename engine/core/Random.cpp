/*
 * Draws all its numbers from one process-wide generator, so each call shifts the results of those
 * after it. The generator starts from seed 0 until InitState reseeds it. The vector methods redraw
 * until a point fits, so the number of draws they use varies.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

namespace {
// xoshiro256** seeded through splitmix64: the same sequence on every platform.
struct Generator {
    uint64_t s[4];
    void Seed(uint64_t seed) {
        for (auto& word : s) {
            // Four different inputs go through a one-to-one mix, so at most one word can be zero.
            // An all-zero state would return 0 forever.
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Next() {
        uint64_t result = Rotl(s[1] * 5, 7) * 9;
        uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};
Generator& Gen() {
    static Generator g = [] {
        Generator x;
        x.Seed(0);
        return x;
    }();
    return g;
}
}  // namespace

void Random::InitState(uint64_t seed) {
    Gen().Seed(seed);
}

uint64_t Random::NextBits() {
    return Gen().Next();
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits first, as the full int range gives a span of 4294967295, which an int
    // cannot hold.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

float Random::value() {
    // 24 random bits over [0, 1] inclusive.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 v(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        // Points of the cube outside the ball are drawn again rather than scaled in, which keeps
        // the density even; about 52% of draws pass.
        if (v.sqrMagnitude() <= 1.f) return v;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 v = insideUnitSphere();
        // Vectors of length 0.001 or less are redrawn, as they are too short to give a dependable
        // direction.
        if (v.sqrMagnitude() > 1e-6f) return v.normalized();
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 v(Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (v.sqrMagnitude() <= 1.f) return v;
    }
}

}  // namespace engine
