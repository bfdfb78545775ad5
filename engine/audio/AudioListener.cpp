/*
 * Holds one volume and one pause flag shared by the whole process.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>

namespace engine {

namespace {
float gVolume = 1;
bool gPause = false;
}  // namespace

float AudioListener::volume() {
    return gVolume;
}
void AudioListener::set_volume(float value) {
    // NaN would slip through both comparisons below, so non-finite values keep the old volume.
    if (!std::isfinite(value)) return;
    gVolume = value < 0 ? 0 : (value > 1 ? 1 : value);
}
bool AudioListener::pause() {
    return gPause;
}
void AudioListener::set_pause(bool value) {
    gPause = value;
}

}  // namespace engine
