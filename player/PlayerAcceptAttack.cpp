#include "player/PlayerAcceptAttack.h"

#include "character/AnimatorHandler.h"
#include "character/DamageCalculationManager.h"
#include "character/GrimholdTestCharacterController.h"
#include "data/AcceptAttackConfig.h"
#include "data/AttackConfig.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/AssetLoader.h"
#include "foundation/GameCommon.h"
#include "player/InputHandler.h"
#include "player/PlayerHooks.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"

void PlayerAcceptAttack::Init(PlayerManager* manager) {
    _playerManager = manager;
    SubscribeReceiver();
}

engine::Task<> PlayerAcceptAttack::AttempAccpetAttack(CharacterProperty* fromProp, CharacterProperty* ToProp,
                                                      AttackConfig* attackConfig, engine::Collider*,
                                                      engine::Vector3 hitpos, engine::Vector3) {
    PlayerManager* player = _playerManager.get();
    if (!player || !player->playerProperty) co_return;
    PlayerProperty* prop = player->playerProperty.get();
    if (prop->isInvincibility || prop->isDie() || prop->isInvincibilityByHand) co_return;
    CalculationDamagerResult result;
    DamageCalculationManager::Instance().CalculationDamage(fromProp, ToProp, attackConfig, result);
    const int total = result.TotalDamage();
    if (total < 0) SetBloodFX(hitpos, transform()).Forget();
    Dir_Type dir = GameCommon::GetDirTypeByHitPos(transform(), hitpos);
    if (total < 0 && !prop->isDie()) {
        prop->ChangeCurrentHP(static_cast<float>(total));
        if (player->inputHandler) player->inputHandler->ResetInputCache();
        if (auto* handler = player->_AnimatiorHandler.get()) {
            handler->BackToLocomotion();
            handler->PlayTargetAnimation(
                AcceptAttackConfig::GetAniName(_AcceptAttackConfig.get(), attackConfig, result, dir), true);
        }
        if (auto* controller = player->_GrimholdTestCharacterController.get()) {
            float force = (attackConfig ? attackConfig->AttackForce : 0) - controller->mass;
            // A victim at least as heavy as the blow is strong is not pushed.
            if (force > 0 && fromProp && attackConfig)
                controller->SetForceMove(force, fromProp->transform(), attackConfig->AttackForceDir);
        }
        // The health change started the death sequence; "Dead" is the last animation of the hit.
        if (prop->isDie() && player->_AnimatiorHandler)
            player->_AnimatiorHandler->PlayTargetAnimation("Dead", true);
    }
    co_return;
}

void PlayerAcceptAttack::AttempParry(CharacterManger* enemy, AttackConfig* enemyAttack, engine::Vector3) {
    engine::Log::Message("触发了弹反击");
    // A parried blow never reaches the player; whether it breaks the enemy is the attack's say.
    if (!enemyAttack || !enemyAttack->CanBeParry) return;
    Parry(enemy).Forget();
}

engine::Task<> PlayerAcceptAttack::Parry(engine::Ref<CharacterManger> enemy) {
    try {
        co_await AssetLoader::LoadAssetAsync<engine::AudioClip>(WeaponClashSoundPath);
    } catch (const std::exception&) {
        // Logged by the loader; a sound that is not played does not cost the parry its effect.
    }
    PlayerManager* player = _playerManager.get();
    if (!player || !player->_Animator) co_return;
    engine::Ref<engine::Animator> animator(player->_Animator.get());
    animator->set_speed(0.2f);
    engine::Tween::To([animator] { return animator ? animator->speed() : 1.0f; },
                      [animator](float s) {
                          if (animator) animator->set_speed(s);
                      },
                      1.0f, 0.5f)
        ->SetEase(engine::Ease::Linear)
        ->SetOwner(animator.get());
    if (enemy && PlayerHooks::EnemyParried) PlayerHooks::EnemyParried(enemy.get());
}

void PlayerAcceptAttack::AttempDefense(CharacterManger*, AttackConfig* enemyAttack, engine::Vector3) {
    PlayerManager* player = _playerManager.get();
    if (!player) return;
    // A guarded blow never lowers health; it shows the guard reaction only when the attack can be
    // guarded and nothing else holds the base layer.
    if (player->isInteracting_Base() || !enemyAttack || !enemyAttack->CanBeDefense) return;
    if (player->_AnimatiorHandler)
        player->_AnimatiorHandler->PlayTargetAnimation(GameCommon::DefenseAcceptAttackAniName, true);
}

void PlayerAcceptAttack::Fields(engine::FieldVisitor& v) {
    AcceptAttack::Fields(v);
    v("_playerManager", _playerManager);
}
