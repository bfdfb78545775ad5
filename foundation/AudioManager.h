#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"

// Plays the interface sounds and mutes the whole game.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    engine::Ref<engine::AudioSource> UIAudioSource;
    std::shared_ptr<engine::AudioClip> CommonBtnClick;

    void Fields(engine::FieldVisitor& v) override;

    // Plays the common click once on the interface source; plays may overlap.
    void PlayOneShotCommonBtnClick();
    // Silences every sound, not only the interface's.
    void SetMute(bool state);
};
