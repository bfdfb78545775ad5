#pragma once
#include <vector>

#include "character/FootGrounding.h"
#include "engine/animation/AnimatorEnums.h"
#include "engine/animation/AnimatorHooks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class CapsuleCollider;
}  // namespace engine
class CharacterManger;

// The foot grounding of IKSetting driven by animator parameter hashes, for a character that has
// been initialised with its owner, plus a head and body look-at at the "IK/IkHead" target.
class IK_test : public engine::Behaviour, public engine::IAnimatorIKHandler, public FootGroundingFields {
public:
    static constexpr int kFollowTargets = 10;

    int leftFootAnimCurveName = 0;
    int rightFootAnimCurveName = 0;
    int leftFootAnimAngleOffsetName = 0;
    int rightFootAnimAngleOffsetName = 0;
    engine::Ref<engine::Animator> _animator;
    bool HeadIkSwitch = false;
    bool BodyIkSwitch = false;
    bool LeftFootIkSwitch = false;
    bool RightFootIkSwitch = false;
    bool RightHandIkSwitch = false;
    bool LeftHandIkSwitch = false;
    engine::Ref<engine::Transform> IkHead, IkLeftHand, IkRightHand, IkLeftFoot, IkRightFoot;
    std::vector<engine::Ref<engine::Transform>> IKFollowTarget =
        std::vector<engine::Ref<engine::Transform>>(kFollowTargets);
    bool isFinishInit = false;
    // The owner given to Init: the player's manager (the object tagged "Player") or an enemy's.
    engine::Ref<CharacterManger> playerManager;
    engine::Ref<CharacterManger> enemyManager;
    engine::Ref<engine::CapsuleCollider> m_CharaCtrl;
    engine::Vector3 hippoint;
    bool flip = false;
    bool movePelvis = false;

    // Remembers the owner and its animator, copies the foot parameter hashes from its animator
    // handler and takes the five children of its "IK" child as targets.
    void Init(CharacterManger* owner);
    void ResetIk();
    void SetIkRoAndPos(engine::AvatarIKGoal goal, engine::Transform* target);
    void SetIkPos(engine::AvatarIKGoal goal, engine::Transform* target);
    void OpenHandIKSwitchAndSetFollow(engine::Transform* target);
    void OpenBodyIkSwitchAndSetFollow(engine::Transform* target);
    void SetBodyIkFollow(const engine::Vector3& position);

    void Awake() override;
    void FixedUpdate() override;
    void OnAnimatorIK(int layer) override;
    void Fields(engine::FieldVisitor& v) override;
};
