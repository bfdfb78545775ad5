#pragma once
#include <string>
#include <vector>

namespace engine {

// What was played, in order: the headless stand-in for hearing it. Tests and the state dump read it.
struct AudioLogEntry {
    double time = 0;     // unscaled seconds of the world's clock
    std::string source;  // the playing object's name
    std::string clip;
    bool oneShot = false;
    float volume = 0;  // effective: source volume x one-shot scale x listener volume; 0 when muted
};

class AudioLog {
public:
    static const std::vector<AudioLogEntry>& Entries();
    static void Record(AudioLogEntry entry);
    static void Clear();
};

}  // namespace engine
