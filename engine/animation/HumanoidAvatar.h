#pragma once
#include "engine/animation/AnimatorEnums.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// One hand or foot goal of the IK pass.
struct HumanoidIKGoal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
};

struct HumanoidLookAt {
    Vector3 position;
    float weight = 0;
    float bodyWeight = 0;
    float headWeight = 1;
    float eyesWeight = 0;
    float clampWeight = 0.5f;
};

// What the IK pass hands the skeleton once its handlers have set their goals.
struct HumanoidIKRequest {
    HumanoidIKGoal goals[4];  // by AvatarIKGoal
    HumanoidLookAt lookAt;
    bool moveBody = false;  // a handler set the body position
    Vector3 bodyPosition;
};

// Implemented by a component on the animator's object that maps the humanoid bones to transforms
// of the character's model. Each animation step first puts the bones in their animated pose, and
// the IK pass then solves its goals on them.
class IHumanoidAvatar {
public:
    virtual ~IHumanoidAvatar() = default;
    // Null for a bone the model does not have.
    virtual Transform* GetBone(HumanBodyBones bone) const = 0;
    virtual void ApplyAnimatedPose() = 0;
    virtual void SolveHumanoidIK(const HumanoidIKRequest& request) = 0;
};

}  // namespace engine
