#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "host/ShowInfo.h"

namespace MyAd {

// A button of the viewer; it carries the viewer and no behaviour.
class ShowInfoBtn : public engine::Behaviour {
public:
    engine::Ref<ShowInfo> _showInfo;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace MyAd
