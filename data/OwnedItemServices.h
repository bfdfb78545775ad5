#pragma once
#include <functional>
#include <string>

#include "data/LocalDateTime.h"

// What owned items need from outside: a fresh identity, the local clock, and the floating message
// shown when an item cannot grow. The clock and the message sink can be replaced (tests; the game
// wires the message sink to its floating-message window at start-up).
class OwnedItemServices {
public:
    // Level cap of owned items.
    static constexpr int MaxItemLevel = 10;

    // A random (version 4) GUID in its 36-character lower-case form, drawn from the engine's seeded
    // random numbers so that runs with one seed repeat.
    static std::string NewGuid();
    static LocalDateTime Now();
    static void ShowMessage(const std::string& text);

    // Null restores the system's local clock.
    static void SetClock(std::function<LocalDateTime()> clock);
    // Null drops messages.
    static void SetMessageSink(std::function<void(const std::string&)> sink);
};
