#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "data/DateTime.h"

// What owned items need from outside: a fresh identity and the local clock, which can be replaced
// (tests).
class OwnedItemServices {
public:
    // A random (version 4) GUID in its 36-character lower-case form. The identities have a random
    // stream of their own, seeded from the run's seed: runs with one seed repeat, and drawing them
    // leaves the gameplay random sequence untouched.
    static std::string NewGuid();
    static void SeedGuids(uint64_t seed);
    static DateTime Now();

    // Null restores the system's local clock.
    static void SetClock(std::function<DateTime()> clock);
};
