#pragma once
#include "engine/animation/StateMachineBehaviour.h"

// On the animator state it is attached to: the baby goes back to resting.
class EnterWaitState : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info, int layer) override;
};
