#pragma once
#include "engine/animation/AnimatorEnums.h"
#include "engine/core/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

// The settings and state the two foot-grounding components share. Their field lists interleave
// these groups with fields of their own.
struct FootGroundingFields {
    bool enableFeetIk = true;
    float heightFromGroundRaycast = 1.2f;
    float raycastDownDistance = 1.5f;
    int environmentLayer = 0;
    float pelvisOffset = 0;
    float pelvisUpAndDownSpeed = 0.28f;
    float feetToIkPositionSpeed = 0.5f;
    bool useIkFeature = false;
    bool showSolverDebug = true;
    engine::Vector3 _rightFootPosition, _leftFootPosition;
    engine::Vector3 _rightFootIkPosition, _leftFootIkPosition;
    engine::Quaternion _leftFootIkRotation, _rightFootIkRotation;
    float _lastPelvisPositionY = 0;
    float _lastRightFootPositionY = 0;
    float _lastLeftFootPositionY = 0;

    // enableFeetIk to feetToIkPositionSpeed.
    void SettingsFields(engine::FieldVisitor& v);
    // useIkFeature and showSolverDebug.
    void SwitchFields(engine::FieldVisitor& v);
    // The ray starts, foot targets and smoothing state.
    void StateFields(engine::FieldVisitor& v);
};

// The foot-grounding steps shared by the two foot-grounding components. A foot target of zero
// means no ground was found under the foot.
namespace FootGrounding {

// Finds the ground under the foot bone: the ray starts at the bone with the height of the
// character plus `height` and is cast down for height + downDistance against `layerMask`. On
// ground the target is the start at the ground's height plus pelvisOffset, turned to the ground's
// slope and by angleOffset degrees of yaw; without ground (or bone) the target is zero.
void GroundFoot(engine::Animator& animator, const engine::Transform* character, engine::HumanBodyBones bone,
                float height, float downDistance, int layerMask, float pelvisOffset, float angleOffset,
                engine::Vector3& rayStart, engine::Vector3& ikPosition, engine::Quaternion& ikRotation);

// Lowers the body by the lower foot's target below the character, smoothed from lastPelvisY;
// lastPelvisY then holds the body's height. Nothing moves unless both targets were found.
void MovePelvis(engine::Animator& animator, const engine::Transform* character,
                const engine::Vector3& leftTarget, const engine::Vector3& rightTarget, float speed,
                float& lastPelvisY);

// Weights the foot's goal (its rotation too when withRotation), then raises the foot's animated IK
// position by its smoothed target height (in the character's space) and turns it to the target
// rotation; a zero target leaves the animated position.
void PlaceFoot(engine::Animator& animator, const engine::Transform* character, engine::AvatarIKGoal foot,
               float weight, bool withRotation, const engine::Vector3& target,
               const engine::Quaternion& targetRotation, float speed, float& lastFootY);

}  // namespace FootGrounding
