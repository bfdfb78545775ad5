/*
 * Keeps one process-wide list of entries, created on first use, which Record appends to and Clear
 * empties for every reader.
 */
#include "engine/audio/AudioLog.h"

namespace engine {

namespace {
std::vector<AudioLogEntry>& Store() {
    static std::vector<AudioLogEntry> entries;
    return entries;
}
}  // namespace

const std::vector<AudioLogEntry>& AudioLog::Entries() {
    return Store();
}
void AudioLog::Record(AudioLogEntry entry) {
    Store().push_back(std::move(entry));
}
void AudioLog::Clear() {
    Store().clear();
}

}  // namespace engine
