#pragma once
#include <vector>

#include "engine/animation/HumanoidAvatar.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// The humanoid bones of a character's model, authored in its template beside the animator: hips,
// spine, head, and each arm and leg as three bones. Headless animation does not move bones, so the
// animated pose is the pose the model was authored in; each animation step puts the bones back in
// it before IK, and the IK pass solves its goals on them.
class Skeleton : public Behaviour, public IHumanoidAvatar {
public:
    Ref<Transform> hips, spine, head;
    Ref<Transform> leftUpperArm, leftLowerArm, leftHand;
    Ref<Transform> rightUpperArm, rightLowerArm, rightHand;
    Ref<Transform> leftUpperLeg, leftLowerLeg, leftFoot;
    Ref<Transform> rightUpperLeg, rightLowerLeg, rightFoot;

    Transform* GetBone(HumanBodyBones bone) const override;
    void ApplyAnimatedPose() override;
    void SolveHumanoidIK(const HumanoidIKRequest& request) override;

    // The three bones of a limb (upper, lower, end) for a hand or foot goal.
    bool Limb(AvatarIKGoal goal, Transform*& upper, Transform*& lower, Transform*& end) const;
    // Takes the bones' current local poses as the animated pose.
    void CaptureAnimatedPose();

    void Fields(FieldVisitor& v) override;

private:
    struct BonePose {
        Ref<Transform> bone;
        Vector3 localPosition;
        Quaternion localRotation;
    };
    std::vector<BonePose> pose_;
    bool captured_ = false;
};

}  // namespace engine
