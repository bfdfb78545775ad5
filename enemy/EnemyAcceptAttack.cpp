/*
 * Takes a hit on an enemy from damage to visible reaction. AttempAccpetAttack drops hits on an
 * invincible or dead enemy, applies the calculated damage, then hands over to DoAcceptAttack.
 * There a huge enemy is shaken through its hit-reaction trigger, while any other gets a
 * directional animation and a push. RotateIk and MoveIk are a separate route that swings a limb's
 * bend goal with two chained tweens. Init must run first, since without the stored manager hits
 * are ignored and the tweens move nothing.
 */
#include "enemy/EnemyAcceptAttack.h"

#include "character/AnimatorHandler.h"
#include "character/CharacterProperty.h"
#include "character/DamageCalculationManager.h"
#include "character/GrimTestHitReactionTrigger.h"
#include "character/GrimholdTestCharacterController.h"
#include "data/AcceptAttackConfig.h"
#include "data/AttackConfig.h"
#include "data/OdinDataCharacter.h"
#include "enemy/AIBehaviorManager.h"
#include "enemy/EnemyProperty.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/GameCommon.h"

engine::Task<> EnemyAcceptAttack::Init(SingleEnemyManager* manager) {
    _SingleEnemyManager = manager;
    SubscribeReceiver();
    co_return;
}

engine::Task<> EnemyAcceptAttack::AttempAccpetAttack(CharacterProperty* fromProp, CharacterProperty* ToProp,
                                                     AttackConfig* attackConfig,
                                                     engine::Collider* acceptCollider, engine::Vector3 hitpos,
                                                     engine::Vector3 hitVolcity) {
    SingleEnemyManager* enemy = _SingleEnemyManager.get();
    EnemyProperty* prop = enemy ? enemy->enemyProperty.get() : nullptr;
    // isInvincibility is switched by the animation events in EnemyAnimatorHandler;
    // isInvincibilityByHand is a separate flag. Either one ends the hit before any damage is
    // worked out.
    if (!prop || prop->isInvincibility) co_return;
    if (enemy->IsDie() || prop->isInvincibilityByHand) co_return;
    CalculationDamagerResult result;
    DamageCalculationManager::Instance().CalculationDamage(fromProp, ToProp, attackConfig, result);
    if (fromProp) fromProp->RecoverCurrentStamina(static_cast<float>(result.StaminaDamageAttacker));
    enemy->ChangeCurrentHP(static_cast<float>(result.TotalDamage()));
    engine::Log::Message("造成了伤害：{0}", result.TotalDamage());
    SetBloodFX(hitpos, transform()).Forget();
    DoAcceptAttack(enemy, fromProp ? fromProp->gameObject() : nullptr, attackConfig, acceptCollider,
                   _AcceptAttackConfig.get(), result, hitpos, hitVolcity);
}

void EnemyAcceptAttack::DoAcceptAttack(SingleEnemyManager* enemyManager, engine::GameObject* attacker,
                                       AttackConfig* currentAttack, engine::Collider* acceptAttackCollider,
                                       AcceptAttackConfig* currentAcceptAttackConfig,
                                       const CalculationDamagerResult& result, engine::Vector3 hitPos,
                                       engine::Vector3 hitVelocity) {
    // Checked again because the damage just applied may have killed the enemy; a killing hit gets
    // no reaction and no push.
    if (!enemyManager || enemyManager->IsDie()) return;
    // A huge enemy leaves here: its battle behaviour is not cleared, no reaction clip plays and
    // SetForceMove is not called.
    if (enemyManager->characterConfig && enemyManager->characterConfig->IsHuge) {
        ShockedShock(acceptAttackCollider, hitVelocity, hitPos,
                     currentAttack ? currentAttack->AttackForce : 0);
        return;
    }
    if (!currentAcceptAttackConfig) {
        engine::Log::Error("{0}: no hit-reaction configuration", gameObject()->name());
        return;
    }
    Dir_Type side = GameCommon::GetDirTypeByHitPos(enemyManager->transform(), hitPos);
    std::string name = AcceptAttackConfig::GetAniName(currentAcceptAttackConfig, currentAttack, result, side);
    // An empty name means no clip for this hit: the battle behaviour stays and lastReaction keeps
    // its old value, but the push below still applies.
    if (!name.empty()) {
        if (enemyManager->_AIBehaviorManager) enemyManager->_AIBehaviorManager->ClearBattleBehavior();
        if (enemyManager->_AnimatiorHandler) enemyManager->_AnimatiorHandler->PlayTargetAnimation(name, true);
        lastReaction = name;
        engine::Log::Message("播放了受击动画：" + name);
    }
    if (auto* controller = enemyManager->_GrimholdTestCharacterController.get())
        if (currentAttack && attacker)
            controller->SetForceMove(currentAttack->AttackForce, attacker->transform(),
                                     currentAttack->AttackForceDir);
}

void EnemyAcceptAttack::ShockedShock(engine::Collider* collider, engine::Vector3 dir, engine::Vector3 point,
                                     float force) {
    SingleEnemyManager* enemy = _SingleEnemyManager.get();
    // With no controller the mass counts as 0, so a force above 0 goes into the shake whole. With
    // force 80 and mass 60 the shake is 20; with force 50 and the same mass it is the fixed 10.
    const float mass =
        enemy && enemy->_GrimholdTestCharacterController ? enemy->_GrimholdTestCharacterController->mass : 0;
    const float shake = GetHitForce(force, mass);
    engine::Log::Message("受到的力为：{0}", shake);
    GrimTestHitReactionTrigger* trigger = enemy ? enemy->_GrimTestHitReactionTrigger.get() : nullptr;
    if (!trigger) {
        engine::Log::Error("{0}: no hit-reaction trigger", gameObject()->name());
        return;
    }
    trigger->hitForce = shake;
    trigger->Hit(collider, dir, point);
}

void EnemyAcceptAttack::RotateIk(engine::Transform* ttf, engine::FullBodyEffector effector, float /*f*/) {
    ShakeLimb(ttf, effector, strength);
}

// Here strength is the parameter, which hides the field of the same name that RotateIk uses.
void EnemyAcceptAttack::MoveIk(engine::Transform* ttf, engine::FullBodyEffector effector, float strength) {
    ShakeLimb(ttf, effector, strength);
}

void EnemyAcceptAttack::ShakeLimb(engine::Transform* ttf, engine::FullBodyEffector effector, float stroke) {
    if (!ttf) return;
    const engine::Vector3 p = ttf->position();
    const engine::Vector3 fwd = ttf->forward();
    engine::Ref<engine::Transform> target(ttf);
    engine::Ref<engine::FullBodySolver> solver(
        _SingleEnemyManager ? _SingleEnemyManager->_FullBodyBipedIK.get() : nullptr);
    // The goal both strokes move; each starts from where ttf is when it begins.
    auto goal = std::make_shared<engine::Vector3>(p);
    auto get = [goal] { return *goal; };
    auto set = [goal, solver, effector](engine::Vector3 v) {
        *goal = v;
        if (solver) solver->SetIkBendByEffector(effector, v);
    };
    // With vibrationVel at 70 this is 0.3, so the way out lasts 0.3 and the way back 0.4. With a
    // stroke of 0.5 the goal moves 0.5 ahead of p, then to about 0.167 behind it.
    const float duration = vibrationDur();
    engine::Tween::To(get, set, p + fwd * stroke, duration)
        ->SetEase(engine::Ease::OutQuint)
        ->SetOwner(this)
        ->OnComplete([this, goal, get, set, target, solver, effector, p, fwd, stroke, duration] {
            // Both tweens share goal through the captured pointer. Setting it here makes the
            // second one start at the transform's present place, while its end is still reckoned
            // from the p of the first.
            if (target) *goal = target->position();
            engine::Tween::To(get, set, p - fwd * (stroke / 3), duration + 0.1f)
                ->SetOwner(this)
                ->OnComplete([solver, effector] {
                    if (solver) solver->ResetIkBendByEffector(effector);
                });
        });
}

void EnemyAcceptAttack::Fields(engine::FieldVisitor& v) {
    AcceptAttack::Fields(v);
    v("strength", strength);
    v("vibrationVel", vibrationVel);
    v("lastReaction", lastReaction);
}
