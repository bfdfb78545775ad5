/*
 * Brings the player up over several frames, then drives it. Start launches a coroutine that
 * gathers the sibling components, initialises them and sets isFinishInit, the flag that both
 * Update and LateUpdate wait for. Update advances statistics, buffs, input and the search for an
 * interactable; LateUpdate then resets the input, turns the camera and places the aim target.
 * Saving writes the current statistics as two lists whose order is the format, and loading hands
 * them back to PlayerProperty. Almost every component may be missing, so most uses are guarded by
 * a null check.
 */
#include "player/PlayerManager.h"
#include "engine/task/TaskScheduler.h"

#include <array>

#include "character/AnimatorHandler.h"
#include "character/BuffManager.h"
#include "character/DefenseColliderHelp.h"
#include "character/ExecuteColliderHelp.h"
#include "character/GrimTestHitReactionTrigger.h"
#include "character/GrimholdTestCharacterController.h"
#include "character/PlayerCharacterInputs.h"
#include "data/DataAllCharacter.h"
#include "data/OdinAllConfigOverview.h"
#include "engine/animation/Animator.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ik/AimSolver.h"
#include "engine/ik/FullBodySolver.h"
#include "engine/ik/HeadEffector.h"
#include "engine/input/Input.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/AssetLoader.h"
#include "foundation/GameCommon.h"
#include "player/CameraHandler.h"
#include "player/InputHandler.h"
#include "player/Interactable.h"
#include "player/InteractableUI.h"
#include "player/PlayerAcceptAttack.h"
#include "player/PlayerAnimatorHandler.h"
#include "player/PlayerAttacker.h"
#include "player/PlayerHooks.h"
#include "player/PlayerProperty.h"
#include "player/PlayerWeaponSlotManager.h"
#include "player/SaveEntity.h"

using engine::Vector3;

void PlayerManager::ResetInputHandleState(const PlayerCharacterInputs& input) {
    // Only Roll is taken over; the other fields of the input are not read here.
    if (inputHandler) inputHandler->rollFlag = input.Roll;
}

// PlayerProperty ignores the change once the player is dead, and starts the death sequence itself
// when this change brings health to zero.
void PlayerManager::ChangeCurrentHP(float count) {
    if (playerProperty) playerProperty->ChangeCurrentHP(count);
}

float PlayerManager::GetMaxHp() {
    return playerProperty ? playerProperty->hp.Max() : 0;
}

// The permission is not stored in the player: it lasts exactly as long as buff 6002 is present,
// and is false without a buff manager.
bool PlayerManager::canDoCombo() const {
    return _BuffManager && _BuffManager->HasBuff(6002);
}

// A player without statistics counts as dead. Update relies on this: passing its IsDie check also
// proves that playerProperty is set.
bool PlayerManager::IsDie() {
    return !playerProperty || playerProperty->isDie();
}

// Start returns without waiting for the coroutine, so other code must look at isFinishInit, not at
// Start having run, before it counts on the components.
void PlayerManager::Start() {
    StartUp().Forget();
}

engine::Task<> PlayerManager::StartUp() {
    // The component references below are filled only after this wait, so they can still be empty
    // for a while after Start. A missing definition is logged and start-up goes on without it.
    characterConfig = co_await GrimholdTest::DataAllCharacter::Instance().GetCharacterConfigByID(characterID);
    if (!characterConfig)
        engine::Log::ContentError(
            "{0}: field 'characterID': no character definition with ID {1} in Resources/{2}.json",
            transform()->Path(), characterID, GrimholdTest::OdinAllConfigOverview::ResourcePath);
    _AnimatiorHandler = GetComponent<AnimatorHandler>();
    playerProperty = GetComponent<PlayerProperty>();
    _SaveEntity = GetComponent<SaveEntity>();
    _GrimholdTestCharacterController = GetComponent<GrimholdTestCharacterController>();
    inputHandler = GetComponent<InputHandler>();
    _Animator = GetComponent<engine::Animator>();
    _BuffManager = GetComponent<BuffManager>();
    Motor = GetComponent<engine::KinematicCharacterMotor>();
    playerWeaponSlotManager = GetComponent<PlayerWeaponSlotManager>();
    _PlayerAttacker = GetComponent<PlayerAttacker>();
    _PlayerAcceptAttack = GetComponent<PlayerAcceptAttack>();
    _ModelSkin = GetComponentInChildren<ModelSkin>(true);
    _AimController = GetComponent<engine::AimSolver>();
    _GrimTestHitReactionTrigger = GetComponentInChildren<GrimTestHitReactionTrigger>();
    _FullBodyBipedIK = GetComponent<engine::FullBodySolver>();
    // Once detached from the player, the aim target is no longer carried along by the player's
    // movement; SetAimPos places it from the camera in LateUpdate. Finding it by path has to come
    // before the detaching, because afterwards it is no longer a child.
    if (engine::Transform* aim = transform()->Find("SupportPos/AimTarget")) {
        _AimTarget = aim;
        aim->SetParent(nullptr, true);
    }
    _FbbikHeadEffector = GetComponentInChildren<engine::HeadEffector>();
    _mytransform = transform();
    GetHelp();
    co_await engine::NextFrame();
    // Init may take many frames when it has to load the camera rig; the steps below wait for it.
    co_await Init();
    co_await engine::NextFrame();
    transform()->set_localScale(Vector3::one());
    transform()->set_localRotation(engine::Quaternion::identity());
    // From here on Update and LateUpdate do their work. That is before the move to the spawn point
    // and before GetInfo, each of which comes a further frame later.
    isFinishInit = true;
    co_await engine::NextFrame();
    MoveToPlayerPos();
    co_await engine::NextFrame();
    if (_SaveEntity) _SaveEntity->GetInfo();
}

// With a motor the placement goes through the motor, and the transform is written directly only
// when there is none. The marker is looked up on each call, so a newly loaded scene can bring its
// own PlayerPos.
void PlayerManager::MoveToPlayerPos() {
    if (engine::GameObject* pos = engine::GameObject::Find("PlayerPos")) {
        if (Motor)
            Motor->SetPositionAndRotation(pos->transform()->position(), pos->transform()->localRotation(),
                                          true);
        else
            transform()->SetPositionAndRotation(pos->transform()->position(),
                                                pos->transform()->localRotation());
    } else {
        engine::Log::Warning(
            "PlayerManager: the scene has no object named PlayerPos; the player stays where it is");
    }
}

void PlayerManager::OnClearScene() {
    // The reset is not awaited: if the definition has to be fetched, the animation and the move to
    // the spawn point go ahead and the statistics follow later.
    if (playerProperty) playerProperty->HandleResetPropByConfig().Forget();
    if (_AnimatiorHandler) _AnimatiorHandler->BackToLocomotion();
    MoveToPlayerPos();
}

engine::Task<> PlayerManager::Init() {
    // The player can be destroyed while the rig is loading. This reference is tested after the
    // wait, before any member is touched again.
    engine::Ref<PlayerManager> self(this);
    // A camera handler already in the world is reused; the rig is loaded only when none is found.
    // If loading fails too, cameraHandler stays empty, which every later use in this class checks
    // for.
    cameraHandler = engine::World::Get().FindObjectOfType<CameraHandler>();
    if (!cameraHandler) {
        std::shared_ptr<engine::GameObjectTemplate> rig;
        try {
            rig = co_await AssetLoader::LoadAssetAsync<engine::GameObjectTemplate>(CameraRigPath);
        } catch (const std::exception&) {
            // The loader has logged the failure; the player goes on without a camera rig.
        }
        if (!self) co_return;
        engine::GameObject* instance = rig ? rig->Instantiate() : nullptr;
        if (instance) cameraHandler = instance->GetComponent<CameraHandler>();
        if (!cameraHandler)
            engine::Log::Error("PlayerManager: the camera rig {0} could not be loaded", CameraRigPath);
    }
    if (cameraHandler) cameraHandler->noTargetLockOnTransform = transform();
    // With weight 0 the solver knows its target but does not yet bend the pose towards it; aiming
    // shows only once the weight is raised.
    if (auto* aim = dynamic_cast<engine::AimSolver*>(_AimController.get())) {
        aim->IKPositionWeight = 0;
        aim->target = _AimTarget.get();
    }
    if (inputHandler) inputHandler->Init(this);
    if (_PlayerAttacker) _PlayerAttacker->Init(this);
    // The player's own animator handler needs the manager and has an Init that takes it. Any other
    // handler gets the Init without arguments, so the type has to be tested first.
    if (auto* handler = dynamic_cast<PlayerAnimatorHandler*>(_AnimatiorHandler.get()))
        handler->Init(this);
    else if (_AnimatiorHandler)
        _AnimatiorHandler->Init();
    if (playerWeaponSlotManager) playerWeaponSlotManager->Init(this);
    if (_PlayerAcceptAttack) _PlayerAcceptAttack->Init(this);
    // Not awaited: PlayerProperty::Init waits for the player's definition, so the statistics may
    // be filled in after this method has gone on.
    if (playerProperty) playerProperty->Init(this).Forget();
    if (backStabCollider) backStabCollider->Init(this, BackStabPosEnemyPos.get());
    if (executeCollider) executeCollider->Init(this, ExecuteEnemyPos.get());
    if (defenseCollider) defenseCollider->Init(this);
    // The back-stab and execution rays then start at the feet and pass under the enemies' volumes.
    if (!executeRayCastStartTransform)
        engine::Log::Warning(
            "{0}: no executeRayCastStartTransform, back-stabs and executions are cast from the feet",
            gameObject()->name());
    // Uses _mytransform, which StartUp must have set before it calls Init.
    if (cameraHandler) cameraHandler->SetFollow(_mytransform.get());
    if (_FbbikHeadEffector) _FbbikHeadEffector->set_enabled(false);
    co_await engine::NextFrame();
}

// Death stops statistics, buffs, input and the interactable search together. LateUpdate has no
// such check, so the camera keeps following a dead player.
void PlayerManager::Update() {
    if (!isFinishInit || IsDie()) return;
    float delta = engine::Time::deltaTime();
    // Despite its name, this receives the frame's delta, which PlayerProperty adds up to time the
    // pause before stamina regenerates.
    playerProperty->OnFixedUpdate(delta);
    UpdateState(delta);
    UpdatePlayerInput(delta);
    if (engine::Input::GetKeyDown(engine::KeyCode::M) && _AnimatiorHandler)
        _AnimatiorHandler->BackToLocomotion();
}

void PlayerManager::UpdateState(float delta) {
    if (_Animator && _AnimatiorHandler && _GrimholdTestCharacterController)
        _Animator->SetBool(_AnimatiorHandler->isInAirHash, _GrimholdTestCharacterController->isInAir);
    // This is a copy of the controller's value, renewed each frame, so a value written to isInAir
    // elsewhere lasts only until the next update.
    if (_GrimholdTestCharacterController) isInAir = _GrimholdTestCharacterController->isInAir;
    if (_BuffManager) _BuffManager->OnUpdate(delta);
}

void PlayerManager::UpdatePlayerInput(float delta) {
    if (!inputHandler) return;
    // Input is ticked first so that the interactable check and the animator values below work with
    // the state it leaves for this frame.
    inputHandler->TickInput(delta);
    CheckForInteractableObject();
    if (_Animator) {
        // The text must match the animator's parameter letter for letter, odd spelling included.
        // Being static, the hash is computed once and shared.
        static const int moveAmountHash = engine::Animator::StringToHash("targetMoveAmout");
        static const int lockOnHash = engine::Animator::StringToHash("IsLockOn");
        // The target value stays 1 until input has been absent for 0.2, so a short gap between two
        // key presses does not break the movement: at 0.15 it is still 1, at 0.2 it becomes 0. The
        // damping time of 0.1 eases the parameter towards it.
        _Animator->SetFloat(moveAmountHash, inputHandler->NoInputTime >= 0.2f ? 0.0f : 1.0f, 0.1f, delta);
        bool holdingArrow = _PlayerAttacker && _PlayerAttacker->HoldArrowFlag;
        // Holding an arrow drives the same parameter as a lock-on. The condition groups as
        // (lockOnFlag || holdingArrow), so either one gives 1.
        _Animator->SetFloat(lockOnHash, lockOnFlag || holdingArrow ? 1.0f : 0.0f, 0.1f, delta);
    }
}

void PlayerManager::CheckForInteractableObject() {
    // During an interacting action nothing can be picked, and a prompt already showing is taken
    // down.
    if (isInteracting_Base()) {
        SetCurrInteractableObject(nullptr);
        return;
    }
    std::array<engine::RaycastHit, 20> hits;
    // Sweeps a sphere of radius 0.5 one unit forward from the player's position, on the
    // interaction layer only. The buffer limits the result to 20 hits.
    int count = engine::Physics::SphereCastNonAlloc(transform()->position(), 0.5f, transform()->forward(),
                                                    hits, 1.0f, GameCommon::InteractionLayer);
    if (count == 0) {
        SetCurrInteractableObject(nullptr);
    } else {
        // Each interactable found replaces the previous one, so with several in reach the last in
        // the buffer is kept.
        for (int i = 0; i < count; ++i)
            if (hits[i].collider)
                if (auto* interactable = hits[i].collider->gameObject()->GetComponent<Interactable>())
                    SetCurrInteractableObject(interactable);
    }
    // The target is dropped right after the interaction, which also hides the prompt; the next
    // frame's sweep can find it again.
    if (currentInteractableObject && inputHandler && inputHandler->y_Input.current) {
        currentInteractableObject->Interact(this);
        SetCurrInteractableObject(nullptr);
    }
}

void PlayerManager::SetCurrInteractableObject(Interactable* value) {
    // The sweep runs every frame; without this test the prompt would be set again each time for an
    // unchanged target.
    if (currentInteractableObject.get() == value) return;
    currentInteractableObject = value;
    // The target is stored before this check, so interacting works without any UI.
    if (!interactableUI) return;
    if (value) {
        interactableUI->interactableText = value->interactableText;
        if (interactableUI->Interaction_Pop_UP) interactableUI->Interaction_Pop_UP->SetActive(true);
    } else {
        if (interactableUI->Interaction_Pop_UP && interactableUI->Interaction_Pop_UP->activeSelf())
            interactableUI->Interaction_Pop_UP->SetActive(false);
        // The item tip closes only if y_Input is on at the moment the target goes away; merely
        // walking off leaves it open.
        if (interactableUI->ItemPopTipUI && inputHandler && inputHandler->y_Input.current)
            interactableUI->ItemPopTipUI->SetActive(false);
    }
}

// The camera moves before SetAimPos, so the aim point is asked for after this frame's follow and
// rotation.
void PlayerManager::LateUpdate() {
    if (!isFinishInit) return;
    if (inputHandler) inputHandler->ResetInput();
    HandlerCamera(engine::Time::deltaTime());
    SetAimPos();
}

void PlayerManager::HandlerCamera(float delta) {
    if (!cameraHandler) return;
    cameraHandler->FollowTarget(delta);
    // A locked camera still follows the player; only the rotation is skipped.
    if (cameraHandler->IsLockCamera) return;
    Vector3 forward = Motor ? Motor->CharacterForward() : transform()->forward();
    float moveAmount = _GrimholdTestCharacterController ? _GrimholdTestCharacterController->MoveAmount : 0;
    float mx = inputHandler ? inputHandler->mouseX : 0, my = inputHandler ? inputHandler->mouseY : 0;
    cameraHandler->HandleCameraRotation(delta, mx, my, forward, moveAmount);
}

void PlayerManager::SetAimPos() {
    if (cameraHandler && _AimTarget) _AimTarget->set_position(cameraHandler->GetAimPos());
}

// Only current values are saved, not maxima. HandlePropSave reads them by index and accepts
// exactly 6 floats and 5 ints: MagicAttack, for example, is float 3 on both sides. Adding or
// moving an entry means changing both methods, and a change of count makes existing saves be
// ignored. Without statistics both lists stay unset.
nlohmann::json PlayerManager::PackageInfo() {
    SaveParms record;
    if (playerProperty) {
        const PlayerProperty& p = *playerProperty;
        record.floatparms =
            std::vector<float>{p.hp.current,          p.stamina.current,      p.PhysicalAttack.current,
                               p.MagicAttack.current, p.MagicDefense.current, p.PhysicalDefense.current};
        record.intparms = std::vector<int>{p.JinPropInt.current, p.MuPropInt.current, p.ShuiPropInt.current,
                                           p.HuoPropInt.current, p.TuPropInt.current};
    }
    return record.ToJson();
}

void PlayerManager::ParseInfo(const nlohmann::json* obj) {
    ParseRecord(obj, false);
}

// Differs from ParseInfo only when the saved health is 0 or less: a plain load restores the player
// dead and starts the death sequence, a revive gives full health.
void PlayerManager::ParseInfoOnRevive(const nlohmann::json* obj) {
    ParseRecord(obj, true);
}

void PlayerManager::ParseRecord(const nlohmann::json* obj, bool onRevive) {
    if (!obj || obj->is_null()) return;
    SaveParms record;
    std::string error;
    // The record may arrive as its JSON text, parsed with the same bound as the archive's own.
    nlohmann::json parsed;
    // After a successful parse obj points at parsed, which therefore has to live outside this
    // statement. An error left by a failed parse is tested first below, so FromJson is not run and
    // the parser's message is the one logged.
    if (obj->is_string() && SaveParms::ParseText(obj->get<std::string>(), parsed, error)) obj = &parsed;
    if (!error.empty() || !SaveParms::FromJson(*obj, record, error)) {
        engine::Log::Warning("PlayerManager: the saved record cannot be read ({0}); it is ignored", error);
        return;
    }
    if (playerProperty) playerProperty->HandlePropSave(record, onRevive);
}

void PlayerManager::HandleQuickWeaponSlot() {
    isOpenQuickWeaponSlot = !isOpenQuickWeaponSlot;
    // Closing sets the scale to 1, whatever it was before opening. The scale changes even when
    // there is no panel to show.
    engine::Time::set_timeScale(isOpenQuickWeaponSlot ? 0.0f : 1.0f);
    if (quickWeaponSlot) quickWeaponSlot->SetActive(isOpenQuickWeaponSlot);
}

void PlayerManager::HandleChangeCurrSpell() {
    // The hook may be unset, and the request then does nothing.
    if (PlayerHooks::SetNextSpellToCurr) PlayerHooks::SetNextSpellToCurr();
}

void PlayerManager::GetMeshRendererClid() {
    // A headless run has no meshes to combine: the statue is an empty object at the origin.
    engine::GameObject* statue = engine::World::Get().CreateGameObject("statue");
    statue->SetActive(true);
    statue->transform()->SetPositionAndRotation(Vector3::zero(), engine::Quaternion::identity());
    statue->transform()->set_localScale(Vector3::one());
}

void PlayerManager::InitPlayerData() {
    if (PlayerHooks::LinkPlayerData) PlayerHooks::LinkPlayerData(this);
}

void PlayerManager::Fields(engine::FieldVisitor& v) {
    // The base class's fields come first. The references that StartUp gets with GetComponent are
    // not listed here, and Init assigns cameraHandler anew whatever it held.
    CharacterManger::Fields(v);
    v("interactableUI", interactableUI);
    v("quickWeaponSlot", quickWeaponSlot);
    v("isInAir", isInAir);
    v("isOpenQuickWeaponSlot", isOpenQuickWeaponSlot);
    v("isFinishInit", isFinishInit);
    v("HoldTs", HoldTs);
    v("holdingGo", holdingGo);
    v("cameraHandler", cameraHandler);
    v("currentInteractableObject", currentInteractableObject);
}
