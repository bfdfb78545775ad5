/*
 * Passes the animator's entry into a state on to the DomonBaby on the same object, if present.
 */
#include "world/EnterWaitState.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "world/DomonBaby.h"

void EnterWaitState::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
    if (!animator) return;
    if (auto* baby = animator->gameObject()->GetComponent<DomonBaby>())
        baby->ChangeState(DomonBaby::BabyState::Wait);
}
