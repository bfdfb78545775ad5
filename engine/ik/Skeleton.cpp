/*
 * Puts a model's bones back in a stored pose and bends them to meet IK goals. GetBone maps the
 * enum to the bone references, and the capture walks that same mapping, so a bone missing from it
 * is neither stored nor restored. ApplyAnimatedPose has to come before SolveHumanoidIK in a step:
 * the solver starts from the bones as they stand, so its results would otherwise build up from
 * step to step. The first call matters most, because it is the one that takes the pose.
 */
#include "engine/ik/Skeleton.h"

#include "engine/ik/IkMath.h"

namespace engine {

Transform* Skeleton::GetBone(HumanBodyBones bone) const {
    switch (bone) {
        case HumanBodyBones::Hips:
            return hips.get();
        case HumanBodyBones::Spine:
            return spine.get();
        case HumanBodyBones::Head:
            return head.get();
        case HumanBodyBones::LeftUpperArm:
            return leftUpperArm.get();
        case HumanBodyBones::LeftLowerArm:
            return leftLowerArm.get();
        case HumanBodyBones::LeftHand:
            return leftHand.get();
        case HumanBodyBones::RightUpperArm:
            return rightUpperArm.get();
        case HumanBodyBones::RightLowerArm:
            return rightLowerArm.get();
        case HumanBodyBones::RightHand:
            return rightHand.get();
        case HumanBodyBones::LeftUpperLeg:
            return leftUpperLeg.get();
        case HumanBodyBones::LeftLowerLeg:
            return leftLowerLeg.get();
        case HumanBodyBones::LeftFoot:
            return leftFoot.get();
        case HumanBodyBones::RightUpperLeg:
            return rightUpperLeg.get();
        case HumanBodyBones::RightLowerLeg:
            return rightLowerLeg.get();
        case HumanBodyBones::RightFoot:
            return rightFoot.get();
        // Bones that the enum has but this class does not hold read as null, just like a reference
        // left unset.
        default:
            return nullptr;
    }
}

// Writes the bones through the out pointers, null ones included, and returns true only when the
// three are there. A goal outside the four cases leaves the pointers as they were, so callers
// start them at null.
bool Skeleton::Limb(AvatarIKGoal goal, Transform*& upper, Transform*& lower, Transform*& end) const {
    switch (goal) {
        case AvatarIKGoal::LeftFoot:
            upper = leftUpperLeg.get(), lower = leftLowerLeg.get(), end = leftFoot.get();
            break;
        case AvatarIKGoal::RightFoot:
            upper = rightUpperLeg.get(), lower = rightLowerLeg.get(), end = rightFoot.get();
            break;
        case AvatarIKGoal::LeftHand:
            upper = leftUpperArm.get(), lower = leftLowerArm.get(), end = leftHand.get();
            break;
        case AvatarIKGoal::RightHand:
            upper = rightUpperArm.get(), lower = rightLowerArm.get(), end = rightHand.get();
            break;
    }
    return upper && lower && end;
}

// Stores local rather than world values, so the pose still holds after the character has moved.
// Clearing first lets a later call replace an earlier capture.
void Skeleton::CaptureAnimatedPose() {
    pose_.clear();
    for (int b = 0; b < static_cast<int>(HumanBodyBones::LastBone); ++b)
        if (Transform* t = GetBone(static_cast<HumanBodyBones>(b)))
            pose_.push_back({Ref<Transform>(t), t->localPosition(), t->localRotation()});
    captured_ = true;
}

void Skeleton::ApplyAnimatedPose() {
    // The first call has nothing to put back: the bones already stand in the pose it stores.
    if (!captured_) {
        CaptureAnimatedPose();
        return;
    }
    // Only bones that moved are written: every write tells the physics scene to look again.
    for (BonePose& p : pose_)
        if (Transform* t = p.bone.get()) {
            if (t->localPosition() != p.localPosition) t->set_localPosition(p.localPosition);
            if (t->localRotation() != p.localRotation) t->set_localRotation(p.localRotation);
        }
}

void Skeleton::SolveHumanoidIK(const HumanoidIKRequest& request) {
    // The hips move before the limbs are solved, because they carry the bones parented below them
    // and would pull a solved hand or foot off its goal.
    if (request.moveBody && hips) hips->set_position(request.bodyPosition);
    for (int g = 0; g < 4; ++g) {
        const HumanoidIKGoal& goal = request.goals[g];
        Transform *upper = nullptr, *lower = nullptr, *end = nullptr;
        if (!Limb(static_cast<AvatarIKGoal>(g), upper, lower, end)) continue;
        if (goal.positionWeight > 0) SolveTwoBone(upper, lower, end, goal.position, goal.positionWeight);
        // Rotation follows position, since turning the upper and lower bones turns the end along
        // with them. A weight of 0.25 takes the end a quarter of the way from there to the goal
        // rotation.
        if (goal.rotationWeight > 0)
            end->set_rotation(Quaternion::Slerp(end->rotation(), goal.rotation, goal.rotationWeight));
    }
    const HumanoidLookAt& look = request.lookAt;
    if (look.weight > 0 && head) {
        // The spine is optional and goes first, because it carries the head, which then turns from
        // its new place. The weights multiply: a look weight of 0.8 and a body weight of 0.5 turn
        // the spine by 0.4.
        if (spine)
            TurnTowards(spine.get(), head.get(), Vector3::forward(), look.position,
                        look.weight * look.bodyWeight);
        TurnTowards(head.get(), head.get(), Vector3::forward(), look.position, look.weight * look.headWeight);
    }
}

void Skeleton::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v("hips", hips);
    v("spine", spine);
    v("head", head);
    v("leftUpperArm", leftUpperArm);
    v("leftLowerArm", leftLowerArm);
    v("leftHand", leftHand);
    v("rightUpperArm", rightUpperArm);
    v("rightLowerArm", rightLowerArm);
    v("rightHand", rightHand);
    v("leftUpperLeg", leftUpperLeg);
    v("leftLowerLeg", leftLowerLeg);
    v("leftFoot", leftFoot);
    v("rightUpperLeg", rightUpperLeg);
    v("rightLowerLeg", rightLowerLeg);
    v("rightFoot", rightFoot);
    // A new set of bones has a new animated pose.
    if (v.Loading()) captured_ = false;
}

}  // namespace engine
