#pragma once
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "character/AnimationMotionLink.h"
#include "character/CharacterControllerEnums.h"
#include "character/FootStep.h"
#include "character/PlayerCharacterInputs.h"
#include "engine/animation/AnimatorHooks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/motor/ICharacterController.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Tween.h"
#include "foundation/Dir_Type.h"

namespace engine {
class Animator;
class Collider;
class KinematicCharacterMotor;
class Transform;
}  // namespace engine
struct AICharacterInputs;
class IPlayerSoundPlayer;
class AnimatorHandler;
class CharacterManger;
class MyLadder;

// The movement brain of every character. The motor asks it once per physics step for rotation and
// velocity; input arrives as one record a frame (player or AI). It turns that into camera-relative
// walking, sprinting, jumping, crouching, ladder climbing, root-motion driven actions and pushes, and
// drives the falling, jumping, landing, dodge and turn animations and the locomotion blend values.
class GrimholdTestCharacterController : public engine::Behaviour,
                                        public engine::ICharacterController,
                                        public engine::IAnimatorMoveHandler,
                                        public AnimationMotionLink {
public:
    static constexpr int kProbeBufferSize = 8;

    // Siblings on the character object, found when the component wakes. Each can be destroyed on its
    // own: without the motor the controller stops taking input; without the others it carries on
    // without what they gave. Either way one warning says which went.
    engine::Ref<engine::KinematicCharacterMotor> Motor;
    engine::Ref<CharacterManger> _CharacterManger;
    engine::Ref<AnimatorHandler> _AnimatorHandler;

    bool CanMove = true;
    bool CanRotate = true;
    bool isInAir = false;
    bool isRoll = false;
    bool isSprint = false;
    bool isLockOnTarget = false;

    float MaxStableMoveSpeed = 10;
    float MaxStableMoveSpeedMul = 1;
    float MaxSprintStableMoveSpeed = 1.1f;
    float StableMovementSharpness = 15;
    float RotationSharpness = 10;
    OrientationMethod _OrientationMethod = OrientationMethod::TowardsCamera;
    float MoveAmount = 0;

    float MaxAirMoveSpeed = 15;
    float AirAccelerationSpeed = 15;
    float Drag = 0.1f;
    float inAirTimer = 0;

    bool AllowJumpingWhenSliding = false;
    float JumpUpSpeed = 10;
    float JumpScalableForwardSpeed = 10;
    float JumpPreGroundingGraceTime = 0;
    float JumpPostGroundingGraceTime = 0;

    float ClimbingSpeed = 4;
    float AnchoringDuration = 0.25f;
    int InteractionLayer = 0;  // layer mask searched for ladders

    std::vector<engine::Ref<engine::Collider>> IgnoredColliders;
    BonusOrientationMethod _BonusOrientationMethod = BonusOrientationMethod::None;
    engine::Vector3 Gravity{0, -30, 0};
    engine::Ref<engine::Transform> MeshRoot;
    engine::Ref<engine::Transform> CameraFollowPoint;
    float CrouchedCapsuleHeight = 1;
    bool isTurn = false;
    float turnSpeedAttenuation = 0.2f;
    float lastInputTime = 0;
    float mass = 80;
    // The character's foot-step emitters.
    std::vector<engine::Ref<FootStep>> Steps;
    bool turnRight = true;

    CharacterState CurrentCharacterState = CharacterState::Default;  // changed through TransitionToState

    std::array<engine::Collider*, kProbeBufferSize> _probedColliders{};
    std::array<engine::RaycastHit, kProbeBufferSize> _probedHits{};  // nothing here fills it
    engine::Vector3 _moveInputVector;
    engine::Vector3 _lookInputVector;
    bool _jumpRequested = false;
    bool _jumpConsumed = false;
    bool _jumpedThisFrame = false;
    float _timeSinceJumpRequested = std::numeric_limits<float>::infinity();
    float _timeSinceLastAbleToJump = 0;
    engine::Vector3 _internalVelocityAdd;
    bool _shouldBeCrouching = false;
    bool _isCrouching = false;
    bool _RollRequested = false;
    bool _RollConsumed = false;
    engine::Vector3 lastInnerNormal;
    engine::Vector3 lastOuterNormal;
    PlayerCharacterInputs currPlayerInputCache;
    bool debugSwitch = false;
    engine::Delegate<> AfterCharacterMoveAC;
    engine::Vector3 _rootMotionPositionDelta;
    engine::Quaternion _rootMotionRotationDelta = engine::Quaternion::identity();
    bool isNotPlayerInput = false;

    float _ladderUpDownInput = 0;
    engine::Ref<MyLadder> _activeLadder;  // changed through TransitionToState
    engine::Vector3 _ladderTargetPosition;
    engine::Quaternion _ladderTargetRotation = engine::Quaternion::identity();
    float _onLadderSegmentState = 0;
    float _anchoringTimer = 0;
    engine::Vector3 _anchoringStartPosition;
    engine::Quaternion _anchoringStartRotation = engine::Quaternion::identity();
    engine::Quaternion _rotationBeforeClimbing = engine::Quaternion::identity();

    float tempRotationSharpness = 0;
    float tempInAirTime = 0;
    float currentInAirMaxSpeed = 0;
    float YSpeedToDamage = 0;
    float landDamagePercent = 1;

    Dir_Type _forceMoveSpeedDirType = Dir_Type::None;
    float forceMove = 0;
    float forceMoveMult = 0.01f;
    bool isForceMove = false;
    engine::Vector3 forceDir;
    engine::Delegate<engine::Vector3> AfterCharacterUpdateAC;
    // Raised by each transition with the state left and the state entered (debug views, tests).
    engine::Delegate<CharacterState, CharacterState> CharacterStateChanged;

    // Input, once a frame.
    void SetInputs(PlayerCharacterInputs& inputs);
    void SetInputs(AICharacterInputs& inputs);

    void TransitionToState(CharacterState newState);
    ClimbingState GetClimbingState() const { return _internalClimbingState; }
    // Also restarts the anchoring clock from the motor's current pose.
    void SetClimbingState(ClimbingState state);

    // A push of `force` in the direction of kind dirType relative to tf, fading out over 0.3 s.
    void SetForceMove(float force, engine::Transform* tf, Dir_Type dirType);
    void SetRotationSharpness(float value) override { RotationSharpness = value; }
    void ReSetRotationSharpness() override { RotationSharpness = tempRotationSharpness; }
    // The animator handler's full-root-motion events.
    void EnterFullRootMotion() override { TransitionToState(CharacterState::FullRootMotion); }
    void LeaveFullRootMotion() override { TransitionToState(CharacterState::Default); }
    void AddVelocity(const engine::Vector3& velocity);
    engine::Vector3 CheckForceMove();
    void HandleInAirVelocity(engine::Vector3& velocity);
    void HandleTurn(float deltaTime);
    // Fall damage by the remembered air speed, then the landing animation.
    void HandlerLand();
    engine::Vector2 WorldPointToScreenPoint(const engine::Vector3& worldPoint) const;
    engine::Vector3 GetLookVer() const { return _lookInputVector; }
    float GetMoveAmout() const { return MoveAmount; }
    void OnLanded() {}
    void OnLeaveStableGround() {}

    // The roll or dodge animation for a move input; the first matching row of the dodge table wins.
    static std::string ChooseRollAnimation(float moveAmount, bool lockedOn, float vertical, float horizontal);
    // Whether the character is in an action owned by the base layer's animation.
    bool InBaseLayerAction() const;

    // The motor's controller interface.
    void UpdateRotation(engine::Quaternion& currentRotation, float deltaTime) override;
    void UpdateVelocity(engine::Vector3& currentVelocity, float deltaTime) override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void AfterCharacterUpdate(float deltaTime, const engine::Vector3& velocity) override;
    bool IsColliderValidForCollisions(engine::Collider* collider) override;
    void AfterCharacterMove(const engine::Vector3& position) override;

    // Root motion from the animator on this object, gathered until the next physics step.
    void OnAnimatorMove() override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void FindSiblings();
    // Warns once for each sibling destroyed since it was found; false when the motor is gone.
    bool CheckSiblings();
    void LadderInput(bool climbLadder);
    void JumpCrouchRollSprint(bool jumpDown, bool crouchDown, bool crouchUp, bool roll, bool sprint);
    void Crouch();
    void ReleaseCrouch();
    void DefaultVelocity(engine::Vector3& v, float dt);
    void ClimbingVelocity(engine::Vector3& v, float dt);
    void ClimbingAfterUpdate(float dt);
    void RollStep();
    void AnimatorValuesStep(const engine::Vector3& velocity);
    void FootStepStep();
    bool IsDead() const;
    void PlayBaseAction(const std::string& name, bool applyMotion, bool hasTransition);

    ClimbingState _internalClimbingState = ClimbingState::Anchoring;
    engine::Ref<engine::Animator> animator_;  // sibling that reports root motion
    // Siblings already reported as destroyed (bits of LostSibling).
    unsigned lostWarned_ = 0;
    // The player's sound component, looked up while missing (it may be added after this wakes).
    engine::Ref<IPlayerSoundPlayer> sounds_;
    engine::TweenHandle forceTween_;
    // Falling is started once per fall; a replay every step would hold it at its first frame.
    // The capsule as it was before crouching, restored when standing up.
    bool hasStandingCapsule_ = false;
    float standingRadius_ = 0.5f;
    float standingHeight_ = 2;
    float standingYOffset_ = 1;
};
