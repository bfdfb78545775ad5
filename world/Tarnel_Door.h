/*
 * Declares a door whose two-value state decides whether an interaction still opens it.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "player/Interactable.h"

// A level door that opens once, with its animation and sound.
class Tarnel_Door : public Interactable {
public:
    enum class DoorState { Close = 0, Opened = 1 };
    // Gives the first and last state, both inclusive; the argument only selects the overload by
    // type. A state added after Opened needs the upper bound moved.
    friend constexpr std::pair<DoorState, DoorState> EnumRange(DoorState) {
        return {DoorState::Close, DoorState::Opened};
    }

    DoorState currentState = DoorState::Close;
    std::string openAniName = "OpenDoor";
    std::shared_ptr<engine::AudioClip> Clip;

    void Awake() override;
    void Interact(PlayerManager* playerManager) override;
    void Fields(engine::FieldVisitor& v) override;
};
