/*
 * Drives a character from button flags and a joystick. Update refreshes the ground state, then
 * handles jump, crouch, the object in view and footstep timing; FixedUpdate moves the body through
 * PlayerMotor and adds extra downward pull. Both depend on canDrive, which comes on some time
 * after Start and is taken away by Death. Short delayed tasks clear the trigger flags, which serve
 * as cooldowns between jumps and steps.
 */
#include "player/PlayerController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/task/TaskScheduler.h"
#include "player/EasyJoystick.h"
#include "player/PlayerMotor.h"
#include "player/VarDjoy.h"

using engine::Vector3;

namespace {

// Each bit is set except that of the ignored layer, so rays pass through it. For layer 8, bit 8 is
// clear and the other 31 are set.
constexpr int kAllButIgnored = ~(1 << PlayerController::kIgnoredLayer);

}  // namespace

void PlayerController::Awake() {
    instance = this;
    audioSource = GetComponent<engine::AudioSource>();
    rb = GetComponent<engine::Rigidbody>();
    col = GetComponent<engine::CapsuleCollider>();
    // The first child carries the view height; without children this is null and LowerView does
    // nothing.
    cachedRotator = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    canDrive = false;
}

void PlayerController::Start() {
    EnableDrivingLater().Forget();
}

engine::Task<> PlayerController::EnableDrivingLater() {
    co_await engine::Delay(static_cast<int>(kStartDelay * 1000));
    canDrive = true;
}

void PlayerController::Update() {
    if (varDjoy) isKeyboard = varDjoy->isKeyboard;
    bool grounded = PlayerMotor::GroundCheck(transform());
    // Cleared only on the change from air to ground. Just after take-off the ground check may
    // still succeed, and clearing on each grounded frame would lose the jump.
    if (grounded && !isGrounded) hasJumped = false;  // landed
    isGrounded = grounded;
    if (!canDrive) return;
    Jump();
    Crouch();
    Target();
    Footsteps();
}

void PlayerController::Jump() {
    // A refused request stays in IsJump, so a press in the air is carried out after landing.
    // jumpTrigger blocks a second push for half a second, while the ground may still be in reach.
    if (!IsJump || !canDrive || !isGrounded || jumpTrigger) return;
    jumpTrigger = true;
    ClearJumpTriggerLater().Forget();
    hasJumped = true;
    // VelocityChange ignores mass: a jumpForce of 3 adds 6 units per second upwards.
    if (rb) rb->AddForce(Vector3(0, 2 * jumpForce, 0), engine::ForceMode::VelocityChange);
    IsJump = false;
}

engine::Task<> PlayerController::ClearJumpTriggerLater() {
    co_await engine::Delay(500);
    jumpTrigger = false;
}

void PlayerController::SetCapsuleHeight(float height) {
    if (!col) return;
    col->set_height(height);
    // A centre at half the height keeps the bottom of the capsule at the feet: height 2 gives 1,
    // height 1 gives 0.5.
    col->set_center(Vector3(0, height * 0.5f, 0));
}

void PlayerController::LowerView(float height) {
    if (!cachedRotator) return;
    Vector3 p = cachedRotator->localPosition();
    // Covers a share of the remaining way per frame, 0.3 of it at 0.05 seconds. The cap at 1 stops
    // a long frame from overshooting.
    p.y = engine::Mathf::Lerp(p.y, height, std::min(6 * engine::Time::deltaTime(), 1.0f));
    cachedRotator->set_localPosition(p);
}

void PlayerController::Crouch() {
    if (isCrouching) {
        SetCapsuleHeight(crouchHeight);
        LowerView(crouchHeight - 0.1f);
    } else if (isGrounded) {
        SetCapsuleHeight(standHeight);
        LowerView(standHeight - 0.1f);
    } else if (hasJumped) {
        SetCapsuleHeight(0.66f * standHeight);
    }
}

void PlayerController::Target() {
    // The view is the object tagged "MainCamera".
    engine::GameObject* view = engine::GameObject::FindWithTag("MainCamera");
    if (!view) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(view->transform()->position(), view->transform()->forward(), hit,
                                  kProbeDistance, kAllButIgnored))
        return;
    engine::Log::Message("raycastHit.collider : " + hit.collider->name());
    bool item = hit.collider->CompareTag("Item");
    if (ButTap) ButTap->SetActive(item);
    if (item && OnTap) hit.collider->gameObject()->SetActive(false);
    // Cleared whatever was hit, so a tap on a wall is not saved up for the next item.
    OnTap = false;
}

// Crouching outranks the movement state, and stairs halve the result: running on them gives 0.4 *
// 0.5 = 0.2 seconds.
float PlayerController::FootstepPause(const std::string& groundTag) const {
    float pause = isCrouching                        ? 1.3f
                  : playerState == PlayerState::Walk ? 0.8f
                  : playerState == PlayerState::Run  ? 0.4f
                                                     : 0.25f;
    if (groundTag == "Stairs") pause *= 0.5f;
    return pause;
}

void PlayerController::Footsteps() {
    if (footstepTrigger || !PlayerMotor::isMoving) return;
    footstepTrigger = true;
    std::string groundTag;
    engine::RaycastHit hit;
    // Starts 0.25 above the feet, so as not to begin inside the floor, and reaches 0.75 below
    // them. No hit leaves the tag empty and the pause unhalved.
    if (engine::Physics::Raycast(transform()->position() + Vector3::up() * 0.25f, Vector3::down(), hit, 1.0f,
                                 kAllButIgnored))
        groundTag = hit.collider->tag();
    ClearFootstepLater(FootstepPause(groundTag)).Forget();
}

engine::Task<> PlayerController::ClearFootstepLater(float seconds) {
    co_await engine::Delay(static_cast<int>(seconds * 1000));
    footstepTrigger = false;
}

engine::Task<> PlayerController::ClearCallTriggerLater() {
    co_await engine::Delay(1000);
    callTrigger = false;
}

void PlayerController::FixedUpdate() {
    if (!canDrive) return;
    PlayerMotor::UpdateAxis();
    isCrouching = IsCroutch;
    float dt = engine::Time::deltaTime();
    if (easyJoystickMove && easyJoystickMove->IsPressed()) {
        float speed;
        if (IsRun && !isCrouching) {
            // Raises callTrigger only on the change into running, not on each step of a run.
            if (playerState != PlayerState::Run) {
                callTrigger = true;
                ClearCallTriggerLater().Forget();
            }
            playerState = PlayerState::Run;
            speed = 2.5f * movementSpeed;
        } else {
            playerState = PlayerState::Walk;
            speed = isCrouching ? movementSpeed * 0.5f : movementSpeed;
        }
        Vector3 input;
        if (isKeyboard) {
            input = Vector3(engine::Input::GetAxis("Horizontal"), 0, engine::Input::GetAxis("Vertical"));
        } else {
            engine::Vector2 stick = easyJoystickMove->Coordinates();
            input = Vector3(stick.x, 0, stick.y);
        }
        PlayerMotor::MovePlayer(transform(), speed, input * speed);
    } else {
        playerState = PlayerState::Idle;
    }
    if (!rb) return;
    // The mass cancels out of the impulse: a step of 0.02 seconds adds 0.04 units per second of
    // fall, whatever the body weighs.
    if (!isGrounded) rb->AddForce(Vector3(0, -2 * rb->mass() * dt, 0), engine::ForceMode::Impulse);
    Vector3 p = transform()->position();
    // Height 0 is taken as the lowest floor, so walkable ground below it would not work with this
    // check.
    if (p.y < 0) {
        // Fell through the floor: back on it, no longer falling.
        transform()->set_position(Vector3(p.x, 0.1f, p.z));
        if (rb->velocity.y < 0) rb->velocity.y = 0;
    }
}

void PlayerController::Push(const Vector3& dir, float force) {
    if (!rb) return;
    // The upward part is as strong as the push itself: force 4 along a level direction gives 4
    // sideways and 4 up.
    rb->AddForce((dir.normalized() + Vector3::up()) * force, engine::ForceMode::VelocityChange);
}

void PlayerController::Death() {
    playerState = PlayerState::Dead;
    // Needed along with the state, because FixedUpdate would otherwise overwrite Dead with Idle,
    // Walk or Run on its next step.
    canDrive = false;
}

void PlayerController::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("IsRun", IsRun);
    v("IsJump", IsJump);
    v("OnTap", OnTap);
    v("IsCroutch", IsCroutch);
    v("IsCheck", IsCheck);
    v("ButTap", ButTap);
    v("easyJoystickMove", easyJoystickMove);
    v("varDjoy", varDjoy);
    v("rb", rb);
    v("cachedRotator", cachedRotator);
    v("playerState", playerState);
    v("isAlive", isAlive);
    v("canDrive", canDrive);
    v("isGrounded", isGrounded);
    v("isCrouching", isCrouching);
    v("jumpForce", jumpForce);
    v("movementSpeed", movementSpeed);
    v("standHeight", standHeight);
    v("crouchHeight", crouchHeight);
    v("audioSource", audioSource);
    v("jumpTrigger", jumpTrigger);
    v("hasJumped", hasJumped);
    v("callTrigger", callTrigger);
    v("footstepTrigger", footstepTrigger);
    v("col", col);
}
