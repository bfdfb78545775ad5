/*
 * Steers a kinematic motor from player or AI input. SetInputs stores move and look vectors and
 * requests for jumps, crouches, rolls and ladders; the motor's callbacks then use them to set
 * rotation and velocity, and AfterCharacterUpdate does the bookkeeping and feeds the animator. The
 * current state selects ground and air movement, ladder climbing or pure root motion. Root motion
 * gathered in OnAnimatorMove is spent by UpdateVelocity and cleared at the end of the update, and
 * pushes wait in _internalVelocityAdd until the next Default velocity step.
 */
#include "character/GrimholdTestCharacterController.h"

#include <algorithm>
#include <cmath>

#include "character/AICharacterInputs.h"
#include "character/AnimatorHandler.h"
#include "character/CharacterManger.h"
#include "character/IPlayerSoundPlayer.h"
#include "character/MyLadder.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "foundation/GameCommon.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Vectors shorter than this count as having no direction.
constexpr float kMinLength = 0.00001f;
// Seconds in the air from which the fall animation plays, and beyond which touching down counts as
// a landing.
constexpr float kActionAirTime = 0.3f;
constexpr float kPushDuration = 0.3f;
// How far past either end of the ladder the character may get before it lets go.
constexpr float kLeaveLadderDistance = 0.05f;

Vector3 NormalizedOrZero(const Vector3& v) {
    float m = v.magnitude();
    return m < kMinLength ? Vector3::zero() : v / m;
}

Vector3 ClampLength1(const Vector3& v) {
    return Vector3::ClampMagnitude(v, 1.0f);
}

// The share of the remaining gap to close in dt, independent of the frame rate: sharpness 10 over
// 0.1 s gives 1 - e^-1, about 0.63, and two steps of 0.05 s close the same share. Sharpness 0
// gives 0.
float Smoothing(float sharpness, float dt) {
    return 1.0f - std::exp(-sharpness * dt);
}

}  // namespace

// Fills only the references that are still empty, so it can run from both Awake and Start without
// replacing anything already found.
void GrimholdTestCharacterController::FindSiblings() {
    engine::GameObject* go = gameObject();
    if (!Motor) Motor = go->GetComponent<engine::KinematicCharacterMotor>();
    if (!_CharacterManger) _CharacterManger = go->GetComponent<CharacterManger>();
    if (!_AnimatorHandler) _AnimatorHandler = go->GetComponent<AnimatorHandler>();
    if (!animator_) animator_ = go->GetComponent<engine::Animator>();
}

// Warns once for each lost sibling, with one bit of lostWarned_ per table row. The motor must stay
// in row 0, because the message for that row says the controller stops. The result depends on the
// motor alone; the other siblings are optional and tested where they are used.
bool GrimholdTestCharacterController::CheckSiblings() {
    struct Sibling {
        bool expired;
        const char* what;
    };
    const Sibling siblings[] = {{Motor.expired(), "motor"},
                                {_CharacterManger.expired(), "character manager"},
                                {_AnimatorHandler.expired(), "animator handler"},
                                {animator_.expired(), "animator"}};
    for (unsigned i = 0; i < std::size(siblings); ++i) {
        if (!siblings[i].expired || (lostWarned_ & (1u << i))) continue;
        lostWarned_ |= 1u << i;
        engine::Log::Warning("GrimholdTestCharacterController '{0}': its {1} was destroyed; {2}", name(),
                             siblings[i].what, i == 0 ? "the controller stops" : "going on without it");
    }
    return Motor.get() != nullptr;
}

void GrimholdTestCharacterController::Awake() {
    FindSiblings();
    tempRotationSharpness = RotationSharpness;
    TransitionToState(CharacterState::Default);
    if (Motor) {
        Motor->CharacterController = this;
    } else {
        engine::Log::Error("{0}: no character motor on this object", gameObject()->name());
    }
    _rootMotionPositionDelta = Vector3::zero();
    _rootMotionRotationDelta = Quaternion::identity();
}

void GrimholdTestCharacterController::Start() {
    // Components added after this one wake later; pick them up now.
    FindSiblings();
    // A motor that already has a controller is left with it.
    if (Motor && !Motor->CharacterController) Motor->CharacterController = this;
}

void GrimholdTestCharacterController::OnEnable() {
    if (Motor) Motor->set_enabled(true);
}

void GrimholdTestCharacterController::OnDisable() {
    // Being destroyed is not being switched off: the motor finds its controller gone, says so once
    // and stops by itself.
    if (Motor && IsAlive()) Motor->set_enabled(false);
}

void GrimholdTestCharacterController::OnDestroy() {
    // Stops a push that is still running, so that it ends together with the controller.
    if (forceTween_) forceTween_->Kill();
    forceTween_.reset();
    // The motor's handle to this reads null from now on: it notices and stops by itself.
}

// While this holds, jump and roll requests are refused and root motion replaces input as the
// source of ground velocity.
bool GrimholdTestCharacterController::InBaseLayerAction() const {
    return _AnimatorHandler && _AnimatorHandler->isInteracting_Base();
}

bool GrimholdTestCharacterController::IsDead() const {
    return _CharacterManger && _CharacterManger->IsDie();
}

void GrimholdTestCharacterController::PlayBaseAction(const std::string& name, bool applyMotion,
                                                     bool hasTransition) {
    if (_AnimatorHandler) _AnimatorHandler->PlayTargetAnimation(name, true, applyMotion, hasTransition);
}

// ---- input ----

void GrimholdTestCharacterController::SetInputs(PlayerCharacterInputs& inputs) {
    // The code below uses the motor without further tests, so without one the whole input is
    // dropped.
    if (!CheckSiblings()) return;
    // RollStep and AnimatorValuesStep run later, inside the motor's update, and read the raw stick
    // axes and the camera axes from this copy.
    currPlayerInputCache = inputs;
    isNotPlayerInput = false;
    isLockOnTarget = inputs.isLockOnTarget;
    MoveAmount = inputs.MoveAmount;
    _ladderUpDownInput = inputs.MoveVertical;

    LadderInput(inputs.ClimbLadder);

    // Clamping keeps diagonals from being faster: input (1, 1) has length 1.41 and is cut to 1,
    // while a half-pressed stick keeps its smaller length.
    Vector3 moveInput = ClampLength1(Vector3(inputs.MoveHorizontal, 0, inputs.MoveVertical));
    Vector3 up = Motor->CharacterUp();
    Vector3 planar =
        NormalizedOrZero(Vector3::ProjectOnPlane(inputs.CameraRotation * Vector3::forward(), up));
    // A camera looking straight up or down has no forward left in the character's plane, so its up
    // axis supplies the heading instead.
    if (planar == Vector3::zero())
        planar = NormalizedOrZero(Vector3::ProjectOnPlane(inputs.CameraRotation * Vector3::up(), up));
    Quaternion planarRotation = Quaternion::LookRotation(planar, up);

    // In the other states the move and look vectors keep the values they last had.
    if (CurrentCharacterState == CharacterState::Default) {
        _moveInputVector = planarRotation * moveInput;
        if (_OrientationMethod == OrientationMethod::TowardsCamera)
            _lookInputVector = planar;
        else
            _lookInputVector = NormalizedOrZero(_moveInputVector);
        // Must come before the lock-on test below, which reads the isSprint set here.
        JumpCrouchRollSprint(inputs.JumpDown, inputs.CrouchDown, inputs.CrouchUp, inputs.Roll, inputs.Sprint);
        if (!isSprint && isLockOnTarget && MoveAmount > GameCommon::InputDeadZone) {
            // While locked on and not sprinting, the character faces the target instead of its
            // movement. The height difference is dropped so that a higher or lower target does not
            // pitch the look direction.
            Vector3 to = inputs.CurLockOnTargetPos - transform()->position();
            to.y = 0;
            _lookInputVector = NormalizedOrZero(to);
        }
    }

    // Looked up on use and tried again on each input until a sound player is found.
    if (!sounds_) sounds_ = gameObject()->GetComponent<IPlayerSoundPlayer>();
    IPlayerSoundPlayer* sounds = sounds_.get();
    if (MoveAmount > 0) {
        lastInputTime = engine::Time::realtimeSinceStartup();
        if (sounds) sounds->PlayWalkSound();
    } else if (sounds) {
        sounds->PlayBreathSound();
    }

    if (!isLockOnTarget) {
        Vector3 look = Vector3::ProjectOnPlane(_lookInputVector, up);
        // isTurn lets UpdateRotation turn the character even while MoveAmount is 0.
        if (GameCommon::DirType(transform(), Motor->CharacterForward(), look) == Dir_Type::Back) {
            isTurn = true;
            turnRight = true;
        }
    }
}

// Unlike the player's input, the AI's move vector is already in world space, so no camera rotation
// is applied. The move vector is flattened and clamped to length 1, but MoveAmount and the ladder
// input take the full length of the original, height included.
void GrimholdTestCharacterController::SetInputs(AICharacterInputs& inputs) {
    if (!CheckSiblings()) return;
    isNotPlayerInput = true;
    _moveInputVector = ClampLength1(Vector3(inputs.MoveVector.x, 0, inputs.MoveVector.z));
    _lookInputVector = inputs.LookVector;
    _ladderUpDownInput = inputs.MoveVector.magnitude();
    MoveAmount = _ladderUpDownInput;
    isLockOnTarget = inputs.isLockOnTarget;
    LadderInput(inputs.ClimbLadder);
    if (CurrentCharacterState == CharacterState::Default)
        JumpCrouchRollSprint(inputs.JumpDown, inputs.CrouchDown, inputs.CrouchUp, inputs.Roll, inputs.Sprint);
}

void GrimholdTestCharacterController::JumpCrouchRollSprint(bool jumpDown, bool crouchDown, bool crouchUp,
                                                           bool roll, bool sprint) {
    // A jump is stored as a request with its age, so one pressed shortly before landing can still
    // be used. During a base layer action the press is ignored.
    if (jumpDown && !InBaseLayerAction()) {
        _timeSinceJumpRequested = 0;
        _jumpRequested = true;
    }
    // Crouching takes effect at once, but letting go only records the wish; AfterCharacterUpdate
    // does the standing up when there is room.
    if (crouchDown) {
        _shouldBeCrouching = true;
        if (!_isCrouching) Crouch();
    } else if (crouchUp) {
        _shouldBeCrouching = false;
    }
    // Roll and sprint follow the latest input, while a jump stays requested until it is used or
    // times out.
    _RollRequested = roll;
    isSprint = sprint;
}

void GrimholdTestCharacterController::Crouch() {
    // The standing capsule is saved once per crouch, before the resize below, because
    // ReleaseCrouch needs it to test for room and to stand up.
    if (!hasStandingCapsule_) {
        standingRadius_ = Motor->Settings.CapsuleRadius;
        standingHeight_ = Motor->Settings.CapsuleHeight;
        standingYOffset_ = Motor->Settings.CapsuleYOffset;
        hasStandingCapsule_ = true;
    }
    _isCrouching = true;
    // An offset of half the height keeps the bottom of the capsule at the character's origin:
    // height 1 is centred at 0.5 and spans 0 to 1.
    Motor->SetCapsuleDimensions(0.5f, CrouchedCapsuleHeight, CrouchedCapsuleHeight * 0.5f);
    if (MeshRoot) MeshRoot->set_localScale({1, 0.5f, 1});
}

void GrimholdTestCharacterController::ReleaseCrouch() {
    // Try the standing capsule where the character is; keep crouching while anything is in the way.
    float crouchedRadius = Motor->Settings.CapsuleRadius;
    if (hasStandingCapsule_) Motor->SetCapsuleDimensions(standingRadius_, standingHeight_, standingYOffset_);
    int n =
        Motor->CharacterOverlap(Motor->TransientPosition(), Motor->TransientRotation(), _probedColliders,
                                Motor->Settings.CollidableLayers, engine::QueryTriggerInteraction::Ignore);
    if (n > 0) {
        Motor->SetCapsuleDimensions(crouchedRadius, CrouchedCapsuleHeight, CrouchedCapsuleHeight * 0.5f);
        return;
    }
    if (MeshRoot) MeshRoot->set_localScale({1, 1, 1});
    _isCrouching = false;
    // Lets the next crouch save the standing capsule afresh, picking up any change of the motor's
    // settings in between.
    hasStandingCapsule_ = false;
}

// One input serves both ways: from Default it mounts the ladder being touched, and while climbing
// it lets go. Only the first collider found is examined, and the character must still overlap a
// ladder for either to happen.
void GrimholdTestCharacterController::LadderInput(bool climbLadder) {
    if (!climbLadder) return;
    int n = Motor->CharacterOverlap(Motor->TransientPosition(), Motor->TransientRotation(), _probedColliders,
                                    InteractionLayer, engine::QueryTriggerInteraction::Collide);
    if (n <= 0 || !_probedColliders[0]) return;
    MyLadder* ladder = _probedColliders[0]->gameObject()->GetComponent<MyLadder>();
    if (!ladder) return;
    if (CurrentCharacterState == CharacterState::Default) {
        _activeLadder = ladder;
        TransitionToState(CharacterState::Climbing);
    } else if (CurrentCharacterState == CharacterState::Climbing) {
        SetClimbingState(ClimbingState::DeAnchoring);
        // Letting go by hand keeps the character in place and only turns it back to the rotation
        // it had before climbing. The targets are set after SetClimbingState, which records the
        // pose the blend starts from.
        _ladderTargetPosition = Motor->TransientPosition();
        _ladderTargetRotation = _rotationBeforeClimbing;
    }
}

// ---- states ----

void GrimholdTestCharacterController::SetClimbingState(ClimbingState state) {
    _internalClimbingState = state;
    _anchoringTimer = 0;
    if (Motor) {
        _anchoringStartPosition = Motor->TransientPosition();
        _anchoringStartRotation = Motor->TransientRotation();
    }
}

void GrimholdTestCharacterController::TransitionToState(CharacterState newState) {
    // Refused before anything changes, so the old state stays in force and no event is raised.
    if (newState == CharacterState::Climbing && (!_activeLadder || !Motor)) {
        engine::Log::Warning("{0}: no ladder to climb", gameObject()->name());
        return;
    }
    CharacterState old = CurrentCharacterState;
    // Undoes the two motor switches made on entering the climb. Without this the character would
    // leave the ladder with collision and ground solving still off.
    if (old == CharacterState::Climbing && Motor) {
        Motor->SetMovementCollisionsSolvingActivation(true);
        Motor->SetGroundSolvingActivation(true);
    }
    CurrentCharacterState = newState;
    if (newState == CharacterState::Climbing) {
        // Taken before the ladder starts turning the character, for the exits that have no release
        // point to copy a rotation from.
        _rotationBeforeClimbing = Motor->TransientRotation();
        Motor->SetMovementCollisionsSolvingActivation(false);
        Motor->SetGroundSolvingActivation(false);
        SetClimbingState(ClimbingState::Anchoring);
        _ladderTargetPosition =
            _activeLadder->ClosestPointOnLadderSegment(Motor->TransientPosition(), _onLadderSegmentState);
        _ladderTargetRotation = _activeLadder->transform()->rotation();
    }
    // Raised last, so listeners find the new state fully set up. It is also raised when old and
    // new are the same, as in the call from Awake.
    CharacterStateChanged.Raise(old, newState);
}

// ---- motor callbacks ----

void GrimholdTestCharacterController::BeforeCharacterUpdate(float) {
    // Called for its warnings here; the result is not needed, as the motor itself is the caller.
    CheckSiblings();
    // Cleared at each update and set again by DefaultVelocity if the character is still airborne.
    isInAir = false;
    // Once the dodge has left the base layer, a new roll may be taken.
    if (!InBaseLayerAction() && _RollConsumed) _RollConsumed = false;
}

void GrimholdTestCharacterController::UpdateRotation(Quaternion& currentRotation, float deltaTime) {
    if (CurrentCharacterState == CharacterState::Climbing) {
        MyLadder* ladder = _activeLadder.get();
        if (!ladder) return;
        if (_internalClimbingState == ClimbingState::Climbing) {
            currentRotation = ladder->transform()->rotation();
        } else {
            // The share of the blend done so far: a timer at 0.1 with a duration of 0.25 gives
            // 0.4. A duration of zero goes straight to the target rotation.
            float t = AnchoringDuration > 0 ? _anchoringTimer / AnchoringDuration : 1.0f;
            currentRotation = Quaternion::Slerp(_anchoringStartRotation, _ladderTargetRotation, t);
        }
        return;
    }

    Vector3 forward = Motor->CharacterForward();
    Vector3 up = Motor->CharacterUp();
    float t = Smoothing(RotationSharpness, deltaTime);
    // Standing idle does not turn the character towards its look vector; it has to move, act or be
    // marked for a turn. A sharpness of 0 freezes the facing.
    if ((MoveAmount > 0 || InBaseLayerAction() || isTurn) && RotationSharpness > 0) {
        // Turning right round: the slerp between opposite directions may swing through the vertical,
        // which would tip the character over; it turns about its up instead (to the right).
        Vector3 smoothed = Vector3::Dot(forward, _lookInputVector) < -0.9999f
                               ? Quaternion::AngleAxis(180.0f * t, up) * forward
                               : NormalizedOrZero(Vector3::Slerp(forward, _lookInputVector, t));
        // A zero look leaves the facing as it is rather than snapping to world forward.
        if (smoothed != Vector3::zero()) currentRotation = Quaternion::LookRotation(smoothed, up);
    }
    // Discards the facing worked out above and holds the transform's own. The up-axis correction
    // below still applies.
    if (!CanRotate) currentRotation = transform()->rotation();

    Vector3 currentUp = currentRotation * Vector3::up();
    Vector3 towardsGravity = NormalizedOrZero(-Gravity);
    // With the facing settled, the up axis is eased towards the chosen direction. The small turn
    // from the current up to the eased one is applied on the left, so it tilts the rotation just
    // computed rather than replacing it.
    switch (_BonusOrientationMethod) {
        case BonusOrientationMethod::None: {
            Vector3 target = Vector3::Slerp(currentUp, Vector3::up(), t);
            currentRotation = Quaternion::FromToRotation(currentUp, target) * currentRotation;
            break;
        }
        case BonusOrientationMethod::TowardsGravity: {
            Vector3 target = Vector3::Slerp(currentUp, towardsGravity, t);
            currentRotation = Quaternion::FromToRotation(currentUp, target) * currentRotation;
            break;
        }
        case BonusOrientationMethod::TowardsGroundSlopeAndGravity: {
            // The slope counts only on stable ground; on anything else the character eases back
            // towards gravity.
            if (Motor->GroundingStatus().IsStableOnGround) {
                Vector3 pivot = Motor->TransientPosition() + currentUp * Motor->Settings.CapsuleRadius;
                Vector3 target = Vector3::Slerp(up, Motor->GroundingStatus().GroundNormal, t);
                currentRotation = Quaternion::FromToRotation(currentUp, target) * currentRotation;
                // Turn about the bottom sphere's centre so the feet stay on the slope.
                Motor->SetTransientPosition(pivot + currentRotation * Vector3::down() *
                                                        Motor->Settings.CapsuleRadius);
            } else {
                Vector3 target = Vector3::Slerp(currentUp, towardsGravity, t);
                currentRotation = Quaternion::FromToRotation(currentUp, target) * currentRotation;
            }
            break;
        }
    }
}

void GrimholdTestCharacterController::UpdateVelocity(Vector3& currentVelocity, float deltaTime) {
    switch (CurrentCharacterState) {
        case CharacterState::Default:
            DefaultVelocity(currentVelocity, deltaTime);
            break;
        case CharacterState::Climbing:
            ClimbingVelocity(currentVelocity, deltaTime);
            break;
        case CharacterState::FullRootMotion:
            // Releasing the ground at each step stops the motor from snapping the character down,
            // so the animation's own vertical movement survives.
            Motor->ForceUnground(0.1f);
            // Turns the animation's displacement into a speed: 0.05 units in a step of 0.02 s is
            // 2.5 units per second.
            currentVelocity = deltaTime > 0 ? _rootMotionPositionDelta / deltaTime : Vector3::zero();
            break;
    }
}

void GrimholdTestCharacterController::DefaultVelocity(Vector3& v, float dt) {
    const auto& ground = Motor->GroundingStatus();
    Vector3 up = Motor->CharacterUp();
    // dt must be above zero here because the root motion below is divided by it.
    if (ground.IsStableOnGround && dt > 0) {
        if (_AnimatorHandler) {
            // The timer still holds the length of the fall that has just ended, so it must be read
            // before the reset below. After 0.5 s in the air the character lands properly; after
            // 0.2 s it just returns to locomotion, unless a dodge or an attack is playing.
            if (inAirTimer > kActionAirTime) {
                HandlerLand();
            } else if (inAirTimer > 0 && _AnimatorHandler->anim) {
                engine::AnimatorStateInfo info =
                    _AnimatorHandler->anim->GetCurrentAnimatorStateInfo(GameCommon::BaseAniLayer);
                if (!info.IsTag("Dodge") && !info.IsTag("Attack")) _AnimatorHandler->BackToLocomotion();
            }
        }
        inAirTimer = 0;
        tempInAirTime = 0;

        if (InBaseLayerAction()) {
            // During a base layer action the animation alone moves the character, and move input
            // has no say.
            v = _rootMotionPositionDelta / dt;
        } else {
            // The two cross products lay the input along the ground while keeping its heading and
            // length. On flat ground, input (0, 0, 1) gives right (-1, 0, 0) and comes back as (0,
            // 0, 1); on a slope the same length points up or down the incline, so the target speed
            // is measured along the surface.
            Vector3 inputRight = Vector3::Cross(_moveInputVector, up);
            Vector3 reoriented = NormalizedOrZero(Vector3::Cross(ground.GroundNormal, inputRight)) *
                                 _moveInputVector.magnitude();
            Vector3 target = reoriented * (isSprint ? MaxSprintStableMoveSpeed : MaxStableMoveSpeed);
            v = Vector3::Lerp(v, target, Smoothing(StableMovementSharpness, dt));
            // Placed after the smoothing so that the stop is immediate instead of fading out.
            if (!CanMove || IsDead()) v = Vector3::zero();
        }
        // Bends the velocity onto the surface without losing speed, whether it came from input or
        // from root motion.
        v = Motor->GetDirectionTangentToSurface(v, ground.GroundNormal) * v.magnitude();
    } else {
        inAirTimer += dt;
        isInAir = true;
        // Started again at every step of the fall, as a repeated start of the current state.
        if (_AnimatorHandler && inAirTimer >= kActionAirTime && !_jumpConsumed && !IsDead())
            PlayBaseAction("Falling", true, true);
        if (_moveInputVector.sqrMagnitude() > 0) {
            Vector3 added = _moveInputVector * AirAccelerationSpeed * dt;
            Vector3 planar = Vector3::ProjectOnPlane(v, up);
            // Below the limit, input may raise the planar speed up to it and no further: at speed
            // 4 with a limit of 5, an addition of 2 straight ahead is cut to 1.
            if (planar.magnitude() < MaxAirMoveSpeed) {
                Vector3 limited = Vector3::ClampMagnitude(planar + added, MaxAirMoveSpeed);
                added = limited - planar;
            } else if (Vector3::Dot(planar, added) > 0) {
                added = Vector3::ProjectOnPlane(added, planar.normalized());
            }
            // Touching ground too steep to stand on, the character could otherwise climb it with
            // air control. The part of the input that presses into the slope horizontally is taken
            // out.
            if (ground.FoundAnyGround && Vector3::Dot(v + added, added) > 0) {
                Vector3 obstruction =
                    NormalizedOrZero(Vector3::Cross(Vector3::Cross(up, ground.GroundNormal), up));
                added = Vector3::ProjectOnPlane(added, obstruction);
            }
            v += added;
        }
        v += Gravity * dt;
        // Dividing by 1 + Drag * dt keeps the factor between 0 and 1 for any non-negative drag and
        // step, so drag slows the velocity but cannot reverse it. Drag 0.5 and dt 0.1 give 1 /
        // 1.05, about 0.95.
        v *= 1.0f / (1.0f + Drag * dt);
    }

    _jumpedThisFrame = false;
    _timeSinceJumpRequested += dt;
    // A request is met on the ground, or within JumpPostGroundingGraceTime after leaving it.
    // _jumpConsumed blocks a second jump in that window until AfterCharacterUpdate sees the ground
    // again.
    if (_jumpRequested && !_jumpConsumed) {
        bool onGround = AllowJumpingWhenSliding ? ground.FoundAnyGround : ground.IsStableOnGround;
        if (onGround || _timeSinceLastAbleToJump <= JumpPostGroundingGraceTime) {
            Vector3 dir = up;
            // From a slope too steep to stand on, the jump leaves along the slope's normal instead
            // of straight up.
            if (ground.FoundAnyGround && !ground.IsStableOnGround) dir = ground.GroundNormal;
            // Without this the motor would keep the character snapped to the ground and swallow
            // the jump.
            Motor->ForceUnground(0.1f);
            // Removing the present vertical speed makes jumps equally strong: falling at 3 with
            // JumpUpSpeed 10, the result is -3 + 10 + 3 = 10 upwards.
            v += dir * JumpUpSpeed - Vector3::Project(v, up);
            v += _moveInputVector * JumpScalableForwardSpeed;
            _jumpRequested = false;
            _jumpConsumed = true;
            _jumpedThisFrame = true;
            PlayBaseAction("Jump", true, true);
        }
    }

    // Pushes come last so that the ground smoothing and the jump do not dampen them. They are
    // spent in one step and then cleared.
    if (_internalVelocityAdd.sqrMagnitude() > 0) {
        v += _internalVelocityAdd;
        _internalVelocityAdd = Vector3::zero();
    }
}

void GrimholdTestCharacterController::ClimbingVelocity(Vector3& v, float dt) {
    // Nothing carries over from earlier movement, so a ladder that has gone leaves the character
    // standing still until ClimbingAfterUpdate ends the climb.
    v = Vector3::zero();
    MyLadder* ladder = _activeLadder.get();
    if (!ladder) return;
    if (_internalClimbingState == ClimbingState::Climbing) {
        // Only the sign of the input matters: any clear push up or down climbs at the full
        // ClimbingSpeed.
        v = NormalizedOrZero(ladder->transform()->up() * _ladderUpDownInput) * ClimbingSpeed;
    } else {
        // The timer can run past the duration, so the share is clamped: steps of 0.1 with a
        // duration of 0.25 reach 0.3, which would overshoot the target by a fifth.
        float t = AnchoringDuration > 0 ? std::clamp(_anchoringTimer / AnchoringDuration, 0.0f, 1.0f) : 1.0f;
        Vector3 goal = Vector3::Lerp(_anchoringStartPosition, _ladderTargetPosition, t);
        // The blend is followed by asking the motor for the velocity that reaches the point in
        // this step, so the move still goes through the motor.
        v = Motor->GetVelocityForMovePosition(Motor->TransientPosition(), goal, dt);
    }
}

void GrimholdTestCharacterController::AfterCharacterUpdate(float deltaTime, const Vector3& velocity) {
    if (CurrentCharacterState == CharacterState::Default) {
        // A press that found no ground within the grace time is forgotten, so it does not cause a
        // jump on a much later landing.
        if (_jumpRequested && _timeSinceJumpRequested > JumpPreGroundingGraceTime) _jumpRequested = false;
        const auto& ground = Motor->GroundingStatus();
        bool onGround = AllowJumpingWhenSliding ? ground.FoundAnyGround : ground.IsStableOnGround;
        if (onGround) {
            // In the step of the jump itself the ground may still be reported, and clearing the
            // mark then would allow a second jump straight away.
            if (!_jumpedThisFrame) _jumpConsumed = false;
            _timeSinceLastAbleToJump = 0;
        } else {
            _timeSinceLastAbleToJump += deltaTime;
        }
        // Tried again after each move until the standing capsule fits.
        if (_isCrouching && !_shouldBeCrouching) ReleaseCrouch();
    } else if (CurrentCharacterState == CharacterState::Climbing) {
        ClimbingAfterUpdate(deltaTime);
    }

    RollStep();
    AnimatorValuesStep(velocity);
    FootStepStep();
    // Velocity has been computed by now, so the gathered root motion is spent; leaving it would
    // move the character by the same distance again.
    _rootMotionPositionDelta = Vector3::zero();
    _rootMotionRotationDelta = Quaternion::identity();
    // Handed over only after the roll and animator steps above have read the cache.
    if (_CharacterManger) _CharacterManger->ResetInputHandleState(currPlayerInputCache);
    AfterCharacterUpdateAC.Raise(velocity);
}

void GrimholdTestCharacterController::ClimbingAfterUpdate(float dt) {
    MyLadder* ladder = _activeLadder.get();
    if (!ladder) {
        // The ladder went away under the character: let go where it is.
        TransitionToState(CharacterState::Default);
        return;
    }
    if (_internalClimbingState == ClimbingState::Climbing) {
        // Only the signed distance it writes is wanted here: positive past the top end, negative
        // past the bottom, near zero between them.
        ladder->ClosestPointOnLadderSegment(Motor->TransientPosition(), _onLadderSegmentState);
        if (std::fabs(_onLadderSegmentState) > kLeaveLadderDistance) {
            SetClimbingState(ClimbingState::DeAnchoring);
            engine::Transform* release =
                _onLadderSegmentState > 0 ? ladder->TopReleasePoint.get() : ladder->BottomReleasePoint.get();
            if (release) {
                _ladderTargetPosition = release->position();
                _ladderTargetRotation = release->rotation();
            } else {
                // With no release point the character lets go where it is and turns back to the
                // way it faced before the climb.
                _ladderTargetPosition = Motor->TransientPosition();
                _ladderTargetRotation = _rotationBeforeClimbing;
            }
        }
        return;
    }
    // Tested before the time is added, so the last stretch of the blend has already been moved.
    // With a duration of 0.25 and steps of 0.1, the fourth step moves with the timer at 0.3,
    // reaches the target, and only then does the phase change.
    if (_anchoringTimer >= AnchoringDuration) {
        if (_internalClimbingState == ClimbingState::Anchoring) {
            SetClimbingState(ClimbingState::Climbing);
        } else {
            TransitionToState(CharacterState::Default);
        }
    }
    _anchoringTimer += dt;
}

bool GrimholdTestCharacterController::IsColliderValidForCollisions(engine::Collider* collider) {
    for (const auto& c : IgnoredColliders)
        if (c.get() == collider) return false;
    return true;
}

void GrimholdTestCharacterController::AfterCharacterMove(const Vector3&) {
    AfterCharacterMoveAC.Raise();
}

// Sums the deltas, since the animator may move more than once between two motor updates;
// AfterCharacterUpdate starts the sum again.
void GrimholdTestCharacterController::OnAnimatorMove() {
    if (!animator_) return;
    _rootMotionPositionDelta += animator_->deltaPosition();
    _rootMotionRotationDelta = _rootMotionRotationDelta * animator_->deltaRotation();
}

// ---- pushes and helpers ----

void GrimholdTestCharacterController::SetForceMove(float force, engine::Transform* tf, Dir_Type dirType) {
    // One push at a time: a new one is ignored until the running one completes.
    if (isForceMove) return;
    // Only the eight directions name one: None, LastDir and any value outside the enumeration would
    // have the helper hand back a position, a push towards the world's origin.
    const int dir = static_cast<int>(dirType);
    if (dir < static_cast<int>(Dir_Type::Left) || dir > static_cast<int>(Dir_Type::Back_R) || !tf) return;
    forceMove = force;
    _forceMoveSpeedDirType = dirType;
    // The direction is fixed here, so the push stays straight even if tf turns during it.
    forceDir = GameCommon::GetDirByDir_TypeAndTf(tf, dirType, 1.0f);
    isForceMove = true;
    // The callbacks hold a reference that turns null with the controller, and each tests it before
    // use.
    engine::Ref<GrimholdTestCharacterController> self(this);
    // Eases forceMove from force down to 0 over kPushDuration. Each tick adds its share to
    // _internalVelocityAdd, which the next Default velocity step spends, so the push is strongest
    // at its start and fades out.
    forceTween_ = engine::Tween::To([self] { return self ? self->forceMove : 0.0f; },
                                    [self](float value) {
                                        if (!self) return;
                                        self->forceMove = value;
                                        if (value > 0.01f && self->isForceMove)
                                            self->_internalVelocityAdd +=
                                                self->forceDir * self->forceMoveMult * value;
                                    },
                                    0.0f, kPushDuration);
    forceTween_->SetEase(engine::Ease::OutQuad)->SetOwner(this)->OnComplete([self] {
        if (self) self->isForceMove = false;
    });
}

void GrimholdTestCharacterController::AddVelocity(const Vector3& velocity) {
    // Only the Default state spends this sum. Velocity taken in while climbing would wait there
    // and burst out on return to the ground.
    if (CurrentCharacterState == CharacterState::Default) _internalVelocityAdd += velocity;
}

// Besides reading the push it zeroes forceMove when no push is running or its strength has dropped
// to 0.01 or less.
Vector3 GrimholdTestCharacterController::CheckForceMove() {
    if (isForceMove && forceMove > 0.01f) return forceDir * forceMove * forceMoveMult;
    forceMove = 0;
    return Vector3::zero();
}

void GrimholdTestCharacterController::HandleInAirVelocity(Vector3& velocity) {
    if (velocity.magnitude() >= MaxAirMoveSpeed) velocity = velocity.normalized() * MaxAirMoveSpeed;
    // The speed kept here, after the cap, is what HandlerLand judges the landing by.
    currentInAirMaxSpeed = velocity.magnitude();
}

void GrimholdTestCharacterController::HandlerLand() {
    // Landings above four fifths of MaxAirMoveSpeed cost health, rising with speed: a ratio of 0.9
    // takes (0.9 - 0.5) * 2 = 80 percent of the maximum, and a ratio of 1 takes all of it.
    if (MaxAirMoveSpeed > 0 && currentInAirMaxSpeed > MaxAirMoveSpeed * 4.0f / 5.0f) {
        float ratio = currentInAirMaxSpeed / MaxAirMoveSpeed;
        if (ratio >= 0.5f && _CharacterManger)
            _CharacterManger->ChangeCurrentHP((ratio - 0.5f) * -2.0f * _CharacterManger->GetMaxHp());
    }
    inAirTimer = 0;
    currentInAirMaxSpeed = 0;
    // Checked after the damage, so a character killed by the fall does not play the landing.
    if (!IsDead()) PlayBaseAction("Land", false, true);
}

void GrimholdTestCharacterController::HandleTurn(float) {
    if (!isTurn || !_AnimatorHandler || !_AnimatorHandler->anim) return;
    if (_AnimatorHandler->isInteracting_Base() || _AnimatorHandler->isInteracting_LowerBody()) return;
    engine::AnimatorStateInfo info =
        _AnimatorHandler->anim->GetCurrentAnimatorStateInfo(GameCommon::LowerBodyAniLayer);
    // Either turn clip already playing is left to finish instead of being restarted.
    if (info.IsName("Right Turn 45") || info.IsName("Left Turn 45")) return;
    _AnimatorHandler->PlayTargetAnimation(turnRight ? "Right Turn 45" : "Left Turn 45",
                                          GameCommon::LowerBodyAniLayer, true);
}

engine::Vector2 GrimholdTestCharacterController::WorldPointToScreenPoint(const Vector3&) const {
    // Headless: there is no main camera to project through.
    return engine::Vector2::zero();
}

// ---- animation coupling ----

std::string GrimholdTestCharacterController::ChooseRollAnimation(float moveAmount, bool lockedOn, float v,
                                                                 float h) {
    const float dz = GameCommon::InputDeadZone;
    // With next to no movement the dodge goes backwards, locked on or not. Without a lock-on any
    // movement rolls forwards, since the character faces the way it moves.
    if (moveAmount <= dz) return GameCommon::Dodge_BackAniName;
    if (!lockedOn) return GameCommon::Dodge_FontAniName;
    // The diagonals are tested first because the single directions below check the other axis only
    // loosely. With a dead zone of 0.1, v 0.5 and h -1 is left-up, while v 0 and h -1 falls
    // through to left.
    if (v < -dz && h < -dz) return GameCommon::Dodge_LeftDownAniName;
    if (v > dz && h < -dz) return GameCommon::Dodge_LeftUpAniName;
    if (v < -dz && h > dz) return GameCommon::Dodge_RightDownAniName;
    if (v > dz && h > dz) return GameCommon::Dodge_RightUpAniName;
    if (v < dz && h < -dz) return GameCommon::Dodge_LeftAniName;
    if (v < dz && h > dz) return GameCommon::Dodge_RightAniName;
    if (v < -dz && h < dz) return GameCommon::Dodge_BackAniName;
    if (v > dz && h < dz) return GameCommon::Dodge_FontAniName;
    // Reached when both axes lie inside the dead zone, or when one sits exactly on its edge, such
    // as v 0.1 and h -1 with a dead zone of 0.1.
    return "";
}

void GrimholdTestCharacterController::RollStep() {
    if (!_AnimatorHandler) return;
    if (InBaseLayerAction()) {
        // A roll pressed during an action is dropped rather than queued to start after it.
        _RollRequested = false;
        _RollConsumed = false;
        currPlayerInputCache.Roll = false;
        isRoll = false;
        return;
    }
    if (!_RollRequested || _RollConsumed) return;
    float v = currPlayerInputCache.MoveVertical;
    float h = currPlayerInputCache.MoveHorizontal;
    std::string name = ChooseRollAnimation(MoveAmount, isLockOnTarget, v, h);
    engine::Log::Message("v:{0},h:{1}:{2}", v, h, name);
    // Cleared before the name is tested, so input that fits no dodge is not tried again at every
    // update.
    _RollRequested = false;
    currPlayerInputCache.Roll = false;
    // No dodge fits this input: an empty action would never be ended by anything.
    if (name.empty()) return;
    PlayBaseAction(name, true, false);
    isRoll = true;
    _RollConsumed = true;
}

void GrimholdTestCharacterController::AnimatorValuesStep(const Vector3& velocity) {
    if (!_AnimatorHandler || !_AnimatorHandler->anim) return;
    // An AI has no camera, so its own axes stand in for the camera's.
    Vector3 forwardAxis = isNotPlayerInput ? transform()->forward() : currPlayerInputCache.CameraTFForward;
    Vector3 rightAxis = isNotPlayerInput ? transform()->right() : currPlayerInputCache.CameraTFRight;
    bool locked = _CharacterManger && _CharacterManger->lockOnFlag;
    float vertical = 0;
    float horizontal = 0;
    // Both are needed: a character that is pushed without input does not play a walk, nor does one
    // whose input leads to no movement.
    if (velocity != Vector3::zero() && _moveInputVector.magnitude() > 0.01f) {
        if (locked) {
            // Locked on, the character can move sideways or backwards while facing the target, so
            // the velocity is split along both axes. Otherwise speed alone is enough.
            Vector3 n = MaxStableMoveSpeed != 0 ? velocity / MaxStableMoveSpeed : Vector3::zero();
            vertical = Vector3::Dot(n, forwardAxis);
            horizontal = Vector3::Dot(n, rightAxis);
        } else if (isSprint) {
            // Sprinting uses a range up to 2: full walking speed gives 1 and full sprint speed
            // gives 2.
            vertical =
                MaxSprintStableMoveSpeed != 0 ? velocity.magnitude() / MaxSprintStableMoveSpeed * 2 : 0;
        } else {
            vertical = MaxStableMoveSpeed != 0 ? velocity.magnitude() / MaxStableMoveSpeed : 0;
        }
    }
    _AnimatorHandler->UpdateAnimatorValuesVH(vertical, horizontal, 1);
}

void GrimholdTestCharacterController::FootStepStep() {
    using ClipType = SurfaceAudio::FootstepClipType;
    // The run clips need a sprint outside any base layer action, so a roll or attack made while
    // sprinting uses the walk clips.
    ClipType type = isSprint && !InBaseLayerAction() ? ClipType::run : ClipType::walk;
    for (const auto& step : Steps)
        if (FootStep* s = step.get()) s->SetFootstepClipType(type);
}

// Visits the settings and part of the run-time state. The progress of a jump, a crouch or a ladder
// climb is not among the fields.
void GrimholdTestCharacterController::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("CanMove", CanMove);
    v("CanRotate", CanRotate);
    v("isInAir", isInAir);
    v("isRoll", isRoll);
    v("isSprint", isSprint);
    v("isLockOnTarget", isLockOnTarget);
    v("MaxStableMoveSpeed", MaxStableMoveSpeed);
    v("MaxStableMoveSpeedMul", MaxStableMoveSpeedMul);
    v("MaxSprintStableMoveSpeed", MaxSprintStableMoveSpeed);
    v("StableMovementSharpness", StableMovementSharpness);
    v("RotationSharpness", RotationSharpness);
    v("_OrientationMethod", _OrientationMethod);
    v("MoveAmount", MoveAmount);
    v("MaxAirMoveSpeed", MaxAirMoveSpeed);
    v("AirAccelerationSpeed", AirAccelerationSpeed);
    v("Drag", Drag);
    v("inAirTimer", inAirTimer);
    v("AllowJumpingWhenSliding", AllowJumpingWhenSliding);
    v("JumpUpSpeed", JumpUpSpeed);
    v("JumpScalableForwardSpeed", JumpScalableForwardSpeed);
    v("JumpPreGroundingGraceTime", JumpPreGroundingGraceTime);
    v("JumpPostGroundingGraceTime", JumpPostGroundingGraceTime);
    v("ClimbingSpeed", ClimbingSpeed);
    v("AnchoringDuration", AnchoringDuration);
    v("InteractionLayer", InteractionLayer);
    v("IgnoredColliders", IgnoredColliders);
    v("_BonusOrientationMethod", _BonusOrientationMethod);
    v("Gravity", Gravity);
    v("MeshRoot", MeshRoot);
    v("CameraFollowPoint", CameraFollowPoint);
    v("CrouchedCapsuleHeight", CrouchedCapsuleHeight);
    v("isTurn", isTurn);
    v("turnSpeedAttenuation", turnSpeedAttenuation);
    v("lastInputTime", lastInputTime);
    v("mass", mass);
    v("Steps", Steps);
    v("turnRight", turnRight);
    v("CurrentCharacterState", CurrentCharacterState);
    v("forceMove", forceMove);
    v("forceMoveMult", forceMoveMult);
    v("isForceMove", isForceMove);
}
