/*
 * Two components load their definitions by ID in coroutines and then take hits. The enemy's
 * start-up fills the property component on its object from the character definition, hooks up the
 * combat colliders and finally waits for the hit receiver's own set-up, so the finished flag is
 * raised last. For each accepted hit the receiver computes damage into a result, applies it to
 * that same property component, and uses the result and the hit's direction to pick the animation.
 * After every wait a coroutine checks that its object still exists before it touches a member.
 */
#include "bench/character/TrainingEnemy.h"

#include "character/CharacterProperty.h"
#include "character/DamageCalculationManager.h"
#include "character/DefenseColliderHelp.h"
#include "character/ExecuteColliderHelp.h"
#include "character/GrimTestHitReactionTrigger.h"
#include "character/GrimholdTestCharacterController.h"
#include "data/AcceptAttackConfig.h"
#include "data/AttackConfig.h"
#include "data/DataAllCharacter.h"
#include "data/OdinDataCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/GameCommon.h"

// Does nothing until StartUp has found the property component, so a change made earlier is
// dropped, not stored.
void TrainingEnemy::ChangeCurrentHP(float count) {
    if (property) property->ChangeCurrentHP(count);
}
float TrainingEnemy::GetMaxHp() {
    return property ? property->hp.Max() : 0;
}
// A target without a property component counts as dead, which is also its state before StartUp has
// resolved that component.
bool TrainingEnemy::IsDie() {
    return !property || property->isDie();
}

void TrainingEnemy::Start() {
    StartUp().Forget();
}

engine::Task<> TrainingEnemy::StartUp() {
    // The object can be destroyed while the load is pending. This reference then tests false,
    // whereas a plain `this` would dangle when the coroutine resumes.
    engine::Ref<TrainingEnemy> self(this);
    auto config = co_await GrimholdTest::DataAllCharacter::Instance().GetCharacterConfigByID(characterID);
    if (!self) co_return;
    characterConfig = config;
    property = GetComponent<CharacterProperty>();
    // The rig as an enemy finds it: the solver on the object, the shake and head effector below.
    _FullBodyBipedIK = GetComponent<engine::FullBodySolver>();
    _GrimTestHitReactionTrigger = GetComponentInChildren<GrimTestHitReactionTrigger>();
    _FbbikHeadEffector = GetComponentInChildren<engine::HeadEffector>();
    GetHelp();
    // Without a definition or a property component the statistics stay as they were, but the
    // routine goes on: the colliders are still set up and isFinishInit still becomes true.
    if (config && property) {
        const auto& p = config->Prop;
        property->InitHp(PropFloat(static_cast<float>(p.MaxHealth), 0));
        property->InitStamina(PropFloat(static_cast<float>(p.MaxStamina), 0));
        property->PhysicalAttack = PropFloat(p.PhysicalAttack, 0);
        property->MagicAttack = PropFloat(p.MagicAttack, 0);
        property->JinPropInt = PropInt(p.Jin, 0);
        property->JinPropIntDef = PropInt(p.JinDefense, 0);
        property->MuPropInt = PropInt(p.Mu, 0);
        property->ShuiPropInt = PropInt(p.Shui, 0);
        property->ShuiPropIntDef = PropInt(p.ShuiDefense, 0);
        property->HuoPropInt = PropInt(p.Huo, 0);
        property->HuoPropIntDef = PropInt(p.HuoDefense, 0);
        property->TuPropInt = PropInt(p.Tu, 0);
        property->currLevel = p.InitLevel;
    } else {
        engine::Log::Error("TrainingEnemy {0}: no definition {1} or no statistics", gameObject()->name(),
                           characterID);
    }
    if (executeCollider) executeCollider->Init(this, ExecuteEnemyPos.get());
    if (backStabCollider) backStabCollider->Init(this, BackStabPosEnemyPos.get());
    if (defenseCollider) {
        defenseCollider->Init(this);
        // Guarding from the start needs the collider enabled here, after its Init has tied it to
        // this target.
        if (isDefense) defenseCollider->EnableCollider();
    }
    if (_FbbikHeadEffector) _FbbikHeadEffector->set_enabled(false);
    if (auto* receiver = GetComponent<TrainingAcceptAttack>()) co_await receiver->Init();
    if (!self) co_return;
    // Reached only when the receiver, if there is one, has ended its own Init, so a caller that
    // waits for this flag also waits for the reaction config request.
    isFinishInit = true;
}

void TrainingEnemy::Fields(engine::FieldVisitor& v) {
    CharacterManger::Fields(v);
    v("isFinishInit", isFinishInit);
}

engine::Task<> TrainingAcceptAttack::Init() {
    SubscribeReceiver();
    engine::Ref<TrainingAcceptAttack> self(this);
    auto config =
        co_await GrimholdTest::DataAllCharacter::Instance().GetAcceptAttackConfigByID(acceptAttackConfigId);
    if (!self) co_return;
    _AcceptAttackConfig = config;
}

void TrainingAcceptAttack::Play(const std::string& state) {
    // Stored before the empty check, so an empty lastReaction after a hit means no animation was
    // chosen for it, not that the previous one still stands.
    lastReaction = state;
    if (state.empty()) return;
    engine::Log::Message("播放了受击动画：{0}", state);
    if (auto* animator = GetComponent<engine::Animator>())
        animator->CrossFade(state, 0.1f, GameCommon::BaseAniLayer);
}

engine::Task<> TrainingAcceptAttack::AttempAccpetAttack(CharacterProperty* fromProp,
                                                        CharacterProperty* ToProp, AttackConfig* attackConfig,
                                                        engine::Collider*, engine::Vector3 hitpos,
                                                        engine::Vector3) {
    auto* self = GetComponent<CharacterProperty>();
    // An ignored hit leaves hitCount, health and lastReaction untouched.
    if (!self || self->isInvincibility || self->isDie()) co_return;
    CalculationDamagerResult result;
    DamageCalculationManager::Instance().CalculationDamage(fromProp, ToProp, attackConfig, result);
    ++hitCount;
    // The total is passed on without a change of sign, so it must already carry the sign that
    // ChangeCurrentHP takes for a loss.
    self->ChangeCurrentHP(static_cast<float>(result.TotalDamage()));
    // The killing hit ends here: it plays "Dead" in place of a directional reaction and gives no
    // push. Later hits stop at the isDie test above.
    if (self->isDie()) {
        Play("Dead");
        co_return;
    }
    Dir_Type dir = GameCommon::GetDirTypeByHitPos(transform(), hitpos);
    Play(AcceptAttackConfig::GetAniName(_AcceptAttackConfig.get(), attackConfig, result, dir));
    // The push needs the attack for its force and direction and the attacker for its transform, so
    // a hit lacking either one still does its damage and reaction but moves nothing.
    if (auto* controller = GetComponent<GrimholdTestCharacterController>())
        if (attackConfig && fromProp)
            controller->SetForceMove(attackConfig->AttackForce, fromProp->transform(),
                                     attackConfig->AttackForceDir);
}

void TrainingAcceptAttack::Fields(engine::FieldVisitor& v) {
    AcceptAttack::Fields(v);
    v("acceptAttackConfigId", acceptAttackConfigId);
    v("lastReaction", lastReaction);
    v("hitCount", hitCount);
}
