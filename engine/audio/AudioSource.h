#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays clips on its object. Headless: a play is recorded in AudioLog and isPlaying follows the
// world's unscaled clock against the clip's length (a looping clip plays until stopped).
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void set_volume(float value);

    // Plays `clip` from its start (restarting it when playing). Nothing plays without a clip or while
    // the source is disabled or its object inactive (a warning says which).
    void Play();
    void Stop();
    // Plays `oneShotClip` once over whatever plays, at volume x volumeScale; Stop ends it too.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale = 1.0f);
    bool isPlaying() const;

    void Awake() override;
    void Fields(FieldVisitor& v) override;

private:
    bool CanPlay(const char* what) const;
    void Record(const AudioClip& played, bool oneShot, float scale) const;

    float volume_ = 1;
    bool playing_ = false;
    double playStart_ = 0;
    double playEnd_ = 0;     // end of the clip started by Play
    double oneShotEnd_ = 0;  // end of the latest one-shot
};

}  // namespace engine
