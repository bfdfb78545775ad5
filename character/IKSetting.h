#pragma once
#include <string>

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
class IKSetting : public engine::Behaviour, public engine::IAnimatorIKHandler {
public:
    bool enableFeetIk = true;
    float heightFromGroundRaycast = 1.2f;
    float raycastDownDistance = 1.5f;
    int environmentLayer = 0;
    float pelvisOffset = 0;
    float pelvisUpAndDownSpeed = 0.28f;
    float feetToIkPositionSpeed = 0.5f;
    std::string leftFootAnimCurveName = "LeftFoot";
    std::string rightFootAnimCurveName = "RightFoot";
    float leftFootAngleOffset = 0;
    float rightFootAngleOffset = 0;
    bool useIkFeature = false;
    bool showSolverDebug = true;
    engine::Ref<engine::Animator> m_animator;
    engine::Vector3 _rightFootPosition, _leftFootPosition;
    engine::Vector3 _rightFootIkPosition, _leftFootIkPosition;
    engine::Quaternion _leftFootIkRotation, _rightFootIkRotation;
    float _lastPelvisPositionY = 0;
    float _lastRightFootPositionY = 0;
    float _lastLeftFootPositionY = 0;
    engine::Vector3 rightHitPoint, leftHitPoint;
    bool flip = false;

    void Awake() override;
    void FixedUpdate() override;
    void OnAnimatorIK(int layer) override;
    void Fields(engine::FieldVisitor& v) override;
};
