#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Moves its object under a target transform (a body part of the character), keeping its world
// placement, optionally snapping it onto the target.
class SetBodyPartParent : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    bool needResetPos = false;

    void SetParent();

    void Fields(engine::FieldVisitor& v) override;
};
