#pragma once
#include <set>
#include <string>

#include "engine/core/Behaviour.h"

// The character's weapon hit volumes by key, reduced to switching them on and off; the sweep
// itself is not here. Only keys switched on are remembered.
class RangeDetection : public engine::Behaviour {
public:
    // Switches the volume registered under key on or off.
    void DMSwitch(const std::string& key, bool detectionSign);
    bool IsOn(const std::string& key) const { return on_.count(key) != 0; }

private:
    std::set<std::string> on_;
};
