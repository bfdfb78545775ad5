#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class PlayerAnimatorHandler;
class PlayerWeaponSlotManager;

// Adds animation events to the player's clips at run time.
class PlayerAnimatorEvent : public engine::Behaviour {
public:
    engine::Ref<PlayerWeaponSlotManager> playerWeaponSlotManager;
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<engine::Animator> animator;

    void Start() override;
    // The combo window of the first light attack of the three-step combo.
    void AddALLAnimationEvent();
    // Adds eventFunctionName at time to the first clip named clipName, unless it already calls it;
    // the animator is bound again unless nothing was to be added.
    static void AddAnimationEvent(engine::Animator* animator, const std::string& clipName,
                                  const std::string& eventFunctionName, float time);
};

// Kept for templates that carry it.
class PlayerAnimatorSet : public engine::Behaviour {};
