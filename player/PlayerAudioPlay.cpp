/*
 * Plays footsteps and breathing through one shared AudioSource, so starting either replaces the
 * other, and each keeps its own minimum interval.
 */
#include "player/PlayerAudioPlay.h"

#include "engine/core/Time.h"

void PlayerAudioPlay::PlayWalkSound() {
    if (!targetAS) return;
    float now = engine::Time::time();
    if (now - lastPlayWalkSound < walkSoundPlayInter) return;
    targetAS->clip = WalkSound;
    targetAS->loop = false;
    targetAS->Play();
    lastPlayWalkSound = now;
}

void PlayerAudioPlay::PlayBreathSound() {
    if (!targetAS) return;
    float now = engine::Time::time();
    bool isBreath = targetAS->clip == BreathSound;
    // The interval holds only while breathing is still the loaded clip. Once a footstep has taken
    // the source, breathing may start again at once.
    if (isBreath && now - lastPlayBreathSound < breathSoundPlayInter) return;
    targetAS->clip = BreathSound;
    targetAS->loop = true;
    targetAS->Play();
    lastPlayBreathSound = now;
}

void PlayerAudioPlay::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("targetAS", targetAS);
    v("WalkSound", WalkSound);
    v("walkSoundPlayInter", walkSoundPlayInter);
    v("BreathSound", BreathSound);
    v("breathSoundPlayInter", breathSoundPlayInter);
    v("lastPlayWalkSound", lastPlayWalkSound);
    v("lastPlayBreathSound", lastPlayBreathSound);
}
