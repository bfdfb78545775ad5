#pragma once
#include <memory>

#include "character/IPlayerSoundPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The player's footstep and breathing sounds at limited rates; the movement controller asks for them.
class PlayerAudioPlay : public engine::Behaviour, public IPlayerSoundPlayer {
public:
    engine::Ref<engine::AudioSource> targetAS;
    std::shared_ptr<engine::AudioClip> WalkSound;
    float walkSoundPlayInter = 0;
    std::shared_ptr<engine::AudioClip> BreathSound;
    float breathSoundPlayInter = 0;
    float lastPlayWalkSound = 0;
    float lastPlayBreathSound = 0;

    void PlayWalkSound() override;
    void PlayBreathSound() override;

    void Fields(engine::FieldVisitor& v) override;
};
