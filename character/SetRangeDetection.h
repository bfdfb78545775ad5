#pragma once
#include <memory>
#include <vector>

#include "character/RangeDetectionConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}
class CharacterManger;

// The hit volume of a weapon model or any other damaging part. Created off; the character's
// RangeDetection switches it on and off by key.
class SetRangeDetection : public engine::Behaviour {
public:
    RangeDetectionConfig currConfig;
    engine::Ref<CharacterManger> DetectionUser;
    engine::Ref<engine::Transform> _mytransform;
    engine::Ref<engine::Rigidbody> _Rigidbody;
    engine::Vector3 lastFramePos;
    engine::Vector3 currentVelocity;
    engine::Delegate<> OnEnableDC;
    engine::Delegate<> OnDisEnableDC;
    std::shared_ptr<std::vector<CapsleParms>> startPosDebugCapsle =
        std::make_shared<std::vector<CapsleParms>>();
    bool startPosDebugHelp = false;
    std::shared_ptr<std::vector<SphereParms>> startPosDebugSpere =
        std::make_shared<std::vector<SphereParms>>();
    int 细分系数 = 8;
    engine::Vector3 rotationAxis;

    engine::Vector3 CurrentVelocity() const { return currentVelocity; }
    engine::Vector3 currentStartPos() const { return currConfig.currentStartPos(); }
    engine::Vector3 endPos() const { return currConfig.currentendPos(); }
    RangeDetectionConfig GetRangeDetection() const { return currConfig; }

    // Registers with the RangeDetection on this object or its nearest ancestor under dmkey.
    void Register();
    // The per-frame update before a sweep: velocity over the frame, histories handed to the config.
    // A frame time of 0 or below gives no velocity (nothing to divide by).
    void SetConfig(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    bool created_ = false;
};
