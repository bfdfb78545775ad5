/*
 * Writes status to the animator parameter named by targetBool on state entry, and does nothing
 * when the animator is null.
 */
#include "character/ResetAnimatorBool.h"

#include "engine/animation/Animator.h"

void ResetAnimatorBool::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& /*info*/,
                                     int /*layer*/) {
    if (animator) animator->SetBool(targetBool, status);
}

void ResetAnimatorBool::Fields(engine::FieldVisitor& v) {
    v("targetBool", targetBool);
    v("status", status);
}
