/*
 * Runs foot grounding in two stages that meet in the inherited foot state. The physics step hands
 * FootGrounding the ray settings, angle offset and pose members of each foot; the animator's IK
 * pass then uses the IK positions and rotations to move the pelvis and place the feet. Both stages
 * stop early when enableFeetIk is off or there is no animator.
 */
#include "character/IKSetting.h"

#include "character/FootGrounding.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using engine::AvatarIKGoal;
using engine::HumanBodyBones;

// An animator assigned beforehand is kept; otherwise the one on this object is looked up.
void IKSetting::Awake() {
    if (!m_animator) m_animator = GetComponent<engine::Animator>();
}

void IKSetting::FixedUpdate() {
    engine::Animator* animator = m_animator.get();
    if (!enableFeetIk || !animator) return;
    FootGrounding::GroundFoot(*animator, transform(), HumanBodyBones::RightFoot, heightFromGroundRaycast,
                              raycastDownDistance, environmentLayer, pelvisOffset, rightFootAngleOffset,
                              _rightFootPosition, _rightFootIkPosition, _rightFootIkRotation);
    FootGrounding::GroundFoot(*animator, transform(), HumanBodyBones::LeftFoot, heightFromGroundRaycast,
                              raycastDownDistance, environmentLayer, pelvisOffset, leftFootAngleOffset,
                              _leftFootPosition, _leftFootIkPosition, _leftFootIkRotation);
}

void IKSetting::OnAnimatorIK(int /*layer*/) {
    engine::Animator* animator = m_animator.get();
    if (!enableFeetIk || !animator) return;
    // The pelvis step takes the IK positions of both feet, so a change to the grounding of one
    // foot can shift the whole body.
    FootGrounding::MovePelvis(*animator, transform(), _leftFootIkPosition, _rightFootIkPosition,
                              pelvisUpAndDownSpeed, _lastPelvisPositionY);
    FootGrounding::PlaceFoot(*animator, transform(), AvatarIKGoal::RightFoot,
                             animator->GetFloat(rightFootAnimCurveName), useIkFeature, _rightFootIkPosition,
                             _rightFootIkRotation, feetToIkPositionSpeed, _lastRightFootPositionY);
    FootGrounding::PlaceFoot(*animator, transform(), AvatarIKGoal::LeftFoot,
                             animator->GetFloat(leftFootAnimCurveName), useIkFeature, _leftFootIkPosition,
                             _leftFootIkRotation, feetToIkPositionSpeed, _lastLeftFootPositionY);
}

// The inherited settings, switches and state are visited in three groups between the component's
// own members; a new member must be added here for a visitor to see it.
void IKSetting::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    SettingsFields(v);
    v("leftFootAnimCurveName", leftFootAnimCurveName);
    v("rightFootAnimCurveName", rightFootAnimCurveName);
    v("leftFootAngleOffset", leftFootAngleOffset);
    v("rightFootAngleOffset", rightFootAngleOffset);
    SwitchFields(v);
    v("m_animator", m_animator);
    StateFields(v);
    v("rightHitPoint", rightHitPoint);
    v("leftHitPoint", leftHitPoint);
    v("flip", flip);
}
