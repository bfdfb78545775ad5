/*
 * Tags the door as interactable on Awake, then lets the first interaction retag it, start its
 * animation and sound, and mark it opened.
 */
#include "world/Tarnel_Door.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void Tarnel_Door::Awake() {
    gameObject()->set_tag(interactableTag);
}

void Tarnel_Door::Interact(PlayerManager* playerManager) {
    Interactable::Interact(playerManager);
    // The base Interact has already run, so a repeat call still gets its effects, but no second
    // animation or sound.
    if (currentState != DoorState::Close) return;
    gameObject()->set_tag(unInteractableTag);
    if (auto* animation = gameObject()->GetComponent<engine::Animation>()) {
        animation->set_enabled(true);
        animation->Play(openAniName);
    }
    if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->PlayOneShot(Clip);
    currentState = DoorState::Opened;
}

void Tarnel_Door::Fields(engine::FieldVisitor& v) {
    Interactable::Fields(v);
    v("currentState", currentState);
    v("openAniName", openAniName);
    v("Clip", Clip);
}
