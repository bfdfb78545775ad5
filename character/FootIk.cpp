/*
 * Each animator IK pass takes both feet through the same two stages. First a capsule cast looks
 * for a surface under the foot and moves that foot's target transform onto it, then the animator's
 * IK goals and weights are set from the targets. The hit flags written by the first stage gate the
 * weights of the second, so a foot over empty space gets weight 0. All of it depends on isIK and
 * on an animator, which Awake looks up when none was assigned.
 */
#include "character/FootIk.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using engine::AvatarIKGoal;
using engine::Vector3;

namespace {
constexpr int kDefaultLayerMask = 1 << 0;
}

void FootIk::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

float FootIk::GetIKWeight(bool hasHit, const std::string& weightName) const {
    return hasHit && animator ? animator->GetFloat(weightName) : 0.0f;
}

// The cast starts 0.3 above the foot along the foot's own up axis and travels 0.5, so it reaches
// about 0.2 past the foot's origin. onStair is cleared first so that neither early return leaves
// the previous pass's answer behind.
bool FootIk::PlaceOnSurface(engine::Transform* foot, engine::Transform* target, bool& onStair) {
    onStair = false;
    if (!foot) return false;
    Vector3 p1 = foot->position() + foot->up() * 0.3f;
    Vector3 p2 = p1 + foot->forward() * 0.15f;
    engine::RaycastHit hit;
    if (!engine::Physics::CapsuleCast(p1, p2, 0.01f, -foot->up(), hit, 0.5f, kDefaultLayerMask)) return false;
    Vector3 n = hit.normal.normalized();
    // The point of the hit plane nearest the foot, lifted by the foot's height above its sole.
    Vector3 onPlane = foot->position() - n * Vector3::Dot(n, foot->position() - hit.point);
    if (target) {
        // Multiplying on the left tilts the foot's current rotation by the turn from its up axis
        // to the surface normal, which adds no yaw on level ground.
        target->set_rotation(engine::Quaternion::FromToRotation(foot->up(), n) * foot->rotation());
        target->set_position(onPlane + Vector3::up() * footOffset);
    }
    onStair = hit.collider && hit.collider->CompareTag("Stair");
    return true;
}

void FootIk::OnAnimatorIK(int /*layer*/) {
    engine::Animator* a = animator.get();
    if (!isIK || !a) return;
    hasLeftFootHitPoint = PlaceOnSurface(leftFootTrans.get(), leftFootTarget.get(), isLeftFootOnStair);
    hasRightFootHitPoint = PlaceOnSurface(rightFootTrans.get(), rightFootTarget.get(), isRightFootOnStair);
    hasFootOnStair = isLeftFootOnStair || isRightFootOnStair;
    leftFootWeight = GetIKWeight(hasLeftFootHitPoint, "leftFootWeight");
    rightFootWeight = GetIKWeight(hasRightFootHitPoint, "rightFootWeight");
    struct Foot {
        AvatarIKGoal goal;
        engine::Transform* target;
        float weight;
    } feet[] = {{AvatarIKGoal::LeftFoot, leftFootTarget.get(), leftFootWeight},
                {AvatarIKGoal::RightFoot, rightFootTarget.get(), rightFootWeight}};
    for (const Foot& f : feet) {
        a->SetIKPositionWeight(f.goal, f.weight);
        a->SetIKRotationWeight(f.goal, f.weight);
        if (!f.target) continue;
        a->SetIKPosition(f.goal, f.target->position());
        a->SetIKRotation(f.goal, f.target->rotation());
    }
}

void FootIk::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("animator", animator);
    v("isIK", isIK);
    v("leftFootTrans", leftFootTrans);
    v("rightFootTrans", rightFootTrans);
    v("leftFootTarget", leftFootTarget);
    v("rightFootTarget", rightFootTarget);
    v("hasLeftFootHitPoint", hasLeftFootHitPoint);
    v("hasRightFootHitPoint", hasRightFootHitPoint);
    v("isLeftFootOnStair", isLeftFootOnStair);
    v("isRightFootOnStair", isRightFootOnStair);
    v("hasFootOnStair", hasFootOnStair);
    v("footOffset", footOffset);
    v("centerOnStair", centerOnStair);
    v("centerOnGround", centerOnGround);
    v("leftFootWeight", leftFootWeight);
    v("rightFootWeight", rightFootWeight);
}
