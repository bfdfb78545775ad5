#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A label floating `height` above its owner and facing the way the camera faces.
class UIWorldElement : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> owner;
    float height = 1.5f;
    engine::Ref<engine::Transform> cameraTf;
    engine::Ref<engine::Transform> m_transform;

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};
