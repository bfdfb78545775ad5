/*
 * Grounds a character's feet and aims its gaze, using the animator and parameter hashes of the
 * owner given to Init. Awake looks up targets under this object, Init may replace them with the
 * owner's, FixedUpdate computes the foot poses and OnAnimatorIK applies them. FixedUpdate waits
 * for isFinishInit, which Init sets last. The remaining methods write goals straight to the
 * animator or change the switches and targets.
 */
#include "character/IK_test.h"

#include "character/AnimatorHandler.h"
#include "character/CharacterManger.h"
#include "character/FootGrounding.h"
#include "character/GrimholdTestCharacterController.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"

using engine::AvatarIKGoal;
using engine::HumanBodyBones;

void IK_test::Awake() {
    engine::Transform* t = transform();
    IkHead = t->Find("IK/IkHead");
    IkLeftHand = t->Find("IK/IkLeftHand");
    IkRightHand = t->Find("IK/IkRightHand");
    IkLeftFoot = t->Find("IK/IkLeftFoot");
    IkRightFoot = t->Find("IK/IkRightFoot");
}

// A null owner leaves everything as it was, isFinishInit included. An owner without the Player tag
// is stored as an enemy, and the other reference is not cleared.
void IK_test::Init(CharacterManger* owner) {
    if (!owner) return;
    if (owner->CompareTag("Player"))
        playerManager = owner;
    else
        enemyManager = owner;
    AnimatorHandler* handler =
        owner->_AnimatiorHandler ? owner->_AnimatiorHandler.get() : owner->GetComponent<AnimatorHandler>();
    // A handler without an animator falls back to the owner's Animator component, just as a
    // missing handler does.
    _animator = handler && handler->anim ? handler->anim.get() : owner->GetComponent<engine::Animator>();
    if (handler) {
        leftFootAnimCurveName = handler->leftFootAnimCurveName;
        rightFootAnimCurveName = handler->rightFootAnimCurveName;
        leftFootAnimAngleOffsetName = handler->leftFootAnimAngleOffsetName;
        rightFootAnimAngleOffsetName = handler->rightFootAnimAngleOffsetName;
    }
    // Children are taken by index, so their order under IK must be head, left hand, right hand,
    // left foot, right foot. With fewer than five, the targets found by Awake stay in place.
    if (engine::Transform* ik = owner->transform()->Find("IK"); ik && ik->childCount() >= 5) {
        IkHead = ik->GetChild(0);
        IkLeftHand = ik->GetChild(1);
        IkRightHand = ik->GetChild(2);
        IkLeftFoot = ik->GetChild(3);
        IkRightFoot = ik->GetChild(4);
    }
    isFinishInit = true;
}

void IK_test::FixedUpdate() {
    engine::Animator* animator = _animator.get();
    if (!enableFeetIk || !animator || !isFinishInit) return;
    // The angle offset is read from the animator in each step, so it can vary over time, where
    // IKSetting passes a plain member.
    FootGrounding::GroundFoot(*animator, transform(), HumanBodyBones::RightFoot, heightFromGroundRaycast,
                              raycastDownDistance, environmentLayer, pelvisOffset,
                              animator->GetFloat(rightFootAnimAngleOffsetName), _rightFootPosition,
                              _rightFootIkPosition, _rightFootIkRotation);
    FootGrounding::GroundFoot(*animator, transform(), HumanBodyBones::LeftFoot, heightFromGroundRaycast,
                              raycastDownDistance, environmentLayer, pelvisOffset,
                              animator->GetFloat(leftFootAnimAngleOffsetName), _leftFootPosition,
                              _leftFootIkPosition, _leftFootIkRotation);
}

void IK_test::OnAnimatorIK(int /*layer*/) {
    engine::Animator* animator = _animator.get();
    // With enableFeetIk off this returns before the look-at too, so the head and body switches
    // have no effect then.
    if (!enableFeetIk || !animator) return;
    // The pelvis moves only for a player standing still: a move amount of 0 passes, 0.1 does not,
    // and a player without the controller is skipped.
    if (movePelvis && playerManager) {
        auto* controller = playerManager->GetComponent<GrimholdTestCharacterController>();
        if (controller && controller->GetMoveAmout() <= 0)
            FootGrounding::MovePelvis(*animator, transform(), _leftFootIkPosition, _rightFootIkPosition,
                                      pelvisUpAndDownSpeed, _lastPelvisPositionY);
    }
    FootGrounding::PlaceFoot(*animator, transform(), AvatarIKGoal::LeftFoot,
                             animator->GetFloat(leftFootAnimCurveName), useIkFeature, _leftFootIkPosition,
                             _leftFootIkRotation, feetToIkPositionSpeed, _lastLeftFootPositionY);
    FootGrounding::PlaceFoot(*animator, transform(), AvatarIKGoal::RightFoot,
                             animator->GetFloat(rightFootAnimCurveName), useIkFeature, _rightFootIkPosition,
                             _rightFootIkRotation, feetToIkPositionSpeed, _lastRightFootPositionY);
    if (!IkHead) return;
    // The body switch wins when both are on. With both off no look-at call is made, so a weight
    // set earlier is not cleared here; ResetIk does that.
    if (BodyIkSwitch) {
        animator->SetLookAtWeight(1, 1, 1, 1, 1);
        animator->SetLookAtPosition(IkHead->position());
    } else if (HeadIkSwitch) {
        animator->SetLookAtWeight(1);
        animator->SetLookAtPosition(IkHead->position());
    }
}

// Clears the look-at and both feet but not the hand goals. The switches stay as they are, so a
// later IK pass that finds one on sets the look-at weight again.
void IK_test::ResetIk() {
    engine::Animator* animator = _animator.get();
    if (!animator) return;
    animator->SetLookAtWeight(0);
    for (AvatarIKGoal foot : {AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot}) {
        animator->SetIKPositionWeight(foot, 0);
        animator->SetIKRotationWeight(foot, 0);
    }
}

void IK_test::SetIkRoAndPos(AvatarIKGoal goal, engine::Transform* target) {
    engine::Animator* animator = _animator.get();
    if (!animator || !target) return;
    animator->SetIKPositionWeight(goal, 1);
    animator->SetIKRotationWeight(goal, 1);
    animator->SetIKPosition(goal, target->position());
    animator->SetIKRotation(goal, target->rotation());
}

// Leaves the goal's rotation weight untouched, unlike SetIkRoAndPos.
void IK_test::SetIkPos(AvatarIKGoal goal, engine::Transform* target) {
    engine::Animator* animator = _animator.get();
    if (!animator || !target) return;
    animator->SetIKPositionWeight(goal, 1);
    animator->SetIKPosition(goal, target->position());
}

// Slot 0 is shared with OpenBodyIkSwitchAndSetFollow, so the later call replaces the target, while
// both switches can be on together.
void IK_test::OpenHandIKSwitchAndSetFollow(engine::Transform* target) {
    HeadIkSwitch = true;
    IKFollowTarget[0] = target;
}

void IK_test::OpenBodyIkSwitchAndSetFollow(engine::Transform* target) {
    BodyIkSwitch = true;
    IKFollowTarget[0] = target;
}

// Moves the target object itself, the point at which both look-at modes aim.
void IK_test::SetBodyIkFollow(const engine::Vector3& position) {
    if (IkHead) IkHead->set_position(position);
}

void IK_test::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    SettingsFields(v);
    v("leftFootAnimCurveName", leftFootAnimCurveName);
    v("rightFootAnimCurveName", rightFootAnimCurveName);
    v("leftFootAnimAngleOffsetName", leftFootAnimAngleOffsetName);
    v("rightFootAnimAngleOffsetName", rightFootAnimAngleOffsetName);
    SwitchFields(v);
    StateFields(v);
    v("_animator", _animator);
    v("HeadIkSwitch", HeadIkSwitch);
    v("BodyIkSwitch", BodyIkSwitch);
    v("LeftFootIkSwitch", LeftFootIkSwitch);
    v("RightFootIkSwitch", RightFootIkSwitch);
    v("RightHandIkSwitch", RightHandIkSwitch);
    v("LeftHandIkSwitch", LeftHandIkSwitch);
    v("IkHead", IkHead);
    v("IkLeftHand", IkLeftHand);
    v("IkRightHand", IkRightHand);
    v("IkLeftFoot", IkLeftFoot);
    v("IkRightFoot", IkRightFoot);
    v("IKFollowTarget", IKFollowTarget);
    // Loaded data may hold another number of entries; this brings the list back to ten so that
    // writes to slot 0 stay in range.
    if (v.Loading()) IKFollowTarget.resize(kFollowTargets);
    v("isFinishInit", isFinishInit);
    v("playerManager", playerManager);
    v("enemyManager", enemyManager);
    v("m_CharaCtrl", m_CharaCtrl);
    v("hippoint", hippoint);
    v("flip", flip);
    v("movePelvis", movePelvis);
}
