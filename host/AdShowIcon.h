#pragma once
#include "engine/core/Behaviour.h"

namespace MyAd {

// An advert icon shown when the host's channel switches ask for it.
class AdShowIcon : public engine::Behaviour {
public:
    void Start() override;
    void ChengeShow(bool show);
};

}  // namespace MyAd
