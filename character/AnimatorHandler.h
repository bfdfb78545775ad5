#pragma once
#include <map>
#include <string>
#include <vector>

#include "character/LockMoveState.h"
#include "character/ResidueAction.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class AnimationMotionLink;

// Base of the player's and the enemies' animator components. Starts animations on the three layers
// (base 0, lower body 1, up body 2), keeps per layer the closers of the animation windows that are
// open, and receives the clips' animation events by name.
//
// Window convention: an opening event registers a named closer on its layer; starting a new
// base-layer action first runs every pending closer of all three layers, so an interrupted window
// always closes. Base-layer closers are never removed by their own closing event: they run once more
// when the next base-layer action starts.
class AnimatorHandler : public engine::Behaviour {
public:
    static constexpr float normalizedTransitionDuration = 0.2f;

    int verticalHash = 0;
    int horziontalHash = 0;
    int isInAirHash = 0;
    bool isInit = false;
    int leftFootAnimCurveName = 0;
    int rightFootAnimCurveName = 0;
    int leftFootAnimAngleOffsetName = 0;
    int rightFootAnimAngleOffsetName = 0;
    int isInteracting_BaseHash = 0;
    int isInteracting_LowerBodyHash = 0;
    int isInteracting_UpBodyHash = 0;
    engine::Ref<engine::Animator> anim;
    std::string currentAniName;
    int currentLayer = 0;
    std::map<std::string, ResidueAction> ResidueAnimActionsBaseLayer;
    std::map<std::string, ResidueAction> ResidueAnimActionsUpBodyLayer;
    std::map<std::string, ResidueAction> ResidueAnimActionsLowerBodyLayer;
    std::vector<ResidueAction> ResidueAnimActionsBaseLayerList;
    std::vector<ResidueAction> ResidueAnimActionsUpBodyLayerList;
    std::vector<ResidueAction> ResidueAnimActionsLowerBodyLayerList;
    int currentInterval = 0;
    LockMoveState currentAnimatorMoveState = LockMoveState::Idle;

    AnimatorHandler();
    ~AnimatorHandler() override;

    // The animator's interaction flags: the character is in an action that this layer's animation
    // owns. Read false and write nothing without an animator.
    bool isInteracting_Base() const;
    void set_isInteracting_Base(bool value);
    bool isInteracting_UpBody() const;
    void set_isInteracting_UpBody(bool value);
    bool isInteracting_LowerBody() const;
    void set_isInteracting_LowerBody(bool value);

    // Computes the parameter hashes.
    virtual void Init();

    virtual void PlayTargetAnimation(const std::string& targetAni, int layer, bool isInteracting,
                                     float duration);
    virtual void PlayTargetAnimation(const std::string& targetAni, int layer, bool isInteracting);
    virtual void PlayTargetAnimation(const std::string& targetAni, bool isInteracting);
    // The master form. An empty name plays nothing and changes nothing: such an action would have no
    // state to end it. Replaying the layer's current state restarts it instead of cross-fading.
    // isFullApplyMotorIgnoreGround has no effect.
    void PlayTargetAnimation(const std::string& targetAni, int layer, bool isInteracting, bool isApplyMotion,
                             bool hasTransition, float duration, bool isFullApplyMotorIgnoreGround = false);
    void PlayTargetAnimation(const std::string& targetAni, bool isInteracting, bool isApplyMotion,
                             bool hasTransition);
    void PlayTargetAnimation(const std::string& targetAni, bool isInteracting,
                             bool isFullApplyMotorIgnoreGround);

    // Animation-event receivers (registered as messages under these names).
    virtual void EnableCollider(const std::string& key);
    virtual void DisableCollider(const std::string& key);
    virtual void EnableCombo();
    virtual void DisableCombo();
    virtual void EnableInvincibility();
    virtual void DisableInvincibility();
    virtual void OpenShotFlag() = 0;
    virtual void EnableParry();
    virtual void DisableParry();
    virtual void CanRotate();
    virtual void StopRotate();
    virtual void HandleUsingItem() = 0;
    virtual void HandleBeExecuteEvent() = 0;
    virtual void CanMove();
    virtual void StopMove();
    virtual void SetHoldArrowPower(int power);
    virtual void ReSetHoldArrowPower();
    virtual void CanMoveAndRotate();
    virtual void StopMoveAndRotate();
    virtual void ResetCanBeParry() = 0;
    virtual void HandleAfterShotArrow() = 0;
    virtual void HandleAfterParry() = 0;
    virtual void ThrowWeapon() = 0;
    virtual engine::Task<> TakeArrowFromPool();
    virtual void ClearArrowAndAimState();
    virtual void ChangeInterval(int interval);
    virtual void SetRotationSharpness(float speed);
    virtual void ResetRotationSharpness();
    virtual void SetBodyDie();
    virtual void HandlerFullRootMotion();
    virtual void CancelFullRootMotion();

    void OpenTrail(const std::string& ID);
    void CloseTrail(const std::string& ID);
    void SetAnimatorSpeed(float speed);
    // Message form of TakeArrowFromPool: the task completes at once.
    void TakeArrowFromPoolEvent();

    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    // Sets "Vertical" and "Horizontal" (times mul) without damping.
    void UpdateAnimatorValuesVH(float vertical, float horizontal, float mul);
    // Empty on the up-body and lower-body layers, then locomotion on the base layer.
    void BackToLocomotion();
    void BackToEmptyByLayer(int layer);

    // Closers. Other layer numbers than the three are ignored.
    void AddAnimationHandleAction(const std::string& name, ResidueAction action, int layer);
    // Registers a method of this handler, so that registering it again keeps one closer.
    void AddAnimationHandleAction(const std::string& name, void (AnimatorHandler::*method)(), int layer);
    // Removes the named closer from the up-body or lower-body list; base-layer closers stay.
    void RemoveAnimationHandle(const std::string& key, int layer);
    void DoResidueAnimActionsBaseLayer();
    void DoResidueAnimActionsUpBodyLayer();
    void DoResidueAnimActionsLowerBodyLayer();

    bool IsApplyRootMotion() const;
    // Whether the current state of currentLayer is currentAniName.
    bool CheckIsCurrentAni() const;
    static void SetArrowHandOverride(engine::Transform* tf, float multiplyNum);

    void Fields(engine::FieldVisitor& v) override;

protected:
    // The movement controller on this object, or null.
    AnimationMotionLink* MotionLink() const;

private:
    static void RunClosers(std::vector<ResidueAction>& list);

    bool animatorLossWarned_ = false;
};
