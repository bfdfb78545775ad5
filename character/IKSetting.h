#pragma once
#include <string>

#include "character/FootGrounding.h"
#include "engine/animation/AnimatorHooks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
}

// Plants the feet on the ground under them: once a physics step it finds the ground under each
// foot, and in the animator's IK pass it lowers the body to the lower foot and raises each foot to
// its ground, weighted by an animator float per foot.
class IKSetting : public engine::Behaviour, public engine::IAnimatorIKHandler, public FootGroundingFields {
public:
    std::string leftFootAnimCurveName = "LeftFoot";
    std::string rightFootAnimCurveName = "RightFoot";
    float leftFootAngleOffset = 0;
    float rightFootAngleOffset = 0;
    engine::Ref<engine::Animator> m_animator;
    engine::Vector3 rightHitPoint, leftHitPoint;
    bool flip = false;

    void Awake() override;
    void FixedUpdate() override;
    void OnAnimatorIK(int layer) override;
    void Fields(engine::FieldVisitor& v) override;
};
