/*
 * Simulates playback by comparing the unscaled clock with stored end times, so no per-frame update
 * is needed. Play and PlayOneShot both pass CanPlay, set an end time and then log through Record.
 * The main clip and the one-shots are timed separately, and isPlaying combines the two.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
}  // namespace

void AudioSource::set_volume(float value) {
    // NaN and infinities leave the old volume in place; finite values are clamped, so 1.5 becomes
    // 1.
    if (std::isfinite(value)) volume_ = Clamp01(value);
}

bool AudioSource::CanPlay(const char* what) const {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on {0}: cannot {1} while disabled or inactive", name(), what);
        return false;
    }
    return true;
}

void AudioSource::Record(const AudioClip& played, bool oneShot, float scale) const {
    AudioLogEntry entry;
    entry.time = Time::unscaledTimeAsDouble();
    entry.source = name();
    entry.clip = played.name;
    entry.oneShot = oneShot;
    entry.volume = mute ? 0.0f : volume_ * scale * AudioListener::volume();
    AudioLog::Record(std::move(entry));
}

void AudioSource::Play() {
    if (!clip || !CanPlay("play")) return;
    playing_ = true;
    playStart_ = Time::unscaledTimeAsDouble();
    // A negative length counts as zero. Started at 10 s with a 2.5 s clip, the source reports
    // playing until 12.5.
    playEnd_ = playStart_ + std::max(0.0f, clip->length);
    Record(*clip, false, 1);
}

void AudioSource::Stop() {
    playing_ = false;
    oneShotEnd_ = 0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Warning("AudioSource on {0}: PlayOneShot without a clip", name());
        return;
    }
    if (!CanPlay("play a one-shot")) return;
    const double now = Time::unscaledTimeAsDouble();
    // Overlapping one-shots keep the latest end: with 8 stored, a 1 s clip started at 5 leaves it
    // at 8.
    oneShotEnd_ = std::max(oneShotEnd_, now + std::max(0.0f, oneShotClip->length));
    Record(*oneShotClip, true, std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f);
}

bool AudioSource::isPlaying() const {
    if (!isActiveAndEnabled()) return false;
    const double now = Time::unscaledTimeAsDouble();
    if (playing_ && (loop || now < playEnd_)) return true;
    return now < oneShotEnd_;
}

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v("clip", clip);
    v("volume", volume_);
    // The visitor writes volume_ directly, so loaded values go through the setter to be clamped.
    if (v.Loading()) set_volume(volume_);
    v("loop", loop);
    v("mute", mute);
    v("playOnAwake", playOnAwake);
}

}  // namespace engine
