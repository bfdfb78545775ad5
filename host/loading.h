#pragma once
#include "engine/core/Behaviour.h"

namespace MyAd {

// The loading screen's back button.
class loading : public engine::Behaviour {
public:
    void Back();
};

}  // namespace MyAd
