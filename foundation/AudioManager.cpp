/*
 * Plays the click through UIAudioSource and mutes through the global listener volume.
 */
#include "foundation/AudioManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"

void AudioManager::Fields(engine::FieldVisitor& v) {
    MonoSingleton<AudioManager>::Fields(v);
    v("UIAudioSource", UIAudioSource);
    v("CommonBtnClick", CommonBtnClick);
}

void AudioManager::PlayOneShotCommonBtnClick() {
    engine::AudioSource* source = UIAudioSource.get();
    if (!source) {
        engine::Log::Error("AudioManager: UIAudioSource is not set");
        return;
    }
    source->clip = CommonBtnClick;
    source->PlayOneShot(CommonBtnClick);
}

void AudioManager::SetMute(bool state) {
    // Unmuting sets full volume, whatever level was in force before.
    engine::AudioListener::set_volume(state ? 0.0f : 1.0f);
}
