/*
 * Splits the character's control between two sides. The inline handlers record a request in public
 * flags and do no movement themselves, while the engine drives the object through the overridden
 * Awake, Start, Update and FixedUpdate. A press that arrives between two frames therefore stays in
 * its flag until other code reads it. `isKeyboard` and `instance` are static and belong to the
 * class, not to one character.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"

namespace engine {
class AudioSource;
class CapsuleCollider;
class Rigidbody;
}  // namespace engine
class EasyJoystick;
class VarDjoy;

// The first-person test rig: a rigid-body character driven by the on-screen joystick (or the
// keyboard), with jump, crouch, an item probe along the view and paced footsteps. It ignores all
// input for its first second.
class PlayerController : public engine::Behaviour {
public:
    // The values run without a gap from 0 to 3. `EnumRange` names the first and the last, so a
    // state added after `Dead` must move its upper end too.
    enum class PlayerState : int { Idle = 0, Walk = 1, Run = 2, Dead = 3 };

    static inline bool isKeyboard = false;
    static inline engine::Ref<PlayerController> instance;

    bool IsRun = false;
    bool IsJump = false;
    bool OnTap = false;
    bool IsCroutch = false;
    bool IsCheck = false;
    engine::Ref<engine::GameObject> ButTap;
    engine::Ref<EasyJoystick> easyJoystickMove;
    engine::Ref<VarDjoy> varDjoy;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Transform> cachedRotator;
    PlayerState playerState = PlayerState::Idle;
    bool isAlive = true;
    bool canDrive = false;
    bool isGrounded = false;
    bool isCrouching = false;
    float jumpForce = 2;
    float movementSpeed = 0;
    float standHeight = 0;
    float crouchHeight = 0;
    engine::Ref<engine::AudioSource> audioSource;
    bool jumpTrigger = false;
    bool hasJumped = false;
    bool callTrigger = false;
    bool footstepTrigger = false;
    engine::Ref<engine::CapsuleCollider> col;

    static constexpr float kStartDelay = 1.0f;
    static constexpr float kProbeDistance = 5.0f;
    static constexpr int kIgnoredLayer = 9;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Running is a held state: it lasts until `OnStopRun`. `OnJump` and `OnTapBut` only raise
    // their flags, so two calls before a flag is cleared count as one request.
    void OnRun() { IsRun = true; }
    void OnStopRun() { IsRun = false; }
    void OnJump() { IsJump = true; }
    void OnCroutch(bool crouch) { IsCroutch = crouch; }
    void OnTapBut() { OnTap = true; }
    void Push(const engine::Vector3& dir, float force);
    void Death();

    // The pause before the next footstep for the current state and the ground's tag.
    float FootstepPause(const std::string& groundTag) const;

    void Fields(engine::FieldVisitor& v) override;

private:
    void Jump();
    void Crouch();
    void Target();
    void Footsteps();
    void SetCapsuleHeight(float height);
    void LowerView(float height);
    engine::Task<> EnableDrivingLater();
    engine::Task<> ClearJumpTriggerLater();
    engine::Task<> ClearCallTriggerLater();
    engine::Task<> ClearFootstepLater(float seconds);
};

// The argument's value is ignored; its type alone selects the overload. Both ends are inclusive.
constexpr std::pair<PlayerController::PlayerState, PlayerController::PlayerState> EnumRange(
    PlayerController::PlayerState) {
    return {PlayerController::PlayerState::Idle, PlayerController::PlayerState::Dead};
}
