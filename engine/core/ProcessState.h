#pragma once
#include <functional>
#include <string>

namespace engine {

// State that lives for the whole process rather than with a world: data stores, hooks between
// libraries, singletons' statics (the type registry is not part of it, registration is meant to
// last). Whoever defines such state adds how to reset it; the destruction of the last world resets
// all of it, so the next world starts as the first one did. Main thread only.
class ProcessState {
public:
    // Adds `reset` under `key`; adding a key again keeps the first entry. Returns true, so that a
    // namespace-scope constant can add it during static initialisation.
    static bool OnReset(const std::string& key, std::function<void()> reset);
    // Runs every reset in the order added.
    static void Reset();
};

}  // namespace engine
