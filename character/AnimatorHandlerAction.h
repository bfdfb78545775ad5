#pragma once
#include "character/ResidueAction.h"

// An action with a flag telling whether it needs handling.
struct AnimatorHandlerAction {
    ResidueAction _Action;
    bool _IsNeedHanler = true;

    AnimatorHandlerAction() = default;
    explicit AnimatorHandlerAction(ResidueAction action) : _Action(std::move(action)) {}
    AnimatorHandlerAction(ResidueAction action, bool isNeedHandler)
        : _Action(std::move(action)), _IsNeedHanler(isNeedHandler) {}
};
