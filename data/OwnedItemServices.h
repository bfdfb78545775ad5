#pragma once
#include <functional>
#include <string>

#include "data/DateTime.h"

// What owned items need from outside: a fresh identity and the local clock, which can be replaced
// (tests).
class OwnedItemServices {
public:
    // A random (version 4) GUID in its 36-character lower-case form, drawn from the engine's seeded
    // random numbers so that runs with one seed repeat.
    static std::string NewGuid();
    static DateTime Now();

    // Null restores the system's local clock.
    static void SetClock(std::function<DateTime()> clock);
};
