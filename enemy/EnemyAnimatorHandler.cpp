/*
 * Carries an enemy's animation events out to the objects that act on them. Many handlers call the
 * base first, then write one flag or value on the manager's buffs, property, controller or
 * attacker, and skip that write when the manager or the part is missing. The arrow events share
 * the attacker's curPreShotArrow and curShotArrowPower with EnemyAttacker::HandleShotArrow.
 * TakeArrowFromPool, FireFlyProp and SetAnimatorEnable are coroutines, so they check after their
 * wait that this handler still exists. Init has to run first to set the manager.
 */
#include "enemy/EnemyAnimatorHandler.h"

#include <exception>
#include <memory>
#include <string>

#include "character/Arrow.h"
#include "character/BuffManager.h"
#include "character/GrimholdTestCharacterController.h"
#include "enemy/EnemyAttacker.h"
#include "enemy/EnemyProperty.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ik/RagdollUtility.h"
#include "engine/task/TaskScheduler.h"
#include "foundation/AssetLoader.h"
#include "foundation/PoolManager.h"

void EnemyAnimatorHandler::Init(SingleEnemyManager* singleEnemyManager) {
    _SingleEnemyManager = singleEnemyManager;
    isWalkHash = engine::Animator::StringToHash("isWalk");
    AnimatorHandler::Init();
    isInit = true;
}

// The combo state is carried by a buff, added here with this object as both arguments and taken
// off by its id in DisableCombo, so the two events belong together.
void EnemyAnimatorHandler::EnableCombo() {
    AnimatorHandler::EnableCombo();
    if (_SingleEnemyManager && _SingleEnemyManager->_BuffManager)
        _SingleEnemyManager->_BuffManager->AddBuff(SingleEnemyManager::ComboBuffId, gameObject(),
                                                   gameObject());
}

void EnemyAnimatorHandler::DisableCombo() {
    AnimatorHandler::DisableCombo();
    if (_SingleEnemyManager && _SingleEnemyManager->_BuffManager)
        _SingleEnemyManager->_BuffManager->RemoveBuff(SingleEnemyManager::ComboBuffId);
}

// While this flag is up EnemyAcceptAttack drops hits before working out damage, so they cost no HP
// until DisableInvincibility clears it.
void EnemyAnimatorHandler::EnableInvincibility() {
    AnimatorHandler::EnableInvincibility();
    if (_SingleEnemyManager && _SingleEnemyManager->enemyProperty)
        _SingleEnemyManager->enemyProperty->isInvincibility = true;
}

void EnemyAnimatorHandler::DisableInvincibility() {
    AnimatorHandler::DisableInvincibility();
    if (_SingleEnemyManager && _SingleEnemyManager->enemyProperty)
        _SingleEnemyManager->enemyProperty->isInvincibility = false;
}

void EnemyAnimatorHandler::CanRotate() {
    AnimatorHandler::CanRotate();
    if (_SingleEnemyManager && _SingleEnemyManager->_Controller)
        _SingleEnemyManager->_Controller->CanRotate = true;
}

void EnemyAnimatorHandler::StopRotate() {
    AnimatorHandler::StopRotate();
    if (_SingleEnemyManager && _SingleEnemyManager->_Controller)
        _SingleEnemyManager->_Controller->CanRotate = false;
}

void EnemyAnimatorHandler::CanMove() {
    AnimatorHandler::CanMove();
    if (_SingleEnemyManager && _SingleEnemyManager->_Controller)
        _SingleEnemyManager->_Controller->CanMove = true;
}

void EnemyAnimatorHandler::StopMove() {
    AnimatorHandler::StopMove();
    if (_SingleEnemyManager && _SingleEnemyManager->_Controller)
        _SingleEnemyManager->_Controller->CanMove = false;
}

void EnemyAnimatorHandler::HandleUsingItem() {
    if (_SingleEnemyManager) _SingleEnemyManager->CurrUsingItem.reset();
}

void EnemyAnimatorHandler::HandleBeExecuteEvent() {
    if (_SingleEnemyManager && _SingleEnemyManager->_EnemyAttacker)
        _SingleEnemyManager->_EnemyAttacker->DoBeExecuteEvent();
}

// HandleShotArrow reads this value at the end of the frame in which it runs, so the power must be
// set by then; ReSetHoldArrowPower puts it back to 0.
void EnemyAnimatorHandler::SetHoldArrowPower(int power) {
    AnimatorHandler::SetHoldArrowPower(power);
    if (_SingleEnemyManager && _SingleEnemyManager->_EnemyAttacker)
        _SingleEnemyManager->_EnemyAttacker->curShotArrowPower = power;
}

void EnemyAnimatorHandler::ReSetHoldArrowPower() {
    AnimatorHandler::ReSetHoldArrowPower();
    if (_SingleEnemyManager && _SingleEnemyManager->_EnemyAttacker)
        _SingleEnemyManager->_EnemyAttacker->curShotArrowPower = 0;
}

void EnemyAnimatorHandler::ResetCanBeParry() {
    if (_SingleEnemyManager) _SingleEnemyManager->canBeParry = true;
}

void EnemyAnimatorHandler::HandleAfterShotArrow() {
    if (_SingleEnemyManager && _SingleEnemyManager->_AnimatiorHandler)
        _SingleEnemyManager->_AnimatiorHandler->BackToLocomotion();
    EnemyAttacker* attacker = _SingleEnemyManager ? _SingleEnemyManager->_EnemyAttacker.get() : nullptr;
    // Only an arrow already shot is let go; one still in the hand stays for its shot.
    if (attacker && attacker->curPreShotArrow &&
        attacker->curPreShotArrow->currentArrowState != Arrow::ArrowState::Aim)
        attacker->curPreShotArrow.Reset();
}

void EnemyAnimatorHandler::SetBodyDie() {
    // The controller is switched off before the ragdoll is switched on, so that the two do not
    // both move the body. The animator follows at the end of the frame through SetAnimatorEnable.
    if (_SingleEnemyManager && _SingleEnemyManager->_GrimholdTestCharacterController)
        _SingleEnemyManager->_GrimholdTestCharacterController->set_enabled(false);
    AnimatorHandler::SetBodyDie();
    if (auto* ragdoll = GetComponent<engine::RagdollUtility>()) ragdoll->EnableRagdoll();
    SetAnimatorEnable(false).Forget();
}

engine::Task<> EnemyAnimatorHandler::SetAnimatorEnable(bool Enable) {
    engine::Ref<EnemyAnimatorHandler> self(this);
    co_await engine::EndOfFrame();
    if (!self) co_return;
    // With a manager set, its _AnimatiorHandler is used even when that is null, in which case
    // nothing is switched; this handler is the fallback only without a manager.
    AnimatorHandler* handler = _SingleEnemyManager ? _SingleEnemyManager->_AnimatiorHandler.get() : this;
    if (handler && handler->anim) handler->anim->set_enabled(Enable);
}

namespace {
// The template at path, waited for through the bundle loader; null (logged) when it cannot be had.
engine::Task<std::shared_ptr<engine::GameObjectTemplate>> LoadTemplate(std::string path) {
    try {
        co_return co_await AssetLoader::LoadAssetAsync<engine::GameObjectTemplate>(path);
    } catch (const std::exception&) {
        // The loader has logged the failure.
        co_return nullptr;
    }
}
}  // namespace

engine::Task<> EnemyAnimatorHandler::TakeArrowFromPool() {
    engine::Ref<SingleEnemyManager> enemy = _SingleEnemyManager;
    engine::Ref<EnemyAnimatorHandler> self(this);
    // True when an arrow is in the hand, but also when the enemy or its attacker is gone, so one
    // test before and after the wait covers both having an arrow and having nowhere to put one.
    auto holding = [&enemy] {
        return !enemy || !enemy->_EnemyAttacker || enemy->_EnemyAttacker->curPreShotArrow;
    };
    if (holding()) co_return;
    engine::Ref<engine::Transform> hand(
        enemy->anim ? enemy->anim->GetBoneTransform(engine::HumanBodyBones::RightHand) : nullptr);
    // Taken before the load, so the arrow appears where the hand was when the event came; without
    // a hand bone this object's own position is used.
    const engine::Vector3 at = hand ? hand->position() : transform()->position();
    auto arrowTemplate = co_await LoadTemplate(ArrowPath);
    // Another event may have put an arrow in the hand during the wait: the hand holds one at most.
    if (!self || holding()) co_return;
    engine::GameObject* root = arrowTemplate ? arrowTemplate->Root() : nullptr;
    Arrow* prototype = root ? root->GetComponent<Arrow>() : nullptr;
    PoolManager* pool = PoolManager::Instance();
    if (!prototype || !pool) {
        engine::Log::Error("{0}: no arrow to take ({1})", gameObject()->name(), ArrowPath);
        co_return;
    }
    Arrow* arrow = pool->GetFromPool<Arrow>(prototype, at, transform()->localRotation());
    if (!arrow) co_return;
    // A pooled arrow may carry state from an earlier use, so it is cleared before its launch point
    // is set and before the attacker gets hold of it.
    arrow->Clear();
    arrow->SetLaunchPos(hand ? hand.get() : transform());
    enemy->_EnemyAttacker->curPreShotArrow = arrow;
}

engine::Task<> EnemyAnimatorHandler::FireFlyProp() {
    engine::Ref<EnemyAnimatorHandler> self(this);
    EnemyAttacker* attacker = _SingleEnemyManager ? _SingleEnemyManager->_EnemyAttacker.get() : nullptr;
    EnemyAttack* attack = attacker ? attacker->GetCurrAttack() : nullptr;
    // Only the current attack counts, as GetCurrAttack goes by currAttackIdx; if it is not of type
    // FlyProp or has no path, the event does nothing and logs nothing.
    if (!attack || !attack->Config || attack->Config->type != AttackType::FlyProp ||
        attack->Config->FxPath.empty())
        co_return;
    // Copied because HandlerAllAttackListInit can replace the attack list during the wait, which
    // would leave attack dangling, and the log below still needs the path.
    const std::string path = attack->Config->FxPath;
    auto prop = co_await LoadTemplate(path);
    if (!self) co_return;
    engine::GameObject* root = prop ? prop->Root() : nullptr;
    PoolManager* pool = PoolManager::Instance();
    if (!root || !pool) {
        engine::Log::Error("{0}: no flying prop at {1}", gameObject()->name(), path);
        co_return;
    }
    pool->GetFromPool(root, transform()->position(), engine::Quaternion::identity());
}

void EnemyAnimatorHandler::Fields(engine::FieldVisitor& v) {
    AnimatorHandler::Fields(v);
    v("isWalkHash", isWalkHash);
}
