#pragma once
#include <string>

#include "engine/animation/AnimatorHooks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
}

// Places the feet on steps: in the animator's IK pass it sweeps a thin capsule down each foot,
// puts the foot's goal on the surface it meets (turned to its slope) and weights it by an animator
// float; ground tagged "Stair" counts as a stair.
class FootIk : public engine::Behaviour, public engine::IAnimatorIKHandler {
public:
    engine::Ref<engine::Animator> animator;
    bool isIK = false;
    engine::Ref<engine::Transform> leftFootTrans, rightFootTrans;
    engine::Ref<engine::Transform> leftFootTarget, rightFootTarget;
    bool hasLeftFootHitPoint = false;
    bool hasRightFootHitPoint = false;
    bool isLeftFootOnStair = false;
    bool isRightFootOnStair = false;
    bool hasFootOnStair = false;
    float footOffset = 0.12f;
    float centerOnStair = 1.1f;
    float centerOnGround = 1.01f;
    float leftFootWeight = 0;
    float rightFootWeight = 0;

    void ChangeCenter() {}
    // The animator float weightName when hasHit, else 0.
    float GetIKWeight(bool hasHit, const std::string& weightName) const;

    void Awake() override;
    void OnAnimatorIK(int layer) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    // Sweeps under the foot; on a hit moves the goal there and tells whether it is a stair.
    bool PlaceOnSurface(engine::Transform* foot, engine::Transform* target, bool& onStair);
};
