/*
 * Receives animation callbacks for the player and carries them to the components that act on them.
 * Many methods run the AnimatorHandler step first and then mirror the state to the controller,
 * property, buff manager or attacker reached through _PlayerManager; a missing component just
 * skips the mirror. Init has to come first, since without _PlayerManager the callbacks reach none
 * of these. For the bow, TakeArrowFromPool gives the attacker an arrow, SetHoldArrowPower stores
 * the power beside it, and later callbacks have the attacker reset its aim.
 */
#include "player/PlayerAnimatorHandler.h"

#include "character/Arrow.h"
#include "character/BuffManager.h"
#include "character/GrimholdTestCharacterController.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetReferences.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"
#include "foundation/PoolManager.h"
#include "player/InputHandler.h"
#include "player/PlayerAttacker.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"
#include "player/PlayerWeaponSlotManager.h"

namespace {
constexpr int ComboBuffId = 6002;
}

// anim is set before the base Init, and _PlayerManager before CanRotate, which also has to reach
// the controller; called earlier, it would leave the controller's flag as it was.
void PlayerAnimatorHandler::Init(PlayerManager* manager) {
    _PlayerManager = manager;
    if (manager) {
        anim = manager->_Animator.get();
        InputHandler = manager->inputHandler.get();
    }
    AnimatorHandler::Init();
    CanRotate();
    isInit = true;
}

// While isInvincibility is true on the property, PlayerAcceptAttack drops incoming blows before
// any damage is calculated, so each enable needs a matching disable.
void PlayerAnimatorHandler::EnableInvincibility() {
    AnimatorHandler::EnableInvincibility();
    if (_PlayerManager && _PlayerManager->playerProperty)
        _PlayerManager->playerProperty->isInvincibility = true;
}

void PlayerAnimatorHandler::DisableInvincibility() {
    AnimatorHandler::DisableInvincibility();
    if (_PlayerManager && _PlayerManager->playerProperty)
        _PlayerManager->playerProperty->isInvincibility = false;
}

void PlayerAnimatorHandler::CanRotate() {
    AnimatorHandler::CanRotate();
    if (_PlayerManager && _PlayerManager->_GrimholdTestCharacterController)
        _PlayerManager->_GrimholdTestCharacterController->CanRotate = true;
}

void PlayerAnimatorHandler::StopRotate() {
    AnimatorHandler::StopRotate();
    if (_PlayerManager && _PlayerManager->_GrimholdTestCharacterController)
        _PlayerManager->_GrimholdTestCharacterController->CanRotate = false;
}

void PlayerAnimatorHandler::CanMove() {
    AnimatorHandler::CanMove();
    if (_PlayerManager && _PlayerManager->_GrimholdTestCharacterController)
        _PlayerManager->_GrimholdTestCharacterController->CanMove = true;
}

void PlayerAnimatorHandler::StopMove() {
    AnimatorHandler::StopMove();
    if (_PlayerManager && _PlayerManager->_GrimholdTestCharacterController)
        _PlayerManager->_GrimholdTestCharacterController->CanMove = false;
}

// The combo window also exists as a buff on the player, added here and taken off by DisableCombo
// under the same ComboBuffId, so the two must keep using one id.
void PlayerAnimatorHandler::EnableCombo() {
    AnimatorHandler::EnableCombo();
    if (_PlayerManager && _PlayerManager->_BuffManager)
        _PlayerManager->_BuffManager->AddBuff(ComboBuffId, _PlayerManager->gameObject(),
                                              _PlayerManager->gameObject());
}

void PlayerAnimatorHandler::DisableCombo() {
    AnimatorHandler::DisableCombo();
    if (_PlayerManager && _PlayerManager->_BuffManager) _PlayerManager->_BuffManager->RemoveBuff(ComboBuffId);
}

void PlayerAnimatorHandler::EnableParry() {
    AnimatorHandler::EnableParry();
    if (_PlayerManager) _PlayerManager->isParrying = true;
}

void PlayerAnimatorHandler::DisableParry() {
    AnimatorHandler::DisableParry();
    if (_PlayerManager) _PlayerManager->isParrying = false;
}

// Decided at the moment the animation calls it: HoldArrowFlag is set only if the light attack
// button is still held, and this method never clears it.
void PlayerAnimatorHandler::OpenShotFlag() {
    if (InputHandler && InputHandler->rb_Input.current && _PlayerManager && _PlayerManager->_PlayerAttacker)
        _PlayerManager->_PlayerAttacker->HoldArrowFlag = true;
}

void PlayerAnimatorHandler::HandleUsingItem() {
    if (_PlayerManager) _PlayerManager->CurrUsingItem = nullptr;
}

void PlayerAnimatorHandler::HandleBeExecuteEvent() {
    if (_PlayerManager && _PlayerManager->_PlayerAttacker)
        _PlayerManager->_PlayerAttacker->DoBeExecuteEvent();
}

void PlayerAnimatorHandler::SetHoldArrowPower(int power) {
    AnimatorHandler::SetHoldArrowPower(power);
    if (_PlayerManager && _PlayerManager->_PlayerAttacker)
        _PlayerManager->_PlayerAttacker->curShotArrowPower = power;
}

void PlayerAnimatorHandler::ReSetHoldArrowPower() {
    AnimatorHandler::ReSetHoldArrowPower();
    if (_PlayerManager && _PlayerManager->_PlayerAttacker)
        _PlayerManager->_PlayerAttacker->curShotArrowPower = 0;
}

void PlayerAnimatorHandler::ResetCanBeParry() {
    if (_PlayerManager) _PlayerManager->canBeParry = true;
}

void PlayerAnimatorHandler::HandleAfterShotArrow() {
    if (_PlayerManager && _PlayerManager->_PlayerAttacker) _PlayerManager->_PlayerAttacker->ResetAimState();
}

// HandleAfterShotArrow calls ResetAimState after a shot; this one goes through the attacker's call
// that covers the arrow as well.
void PlayerAnimatorHandler::ClearArrowAndAimState() {
    AnimatorHandler::ClearArrowAndAimState();
    if (_PlayerManager && _PlayerManager->_PlayerAttacker)
        _PlayerManager->_PlayerAttacker->ResetAimStateAndClearArrow(true);
}

// Puts a pooled arrow into the attacker's curPreShotArrow, placed at the right hand, or at the
// player when there is no hand.
engine::Task<> PlayerAnimatorHandler::TakeArrowFromPool() {
    AnimatorHandler::TakeArrowFromPool().Forget();
    engine::Ref<PlayerManager> player = _PlayerManager;
    // Also true when the player or attacker is missing, so a false result means both that no arrow
    // is held and that the dereferences after it are valid.
    auto holding = [&player] {
        return !player || !player->_PlayerAttacker || player->_PlayerAttacker->curPreShotArrow;
    };
    if (holding()) co_return;
    engine::Transform* hand =
        player->playerWeaponSlotManager ? player->playerWeaponSlotManager->RightHand_Override() : nullptr;
    auto arrowTemplate = engine::AssetReferences::Load<engine::GameObjectTemplate>(ArrowPath);
    // Loading may run other work first: the hand holds one arrow at most.
    if (holding()) co_return;
    engine::GameObject* root = arrowTemplate ? arrowTemplate->Root() : nullptr;
    PoolManager* pool = PoolManager::Instance();
    if (!root || !pool) {
        engine::Log::Error("PlayerAnimatorHandler: no arrow to take ({0})", ArrowPath);
        co_return;
    }
    engine::Vector3 at = hand ? hand->position() : player->transform()->position();
    Arrow* arrow = pool->GetFromPool<Arrow>(root->GetComponent<Arrow>(), at, engine::Quaternion::identity());
    if (!arrow) co_return;
    arrow->SetLaunchPos(hand ? hand : player->transform());
    // Set last, so the attacker never gets an arrow without its launch position; from here
    // holding() is true and a further call takes no second one.
    player->_PlayerAttacker->curPreShotArrow = arrow;
}

// InputHandler hands preParryFlag to the attacker's parry handling on each parry input, so it is
// lowered here once the parry is over.
void PlayerAnimatorHandler::HandleAfterParry() {
    BackToLocomotion();
    if (InputHandler) InputHandler->preParryFlag = false;
}

void PlayerAnimatorHandler::Fields(engine::FieldVisitor& v) {
    AnimatorHandler::Fields(v);
    v("_PlayerManager", _PlayerManager);
    v("InputHandler", InputHandler);
    v("velocity", velocity);
}
