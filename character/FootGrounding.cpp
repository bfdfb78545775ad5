/*
 * Fits a humanoid's feet and pelvis to the ground under it. GroundFoot casts a ray for each foot
 * and yields a target, MovePelvis shifts the body by the lower target, and PlaceFoot sets the
 * foot's IK goal. A zero vector means that no ground was found, and the later steps test for it,
 * so GroundFoot has to run first. The last heights are passed by reference and must be kept by the
 * caller between calls, because the smoothing starts from them.
 */
#include "character/FootGrounding.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

// The fields are visited in three separate groups, and none of them visits a base class, so that
// is left to the caller.
void FootGroundingFields::SettingsFields(engine::FieldVisitor& v) {
    v("enableFeetIk", enableFeetIk);
    v("heightFromGroundRaycast", heightFromGroundRaycast);
    v("raycastDownDistance", raycastDownDistance);
    v("environmentLayer", environmentLayer);
    v("pelvisOffset", pelvisOffset);
    v("pelvisUpAndDownSpeed", pelvisUpAndDownSpeed);
    v("feetToIkPositionSpeed", feetToIkPositionSpeed);
}

void FootGroundingFields::SwitchFields(engine::FieldVisitor& v) {
    v("useIkFeature", useIkFeature);
    v("showSolverDebug", showSolverDebug);
}

void FootGroundingFields::StateFields(engine::FieldVisitor& v) {
    v("_rightFootPosition", _rightFootPosition);
    v("_leftFootPosition", _leftFootPosition);
    v("_rightFootIkPosition", _rightFootIkPosition);
    v("_leftFootIkPosition", _leftFootIkPosition);
    v("_leftFootIkRotation", _leftFootIkRotation);
    v("_rightFootIkRotation", _rightFootIkRotation);
    v("_lastPelvisPositionY", _lastPelvisPositionY);
    v("_lastRightFootPositionY", _lastRightFootPositionY);
    v("_lastLeftFootPositionY", _lastLeftFootPositionY);
}

namespace FootGrounding {

using engine::Vector3;

void GroundFoot(engine::Animator& animator, const engine::Transform* character, engine::HumanBodyBones bone,
                float height, float downDistance, int layerMask, float pelvisOffset, float angleOffset,
                Vector3& rayStart, Vector3& ikPosition, engine::Quaternion& ikRotation) {
    // Cleared first, so a missing bone or a missed ray leaves the no-target mark and not an old
    // position.
    ikPosition = Vector3::zero();
    engine::Transform* foot = animator.GetBoneTransform(bone);
    if (!foot) return;
    rayStart = foot->position();
    // The start height comes from the character, not the foot, so a lifted foot does not shift the
    // ray.
    rayStart.y = character->position().y + height;
    engine::RaycastHit hit;
    // Adding height makes the ray end downDistance below the character's origin. At y 2 with
    // height 1 and downDistance 1.5, it runs from 3 to 0.5.
    if (!engine::Physics::Raycast(rayStart, Vector3::down(), hit, downDistance + height, layerMask)) return;
    ikPosition = rayStart;
    ikPosition.y = hit.point.y + pelvisOffset;
    // Applied from right to left: the character's facing, then the tilt to the ground normal, then
    // the turn about the up axis.
    ikRotation = engine::Quaternion::AngleAxis(angleOffset, Vector3::up()) *
                 engine::Quaternion::FromToRotation(Vector3::up(), hit.normal) * character->rotation();
}

void MovePelvis(engine::Animator& animator, const engine::Transform* character, const Vector3& leftTarget,
                const Vector3& rightTarget, float speed, float& lastPelvisY) {
    // Without both targets, or on the first call with lastPelvisY still 0, it only records the
    // current height, so later smoothing has a real starting point.
    if (rightTarget == Vector3::zero() || leftTarget == Vector3::zero() || lastPelvisY == 0) {
        lastPelvisY = animator.bodyPosition().y;
        return;
    }
    float base = character->position().y;
    // The smaller offset wins so that the lower foot can reach: with 0.2 and -0.1, the body drops
    // by 0.1.
    float offset = std::min(leftTarget.y - base, rightTarget.y - base);
    Vector3 pelvis = animator.bodyPosition() + Vector3::up() * offset;
    // speed is the share of the remaining distance covered per call; from 1.0 towards 0.9 at 0.5
    // gives 0.95.
    pelvis.y = engine::Mathf::Lerp(lastPelvisY, pelvis.y, std::clamp(speed, 0.0f, 1.0f));
    animator.set_bodyPosition(pelvis);
    lastPelvisY = animator.bodyPosition().y;
}

void PlaceFoot(engine::Animator& animator, const engine::Transform* character, engine::AvatarIKGoal foot,
               float weight, bool withRotation, const Vector3& target,
               const engine::Quaternion& targetRotation, float speed, float& lastFootY) {
    animator.SetIKPositionWeight(foot, weight);
    if (withRotation) animator.SetIKRotationWeight(foot, weight);
    // The weights are already set, but the goal stays where the animation put it.
    if (target == Vector3::zero()) return;
    Vector3 local = character->InverseTransformPoint(animator.GetIKPosition(foot));
    float targetY = character->InverseTransformPoint(target).y;
    lastFootY = engine::Mathf::Lerp(lastFootY, targetY, std::clamp(speed, 0.0f, 1.0f));
    // Adds the smoothed ground height to the animated one, so the step's lift is kept: 0.05 of
    // lift over ground at 0.1 gives 0.15. Working in the character's space leaves the sideways and
    // forward position to the animation.
    local.y += lastFootY;
    animator.SetIKPosition(foot, character->TransformPoint(local));
    // Set even when withRotation is false; in that case the rotation weight is left as it was.
    animator.SetIKRotation(foot, targetRotation);
}

}  // namespace FootGrounding
