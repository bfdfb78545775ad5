#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Moves its object under a target transform (a body part of the character), keeping its world
// placement, optionally snapping it onto the target.
class SetBodyPartParent : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    int HumanBodyBone = 0;  // the humanoid bone the target stands for; informational
    bool needResetPos = false;
    bool isHandleInAwake = false;

    void Awake() override;
    void SetParent();

    void Fields(engine::FieldVisitor& v) override;
};
