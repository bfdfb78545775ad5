/*
 * Declares the mask component, whose Start and Show both switch its View off.
 */
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace MyAd {

// A mask that stays hidden.
class QADMask : public engine::Behaviour {
public:
    // May be unset; both methods then do nothing.
    engine::Ref<engine::GameObject> View;
    void Start() override;
    void Show(const std::string&);
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace MyAd
