/*
 * Polls keyboard, mouse, gamepad or virtual controls and turns them into flags, axis values and a
 * movement record. Init must run first, because TickInput does nothing without a player manager. A
 * tick goes from the axes through roll, interaction, lock-on and jump, hands the combined state to
 * Character, and then lets the attack buttons drive the attacker directly. The flags are shared
 * state that other components read and clear, so a flag may be gone by the next tick. ResetInput
 * drops pending buttons, ResetInputCache pending actions.
 */
#include "player/InputHandler.h"

#include <algorithm>
#include <cmath>

#include "character/GrimholdTestCharacterController.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/EventCenter.h"
#include "foundation/GameCommon.h"
#include "player/CameraHandler.h"
#include "player/PlayerAttacker.h"
#include "player/PlayerData.h"
#include "player/PlayerHooks.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"

using engine::Input;
using engine::KeyCode;

namespace {
// Pad buttons are given by index; in this file 0 jumps, 1 rolls or sprints, 3 interacts, 4 guards,
// 5 attacks and 7 is the escape button.
KeyCode Joy(int n) {
    return engine::JoystickButton(n);
}
}  // namespace

// The attacker and controller are read from the manager once, so they must already be set there
// when this runs. A null manager is accepted and leaves InputSwitchOn false, which keeps TickInput
// idle.
void InputHandler::Init(PlayerManager* manager) {
    playerManager = manager;
    playerAttacker = manager ? manager->_PlayerAttacker.get() : nullptr;
    Character = manager ? manager->_GrimholdTestCharacterController.get() : nullptr;
    playerInventory = PlayerData::Instance()._PlayerInventory;
}

bool InputHandler::InputSwitchOn() const {
    return InputContentManager::Instance()._InputState() == InputState::Normal && playerManager &&
           !playerManager->IsDie();
}

void InputHandler::TickInput(float delta) {
    if (!InputSwitchOn()) return;
    if (playerManager->IsDie()) return;
    HandlerInputCache();
    // Axes are read before the UI test, so movement values and NoInputTime keep updating while a
    // panel is open, although Character gets no new record then.
    MoveInput(delta);
    if (PlayerHooks::HasUIOpenExclude && PlayerHooks::HasUIOpenExclude()) {
        HandleEscInput();
        return;
    }
    HandleRollInput(delta);
    HandleInteractingButtonInput();
    // The toggle is a routine; start one only on the frame the button goes down.
    lockTargetInput = Input::GetButtonDown("LockTarget");
    if (lockTargetInput) HandleLockTargetInput().Forget();
    HandleJumpInput();
    // Must follow the roll, interaction and jump handlers, since the record copies the flags they
    // have just set; run earlier, it would carry the previous tick's presses.
    HandleCharacterInput(delta);
    HandAttackAndDefenseInput(delta);
    if (Input::GetKeyDown(KeyCode::F2)) playerManager->GetMeshRendererClid();
}

// Remembers a pressed button while isReceiveCache is on. It runs before this tick's handlers, so
// it sees the flags as the time since the previous tick left them. With no flag set the remembered
// value stays; it returns to None here only once isReceiveCache is off.
void InputHandler::HandlerInputCache() {
    if (!isReceiveCache) {
        currentInputHandlerCache = InputHandlerCache::None;
        return;
    }
    const std::pair<const InputBool*, InputHandlerCache> order[] = {
        {&rb_Input, InputHandlerCache::rb_Input},       {&rt_Input, InputHandlerCache::rt_Input},
        {&lb_Input, InputHandlerCache::lb_Input},       {&lt_Input, InputHandlerCache::lt_Input},
        {&d_Pad_Up, InputHandlerCache::d_Pad_Up},       {&d_Pad_Down, InputHandlerCache::d_Pad_Down},
        {&d_Pad_Right, InputHandlerCache::d_Pad_Right}, {&d_Pad_Left, InputHandlerCache::d_Pad_Left},
        {&a_Input, InputHandlerCache::a_Input},         {&b_Input, InputHandlerCache::b_Input},
        {&x_Input, InputHandlerCache::x_Input},         {&y_Input, InputHandlerCache::y_Input}};
    // There is no early exit, so the last match wins: with rb_Input and b_Input both set, rb_Input
    // is stored first and b_Input then replaces it.
    for (auto& [flag, value] : order)
        if (flag->current) currentInputHandlerCache = value;
}

void InputHandler::MoveInput(float delta) {
    if (_InputEngine == InputEngine::Mobile) {
        horizontal = engine::VirtualInput::GetAxis("Horizontal");
        vertical = engine::VirtualInput::GetAxis("Vertical");
        mouseX = engine::VirtualInput::GetAxis("Mouse X");
        mouseY = engine::VirtualInput::GetAxis("Mouse Y");
    } else {
        horizontal = Input::GetAxis("Horizontal") + Input::GetAxis(XBox::LeftStickHorizontal);
        vertical = Input::GetAxis("Vertical") + Input::GetAxis(XBox::LeftStickVertical);
        mouseX = Input::GetAxis("Mouse X") - Input::GetAxis(XBox::RightStickHorizontal);
        mouseY = Input::GetAxis("Mouse Y") + Input::GetAxis(XBox::RightStickVertical);
    }
    // The sum is capped, so 0.6 on one axis and 0.7 on the other give 1, not 1.3.
    moveAmount = std::min(std::fabs(horizontal) + std::fabs(vertical), 1.0f);
    if (moveAmount < 0.001f)
        NoInputTime += delta;
    else
        NoInputTime = 0;
}

// One button serves two actions, told apart by hold time. While moving, a release after 0.15 s
// sets rollFlag; a hold of 0.25 s sets sprintFlag on the way and its release gives no roll. Time
// counts only while moving, so a press made standing still leaves the timer at 0 and its release
// is a roll.
void InputHandler::HandleRollInput(float delta) {
    b_Input.current = Input::GetButton("RollAndSprint") || Input::GetKey(Joy(1));
    b_Input_Down.current = Input::GetButtonDown("RollAndSprint") || Input::GetKeyDown(Joy(1));
    b_Input_Up.current = Input::GetButtonUp("RollAndSprint") || Input::GetKeyUp(Joy(1));
    if (moveAmount > GameCommon::InputDeadZone) {
        if (b_Input.current) {
            sprintInputTimer += delta;
            if (sprintInputTimer > 0.2f) sprintFlag = true;
        } else {
            sprintFlag = false;
        }
    } else {
        // Stopping ends the sprint but keeps the timer, so moving again with the button still held
        // goes on from the old count.
        sprintFlag = false;
    }
    if (b_Input_Up.current) {
        if (sprintInputTimer <= 0.2f) rollFlag = true;
        sprintInputTimer = 0;
        sprintFlag = false;
    }
}

void InputHandler::HandleInteractingButtonInput() {
    y_Input.current = Input::GetButtonDown("Interaction") || Input::GetKeyDown(Joy(3));
}

// Toggles the lock: with none held it looks for a target, otherwise it releases the current one.
// lockOnFlag stays false during the search and takes its result at the end.
engine::Task<> InputHandler::HandleLockTargetInput() {
    lockTargetInput = Input::GetButtonDown("LockTarget");
    if (!lockTargetInput) co_return;
    PlayerManager* manager = playerManager.get();
    if (!manager) co_return;
    if (!manager->lockOnFlag) {
        ClearLockState();
        CameraHandler* camera = manager->cameraHandler.get();
        if (!camera) co_return;
        camera->DoLockOn();
        bool found = co_await camera->CheckTarget();
        // The player may be gone once the search resumes, so the reference is tested again instead
        // of using the raw pointer taken before the wait.
        if (playerManager) playerManager->lockOnFlag = found;
    } else {
        ClearLockState();
    }
}

void InputHandler::ClearLockState() {
    lockTargetInput = false;
    if (!playerManager) return;
    playerManager->lockOnFlag = false;
    if (playerManager->cameraHandler) playerManager->cameraHandler->ClearLockTarget();
}

void InputHandler::HandleJumpInput() {
    if (_InputEngine == InputEngine::Mobile)
        a_Input_Down.current = engine::VirtualInput::GetButtonDown("Jump");
    else
        a_Input_Down.current = Input::GetButtonDown("Jump") || Input::GetKeyDown(Joy(0));
}

// Relies on playerManager being set, which TickInput has checked through InputSwitchOn. Without a
// camera the rotation and direction fields keep the defaults of PlayerCharacterInputs.
void InputHandler::HandleCharacterInput(float delta) {
    if (!Character) return;
    PlayerCharacterInputs inputs;
    inputs.MoveHorizontal = horizontal;
    inputs.MoveVertical = vertical;
    inputs.MoveAmount = moveAmount;
    inputs.Delta = delta;
    CameraHandler* camera = playerManager->cameraHandler.get();
    if (camera) {
        engine::Transform* rig = camera->transform();
        engine::Quaternion pivot = camera->cameraPivotTransformX
                                       ? camera->cameraPivotTransformX->localRotation()
                                       : engine::Quaternion::identity();
        inputs.CameraRotation = rig->localRotation() * pivot;
        inputs.CameraTFForward = rig->forward();
        inputs.CameraTFRight = rig->right();
        inputs.CurLockOnTargetPos =
            camera->curLockOnTarget ? camera->curLockOnTarget->position() : GameCommon::ZeroVector3;
    } else {
        inputs.CurLockOnTargetPos = GameCommon::ZeroVector3;
    }
    inputs.JumpDown = a_Input_Down.current;
    inputs.CrouchDown = Input::GetKeyDown(KeyCode::C);
    inputs.CrouchUp = Input::GetKeyUp(KeyCode::C);
    inputs.Sprint = sprintFlag;
    inputs.Roll = rollFlag;
    inputs.ClimbLadder = y_Input.current;
    inputs.isLockOnTarget = playerManager->lockOnFlag;
    Character->SetInputs(inputs);
}

void InputHandler::HandAttackAndDefenseInput(float delta) {
    rb_Input.current = Input::GetButton("LightAttack") || Input::GetKey(Joy(5));
    rb_InputUp.current = Input::GetButtonUp("LightAttack") || Input::GetKeyUp(Joy(5));
    lb_Input.current = Input::GetButton("Defense") || Input::GetKey(Joy(4));
    lb_InputUp.current = Input::GetButtonUp("Defense") || Input::GetKeyUp(Joy(4));
    lt_Input.current = Input::GetButton("Parry");
    lt_InputDown.current = Input::GetButtonDown("Parry");
    lt_Input_Up.current = Input::GetButtonUp("Parry");
    PlayerAttacker* attacker = playerAttacker.get();
    if (!attacker) return;
    // The release tick is passed on as well, so HandRbAction sees the end of a press and not just
    // the hold. The chain stops at the first success: a back-stab that starts leaves both the
    // execution and the normal attack untried.
    if (rb_Input.current || rb_InputUp.current) {
        if (!attacker->AttemptBackStab(backStabFlag) && !attacker->AttemptExecute(executeFlag))
            attacker->HandRbAction(delta, rb_Input, rb_InputUp);
    }
    if (lb_Input.current) attacker->HandleAttemptDefense(attacker->RightWeapon(), playerManager.get());
    // Runs on each tick without guard held, not just on the release, so HandleEndDefense has to
    // tolerate repeated calls.
    if (!lb_Input.current || lb_InputUp.current) attacker->HandleEndDefense();
    if (lt_Input_Up.current || lt_Input.current)
        attacker->HandleParryInput(delta, lt_Input, lt_Input_Up, preParryFlag);
}

void InputHandler::HandleEscInput() {
    if (Input::GetButtonDown("Cancel") || Input::GetKeyDown(Joy(7))) {
        esc_Input.current = true;
        EventCenter::DoEvent_KeyCodeEsc();
    }
}

// A reading of exactly 0.1 either way already counts as a step; a smaller one moves nothing and is
// overwritten by the next reading.
void InputHandler::HandleMouseScroll() {
    if (!playerManager || !playerManager->lockOnFlag || !playerManager->cameraHandler) return;
    mouseScrollNum = Input::GetAxis("Mouse ScrollWheel");
    if (mouseScrollNum >= 0.1f) {
        playerManager->cameraHandler->SetNextLockOn(false);
        mouseScrollNum = 0;
    } else if (mouseScrollNum <= -0.1f) {
        playerManager->cameraHandler->SetNextLockOn(true);
        mouseScrollNum = 0;
    }
}

void InputHandler::HandleQuickSlotsInput(float /*delta*/) {
    if (!playerManager || playerManager->isInteracting_Base()) return;
    d_Pad_Left.current =
        Input::GetButtonDown("ChangeLeftWeapon") || Input::GetAxis(XBox::DPadHorizontal) == -1;
    d_Pad_Right.current =
        Input::GetButtonDown("ChangeRightWeapon") || Input::GetAxis(XBox::DPadHorizontal) == 1;
    d_Pad_Up.current = Input::GetButtonDown("QuickWeaponSlot") || Input::GetAxis(XBox::DPadVertical) == 1;
    if (d_Pad_Right.current) {
        if (playerInventory) playerInventory->ChangeRightWeapon();
    } else if (!d_Pad_Left.current && d_Pad_Up.current) {
        playerManager->HandleChangeCurrSpell();
    }
}

void InputHandler::HandleBagInput() {
    if (!Input::GetButtonDown("Bag")) return;
    bag_Input.current = true;
    if (EventCenter::Event_BagInput) EventCenter::Event_BagInput.Raise();
}

void InputHandler::HandleAIPanelInput() {
    if (Input::GetKeyDown(KeyCode::Y) && PlayerHooks::ShowOrCloseAIPanel) PlayerHooks::ShowOrCloseAIPanel();
}

void InputHandler::HandleUseItem(float /*delta*/) {
    d_Pad_Down.current = Input::GetButton("UseItem") || Input::GetAxis(XBox::DPadVertical) == -1;
    if (d_Pad_Down.current && playerInventory) playerInventory->_QuickItemSlot.UseCurItem(1);
}

// The argument is ignored in favour of the current mouse position. One hit slot is enough because
// only the presence of a hit matters. No camera counts as not over the UI.
bool InputHandler::isPointerOverUI(engine::Vector2 /*unused*/) {
    CameraHandler* camera = playerManager ? playerManager->cameraHandler.get() : nullptr;
    if (!camera) return false;
    const engine::Vector3 mouse = Input::mousePosition();
    engine::Vector3 origin, direction;
    camera->ScreenPointToRay({mouse.x, mouse.y}, origin, direction);
    engine::RaycastHit hits[1];
    return engine::Physics::RaycastNonAlloc(origin, direction, hits, engine::Physics::kInfinity,
                                            GameCommon::UILayer) > 0;
}

void InputHandler::ResetInput() {
    for (InputBool* f : {&x_Input, &y_Input, &rb_Input, &rb_InputUp, &rt_Input, &rt_Input_Up, &lb_Input,
                         &lb_InputUp, &lt_Input, &lt_InputDown, &lt_Input_Up, &d_Pad_Up, &d_Pad_Down,
                         &d_Pad_Left, &d_Pad_Right, &a_Input, &a_Input_Down, &b_Input})
        f->Use();
}

// PlayerAcceptAttack calls this when a blow costs health, so a pending roll does not outlive the
// hit. sprintInputTimer is left alone: with the button still held past 0.2 s while moving, the
// next HandleRollInput sets sprintFlag again.
void InputHandler::ResetInputCache() {
    executeFlag = preParryFlag = rollFlag = sprintFlag = comboFlag = backStabFlag = false;
}

void InputHandler::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("_InputEngine", _InputEngine);
    v("horizontal", horizontal);
    v("vertical", vertical);
    v("moveAmount", moveAmount);
    v("mouseX", mouseX);
    v("mouseY", mouseY);
    v("a_Input_Down", a_Input_Down);
    v("b_Input", b_Input);
    v("rb_Input", rb_Input);
    v("lb_Input", lb_Input);
    v("preParryFlag", preParryFlag);
    v("y_Input", y_Input);
    v("esc_Input", esc_Input);
    v("rollFlag", rollFlag);
    v("sprintFlag", sprintFlag);
    v("sprintInputTimer", sprintInputTimer);
    v("isReceiveCache", isReceiveCache);
    v("currentInputHandlerCache", currentInputHandlerCache);
    v("NoInputTime", NoInputTime);
    v("lockTargetInput", lockTargetInput);
}
