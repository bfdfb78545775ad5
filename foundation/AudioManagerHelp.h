#pragma once
#include "engine/core/Behaviour.h"

// Sits on buttons so that their click reaches the interface sound manager.
class AudioManagerHelp : public engine::Behaviour {
public:
    // Nothing plays when no sound manager is loaded.
    void PlayOneShotCommonBtnClick();
};
