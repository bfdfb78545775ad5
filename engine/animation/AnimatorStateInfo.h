#pragma once
#include <string>

namespace engine {

// A snapshot of one layer's current or next state. A layer with no such state gives nameHash 0.
struct AnimatorStateInfo {
    std::string name;      // the state's name, for logs
    int nameHash = 0;      // hash of the state name
    int fullPathHash = 0;  // hash of "LayerName.StateName"
    int tagHash = 0;
    float normalizedTime = 0;   // integer part counts completed cycles; keeps growing past 1
    float length = 0;           // seconds of one cycle at speed 1
    float speed = 1;            // the state's own speed
    float speedMultiplier = 1;  // the animator's speed
    bool loop = false;

    bool IsName(const std::string& stateName) const;  // short name or "Layer.State"
    bool IsTag(const std::string& tag) const;
};

}  // namespace engine
