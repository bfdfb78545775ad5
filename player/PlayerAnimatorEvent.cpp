/*
 * Writes combo window events into animation clips, using the animator that Start takes from the
 * sibling PlayerAnimatorHandler. AddALLAnimationEvent therefore has an effect only after Start has
 * found one.
 */
#include "player/PlayerAnimatorEvent.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "player/PlayerAnimatorHandler.h"
#include "player/PlayerWeaponSlotManager.h"

void PlayerAnimatorEvent::Start() {
    playerWeaponSlotManager = GetComponent<PlayerWeaponSlotManager>();
    animatorHandler = GetComponent<PlayerAnimatorHandler>();
    animator = animatorHandler ? animatorHandler->anim.get() : nullptr;
}

void PlayerAnimatorEvent::AddALLAnimationEvent() {
    AddAnimationEvent(animator.get(), "Attack_3Combo_1", "EnableCombo", 0.5f);
    AddAnimationEvent(animator.get(), "Attack_3Combo_1", "DisableCombo", 0.8f);
}

void PlayerAnimatorEvent::AddAnimationEvent(engine::Animator* animator, const std::string& clipName,
                                            const std::string& eventFunctionName, float time) {
    if (!animator || !animator->runtimeAnimatorController()) return;
    for (const auto& clip : animator->runtimeAnimatorController()->animationClips()) {
        if (!clip || clip->name != clipName) continue;
        // Events are stored on the clip itself, so without this test a second call would make the
        // function fire twice per play. Leaving here also skips the rebind.
        for (const auto& e : clip->events())
            if (e.functionName == eventFunctionName) return;
        engine::AnimationEvent event;
        event.functionName = eventFunctionName;
        event.time = time;
        clip->AddEvent(event);
        break;
    }
    // Comes after the clip is changed, so that the animator is bound with the new event in place.
    animator->Rebind();
}
