/*
 * Hands the animation's name, layer and interacting flag to the animator handler on start.
 */
#include "enemy/ai/PlayAniAndWaitEnd.h"

#include "character/AnimatorHandler.h"

void PlayAniAndWaitEnd::OnStart() {
    EnemyBehavior::OnStart();
    if (auto* handler = _AnimatiorHandler()) handler->PlayTargetAnimation(aniName, aniLayer, isInteracting);
}
