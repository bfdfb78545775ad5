#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"

// Sets a bool parameter when its state is entered; states use it to clear the interaction flags when
// an action hands back to locomotion.
class ResetAnimatorBool : public engine::StateMachineBehaviour {
public:
    std::string targetBool;
    bool status = false;

    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& /*info*/,
                      int /*layer*/) override {
        if (animator) animator->SetBool(targetBool, status);
    }
    void Fields(engine::FieldVisitor& v) override {
        v("targetBool", targetBool);
        v("status", status);
    }
};
