#include "player/PlayerAnimatorHandler.h"

#include "character/GrimholdTestCharacterController.h"
#include "engine/animation/Animator.h"
#include "player/InputHandler.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"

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
