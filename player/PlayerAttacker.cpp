/*
 * Routes the attack button by the definition of the right-hand weapon and turns accepted inputs
 * into animations. currentAttack links the steps: starting an attack stores its config, a combo
 * reads its follow-up there, and a melee hit passes it to the victim's receiver. The interacting
 * flag of the base layer is the common gate against starting a second action, and the combo window
 * is what lets a light attack through it. A bow shot keeps its state across frames, from draw
 * through hold to release. Back-stab and execution share Approach, which first moves the player
 * into place. Init must run before any of this.
 */
#include "player/PlayerAttacker.h"

#include <array>

#include "character/AcceptAttack.h"
#include "character/AnimatorHandler.h"
#include "character/Arrow.h"
#include "character/BuffManager.h"
#include "character/CharacterProperty.h"
#include "character/DefenseColliderHelp.h"
#include "character/ExecuteColliderHelp.h"
#include "data/DataEquip.h"
#include "data/OdinDataCharacter.h"
#include "data/PlayerAttackConfig.h"
#include "data/Weapon.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ik/AimSolver.h"
#include "engine/math/MathFormat.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/Tween.h"
#include "foundation/GameCommon.h"
#include "foundation/PoolManager.h"
#include "player/InputHandler.h"
#include "player/PlayerHooks.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"
#include "player/PlayerWeaponSlotManager.h"

using GrimholdTest::OdinDataEquipableItem;

namespace {
// The combo window is open while this buff is on the player, so the id must stay the same as in
// PlayerAnimatorHandler.
constexpr int ComboBuffId = 6002;

// A null character or one without a config counts as Faction::None, which Hostile rejects, so it
// can be neither stabbed nor damaged.
Faction FactionOf(const CharacterManger* c) {
    return c && c->characterConfig ? c->characterConfig->CharacterFaction : Faction::None;
}
bool Hostile(Faction f) {
    return f == Faction::Enemy || f == Faction::Boss;
}
}  // namespace

// The components are read from the manager once, so its own references must be set before this
// call; one replaced later is not picked up here.
void PlayerAttacker::Init(PlayerManager* manager) {
    playerManager = manager;
    if (manager) {
        animatorHandler = manager->_AnimatiorHandler.get();
        inputHandler = manager->inputHandler.get();
        playerWeaponSlotManager = manager->playerWeaponSlotManager.get();
    }
    SubscribeToRangeDetection();
}

// A hook that is set has the last word, even when it returns null; unWeapon is used only when
// there is no hook. The player passed in does not affect the result.
std::shared_ptr<Weapon> PlayerAttacker::RightWeaponOf(const PlayerManager*) {
    if (PlayerHooks::RightHandWeapon) return PlayerHooks::RightHandWeapon();
    return DataEquip::Instance().unWeapon;
}

// A null weapon gives a null definition, so callers need to test only the definition.
std::shared_ptr<OdinDataEquipableItem> PlayerAttacker::DefinitionOf(const std::shared_ptr<Weapon>& w) {
    return w ? DataEquip::Instance().GetEquipableConfigByID(w->EquipId) : nullptr;
}

// Only the bow path reads the button states, and it needs calls on held frames as well as on the
// release. Melee and spell act on each call, so the caller decides when a press counts. The order
// matters for a definition with several flags: one marked both bow and melee shoots.
void PlayerAttacker::HandRbAction(float delta, const InputBool& rb_Input, const InputBool& rb_InputUp) {
    auto weapon = RightWeapon();
    auto definition = DefinitionOf(weapon);
    if (!definition) return;
    if (definition->isBow)
        DoRbShotArrow(delta, rb_Input, rb_InputUp);
    else if (definition->isMeleeWeapon)
        DoRbMeleeAttack();
    else if (definition->isMagicCaster || definition->isDaoShuCaster)
        DoRbSpellAttack(weapon).Forget();
}

void PlayerAttacker::DoRbMeleeAttack() {
    auto weapon = RightWeapon();
    // Tested before the interacting check because a follow-up starts while the previous swing
    // still holds that flag; the other way round it would be refused. An open window also uses up
    // the press: if the current attack has no follow-up, no opening attack starts instead.
    if (playerManager && playerManager->canDoCombo()) {
        HandleWeaponCombo(weapon);
        return;
    }
    if (playerManager && playerManager->isInteracting_Base()) return;
    auto definition = DefinitionOf(weapon);
    if (!definition) return;
    std::shared_ptr<PlayerAttackConfig> attack;
    // A sprinting player gets the dash attack, others the first entry of the list. An empty list
    // leaves the attack null, which HandleLightAttack logs and refuses.
    if (inputHandler && inputHandler->sprintFlag)
        attack = definition->dashAttack;
    else if (!definition->attackConfigList.empty())
        attack = definition->attackConfigList[0];
    HandleLightAttack(playerManager.get(), weapon, attack);
}

// Follows the chain stored in the configs. If A leads to B and B to C, a press during A starts B,
// and HandleLightAttack makes B the current attack, so the next window offers C. The buff is
// removed only after the follow-up was accepted, which keeps one window from giving two attacks.
void PlayerAttacker::HandleWeaponCombo(const std::shared_ptr<Weapon>& weapon) {
    if (!currentAttack || !currentAttack->canCombo || !currentAttack->comboAttack) return;
    if (HandleLightAttack(playerManager.get(), weapon, currentAttack->comboAttack) && playerManager &&
        playerManager->_BuffManager)
        playerManager->_BuffManager->RemoveBuff(ComboBuffId);
}

bool PlayerAttacker::HandleLightAttack(PlayerManager* manager, const std::shared_ptr<Weapon>& weapon,
                                       const std::shared_ptr<PlayerAttackConfig>& attack) {
    if (!manager) return false;
    // Repeats the gate of DoRbMeleeAttack but lets the combo window through, since follow-ups
    // arrive here too while the base layer is interacting.
    if (manager->isInteracting_Base() && !manager->canDoCombo()) return false;
    if (!attack) {
        engine::Log::Error("没有当前玩家攻击配置");
        return false;
    }
    // An attack without an animation name is accepted but has no effect: stamina, currentAttack
    // and listeners are left alone. HandleWeaponCombo still closes the window on this result.
    if (attack->AttackAnimtionName.empty()) return true;
    if (animatorHandler) animatorHandler->PlayTargetAnimation(attack->AttackAnimtionName, true);
    if (manager->playerProperty)
        manager->playerProperty->RecoverCurrentStamina(static_cast<float>(attack->costStamina));
    // Stored before the event goes out, so a listener that looks at currentAttack already finds
    // the new attack.
    currentAttack = attack;
    OnAttack.Raise(manager, attack.get(), weapon.get());
    return true;
}

// Only begins the cast, through the hook; SuccessfullyCastSpell confirms it later through a second
// one.
engine::Task<> PlayerAttacker::DoRbSpellAttack(std::shared_ptr<Weapon> weapon) {
    if (!playerManager || playerManager->isInteracting_Base()) co_return;
    auto definition = DefinitionOf(weapon);
    // A DaoShu caster casts nothing.
    if (!definition || !definition->isMagicCaster) co_return;
    if (PlayerHooks::AttemptCastCurrentSpell)
        PlayerHooks::AttemptCastCurrentSpell(playerManager.get()).Forget();
}

// The hook's task runs detached, so the end of this task does not mean that the spell has
// finished.
engine::Task<> PlayerAttacker::SuccessfullyCastSpell() {
    if (playerManager && PlayerHooks::SuccessfullyCastCurrentSpell)
        PlayerHooks::SuccessfullyCastCurrentSpell(playerManager.get()).Forget();
    co_return;
}

// The heavy attack is the third entry of the list, so a weapon with two configs has none and the
// call does nothing. It becomes the current attack, and later hits and combos work from it.
void PlayerAttacker::HandleHeavyAttack(const std::shared_ptr<Weapon>& weapon) {
    if (!playerManager || playerManager->isInteracting_Base()) return;
    auto definition = DefinitionOf(weapon);
    if (!definition || definition->attackConfigList.size() < 3) return;
    auto attack = definition->attackConfigList[2];
    if (!attack || attack->AttackAnimtionName.empty()) return;
    if (animatorHandler) animatorHandler->PlayTargetAnimation(attack->AttackAnimtionName, true);
    currentAttack = attack;
}

// Has an effect only when the aim controller is an AimSolver; with another kind or none the call
// is ignored.
void PlayerAttacker::SetAimWeight(float weight) {
    if (!playerManager) return;
    if (auto* aim = dynamic_cast<engine::AimSolver*>(playerManager->_AimController.get()))
        aim->IKPositionWeight = weight;
}

// Runs once per frame and carries the draw over from call to call. With frames of 0.125 seconds
// the timer reads 0.125, 0.25 and 0.375, so the third held frame passes 0.3 and starts the draw.
// Whether a release shoots depends on HoldArrowFlag, not on the timer.
void PlayerAttacker::DoRbShotArrow(float delta, const InputBool& rb_Input, const InputBool& rb_InputUp) {
    // While drawing is barred, holding the button does nothing. The release lifts the bar and is
    // spent on that, so a button still held from before cannot begin a new draw.
    if (!CanDrawArrow) {
        CanDrawArrow = rb_InputUp.current;
        return;
    }
    if (playerManager && playerManager->isInteracting_Base()) return;
    if (rb_Input.current) {
        AimInputHoldTimer += delta;
        if (HoldArrowFlag) {
            SetAimWeight(1);
        } else if (AimInputHoldTimer > 0.3f && !HasDrawArrow) {
            HandleDrawArrow(RightWeapon());
            SetAimWeight(1);
            // Keeps the following held frames from restarting the draw animation before
            // HoldArrowFlag is set.
            HasDrawArrow = true;
        }
    } else if (rb_InputUp.current) {
        // Letting go before the arrow is held cancels the draw: the pose is dropped and the arrow
        // goes back to the pool.
        if (!HoldArrowFlag) {
            if (animatorHandler) animatorHandler->BackToLocomotion();
            ResetAimStateAndClearArrow(true);
        } else {
            auto* hand = playerWeaponSlotManager ? playerWeaponSlotManager->RightHand_Override() : nullptr;
            engine::Log::Message("curPreShotArrow:{0}",
                                 curPreShotArrow ? engine::ToString(curPreShotArrow->transform()->position())
                                                 : std::string("null"));
            engine::Log::Message("hand:{0}", hand ? engine::ToString(hand->position()) : std::string("null"));
            HandleShotArrow(static_cast<float>(curShotArrowPower)).Forget();
        }
    }
}

// The first config of a bow is its draw. It plays on the upper-body layer, which leaves the base
// layer to locomotion.
void PlayerAttacker::HandleDrawArrow(const std::shared_ptr<Weapon>& weapon) {
    auto definition = DefinitionOf(weapon);
    if (!definition || definition->attackConfigList.empty()) return;
    auto attack = definition->attackConfigList[0];
    if (!attack || attack->AttackAnimtionName.empty()) return;
    if (animatorHandler)
        animatorHandler->PlayTargetAnimation(attack->AttackAnimtionName, GameCommon::UpBodyAniLayer, true);
    currentAttack = attack;
}

engine::Task<> PlayerAttacker::HandleShotArrow(float power) {
    if (animatorHandler) animatorHandler->SetTrigger("ShotArrow");
    co_await engine::EndOfFrame();
    // Checked after the wait, because the arrow may have been cleared in the meantime. The
    // reference is dropped once the arrow is shot; otherwise a later ResetAimStateAndClearArrow
    // could pull it out of its flight into the pool.
    if (curPreShotArrow) curPreShotArrow->Shot(playerManager.get(), power);
    curPreShotArrow = nullptr;
}

// Leaves CanDrawArrow as it is, so a bar on drawing outlasts the reset. The arrow in hand is not
// touched either; ResetAimStateAndClearArrow deals with that.
void PlayerAttacker::ResetAimState() {
    AimInputHoldTimer = 0;
    SetAimWeight(0);
    HoldArrowFlag = false;
    HasDrawArrow = false;
    curShotArrowPower = defalutShotArrowPower;
}

void PlayerAttacker::ResetAimStateAndClearArrow(bool isReturnPool) {
    ResetAimState();
    if (curPreShotArrow) {
        // With false only the reference is dropped and the arrow object lives on. With true an
        // arrow that the pool does not take back is destroyed, so it cannot stay behind in the
        // scene.
        if (isReturnPool) {
            PoolManager* pool = PoolManager::Instance();
            if (!pool || !pool->ReturnToPool(curPreShotArrow->gameObject()))
                engine::Object::Destroy(curPreShotArrow->gameObject());
        }
        curPreShotArrow = nullptr;
    }
    if (animatorHandler) animatorHandler->BackToEmptyByLayer(GameCommon::UpBodyAniLayer);
}

// Casts a ray of 0.5 units on the back-stab layer and takes the first acceptable hit in array
// order. The flag is only ever set to true, so the caller must clear it beforehand.
bool PlayerAttacker::AttemptBackStab(bool& flag) {
    if (!playerManager || playerManager->isInteracting_Base()) return false;
    engine::Transform* origin = playerManager->executeRayCastStartTransform.get();
    if (!origin) origin = transform();
    std::array<engine::RaycastHit, 20> hits;
    int count = engine::Physics::RaycastNonAlloc(origin->position(), transform()->forward(), hits, 0.5f,
                                                 GameCommon::BackStabLayer);
    for (int i = 0; i < count; ++i) {
        if (!hits[i].collider) continue;
        auto* victim = hits[i].collider->gameObject()->GetComponentInParent<CharacterManger>();
        // Only a living hostile character can be stabbed in the back.
        if (!victim || victim == playerManager.get() || !Hostile(FactionOf(victim)) || victim->IsDie())
            continue;
        currBeExecuteEnemy = victim;
        SetBeExecuteEvent(victim, GameCommon::BeBackExecutionAniName);
        // Both are blocked before the approach begins, so that neither starts another action while
        // the player is being moved. Approach lifts the block again if it fails.
        if (animatorHandler) animatorHandler->set_isInteracting_Base(true);
        if (victim->_AnimatiorHandler) victim->_AnimatiorHandler->set_isInteracting_Base(true);
        engine::Transform* point = victim->backStabCollider && victim->backStabCollider->ExecutePoint
                                       ? victim->backStabCollider->ExecutePoint.get()
                                       : victim->transform();
        Approach(victim, point, GameCommon::BackExecutionAniName).Forget();
        flag = true;
        return true;
    }
    return false;
}

bool PlayerAttacker::AttemptExecute(bool& executeFlag) {
    if (!playerManager || playerManager->isInteracting_Base()) return false;
    engine::Transform* origin = playerManager->executeRayCastStartTransform.get();
    if (!origin) origin = transform();
    std::array<engine::RaycastHit, 20> hits;
    int count = engine::Physics::RaycastNonAlloc(origin->position(), transform()->forward(), hits, 0.5f,
                                                 GameCommon::ExecuteLayer);
    const Faction own = FactionOf(playerManager.get());
    for (int i = 0; i < count; ++i) {
        if (!hits[i].collider) continue;
        auto* volume = hits[i].collider->gameObject()->GetComponent<ExecuteColliderHelp>();
        if (!volume || !volume->user || FactionOf(volume->user.get()) == own) continue;
        CharacterManger* victim = volume->user.get();
        // Narrower than the back-stab: a Boss is not executed. The search ends at the first volume
        // of another faction either way, so a true result means that such a volume was found, not
        // that an execution has begun.
        if (FactionOf(victim) == Faction::Enemy && !victim->IsDie()) {
            currBeExecuteEnemy = victim;
            SetBeExecuteEvent(victim, GameCommon::BeExecutionAniName);
            if (animatorHandler) animatorHandler->set_isInteracting_Base(true);
            if (victim->_AnimatiorHandler) victim->_AnimatiorHandler->set_isInteracting_Base(true);
            engine::Transform* point =
                volume->ExecutePoint ? volume->ExecutePoint.get() : victim->transform();
            Approach(victim, point, GameCommon::ExecuteAniName).Forget();
        }
        executeFlag = true;
        return true;
    }
    return false;
}

// Takes its arguments by value because it runs on after the caller has returned. The target is
// read anew on each pass, so the player follows a victim that moves, and the references are tested
// again after each wait. With frames of 0.25 seconds the eighth pass reaches ApproachTimeout and
// gives up.
engine::Task<> PlayerAttacker::Approach(engine::Ref<CharacterManger> victim,
                                        engine::Ref<engine::Transform> point, std::string aniName) {
    float waited = 0;
    while (victim && point && playerManager && !victim->IsDie()) {
        engine::Vector3 target = point->position();
        if (playerManager->Motor)
            playerManager->Motor->SetPosition(target);
        else
            transform()->set_position(target);
        engine::Vector3 look = victim->transform()->position() - target;
        look.y = 0;
        // A stand point within 0.001 units of the victim, as when the victim's own transform is
        // the fallback, gives no usable direction, so the player keeps the present rotation.
        if (look.sqrMagnitude() > 1e-6f) {
            engine::Quaternion facing = engine::Quaternion::LookRotation(look);
            if (playerManager->Motor)
                playerManager->Motor->SetRotation(facing);
            else
                transform()->set_rotation(facing);
        }
        // Compares the real transform with the target, since a position given to the motor need
        // not show on the transform at once.
        if (engine::Vector3::Distance(transform()->position(), target) <= 0.01f) {
            if (animatorHandler) animatorHandler->PlayTargetAnimation(aniName, true);
            co_return;
        }
        waited += engine::Time::deltaTime();
        if (waited >= ApproachTimeout) break;
        co_await engine::NextFrame();
    }
    // Not reached in time, or the victim is gone or dead: give the attempt up and free both.
    engine::Log::Warning("PlayerAttacker: {0} given up", aniName);
    // Without this both characters would stay blocked by the flags set before the approach.
    if (animatorHandler) animatorHandler->set_isInteracting_Base(false);
    if (victim && victim->_AnimatiorHandler) victim->_AnimatiorHandler->set_isInteracting_Base(false);
    ExecuteEvent = nullptr;
    currBeExecuteEnemy = nullptr;
}

void PlayerAttacker::HandleAttemptDefense(const std::shared_ptr<Weapon>& /*weapon*/, PlayerManager* manager) {
    // The isDefense test keeps a held guard button from restarting the animation on each call.
    if (!manager || manager->isInteracting_Base() || manager->isDefense) return;
    if (animatorHandler) animatorHandler->PlayTargetAnimation(GameCommon::StartDefenseAniName, true);
    manager->isDefense = true;
    if (manager->defenseCollider) manager->defenseCollider->EnableCollider();
}

// Does not look at the interacting flag, so the guard can be lowered during another action.
// Clearing isParrying keeps a parry window from outlasting the guard it belongs to.
void PlayerAttacker::HandleEndDefense() {
    if (!playerManager || !playerManager->isDefense) return;
    playerManager->isDefense = false;
    if (playerManager->defenseCollider) playerManager->defenseCollider->DisEnableCollider();
    playerManager->isParrying = false;
    if (animatorHandler) animatorHandler->BackToLocomotion();
}

// Pressing plays the preparation and releasing plays the parry itself; preParryFlag, kept by the
// caller, remembers the step between them.
void PlayerAttacker::HandleParryInput(float /*delta*/, InputBool& lt_Input, InputBool& ltInputUp,
                                      bool& preParryFlag) {
    if (!playerManager || playerManager->isInteracting_Base() || playerManager->isInteracting_UpBody())
        return;
    if (lt_Input.current && !preParryFlag) {
        if (animatorHandler)
            animatorHandler->PlayTargetAnimation(GameCommon::PrepareFightBackAniName,
                                                 GameCommon::UpBodyAniLayer, false);
        preParryFlag = true;
    } else if (!lt_Input.current && ltInputUp.current && preParryFlag) {
        if (animatorHandler)
            animatorHandler->PlayTargetAnimation(GameCommon::StartFightBackAniName,
                                                 GameCommon::UpBodyAniLayer, true);
        preParryFlag = false;
    }
    // Both inputs are used up here so that code running later does not react to them again. The
    // early return above leaves them set.
    lt_Input.current = false;
    ltInputUp.current = false;
}

void PlayerAttacker::HandleMeleeDamageCollider(CharacterManger* hitCharacter, engine::Collider* other,
                                               const engine::Vector3& hitpos, const engine::Vector3& hitDir) {
    if (!hitCharacter || !playerManager) return;
    const Faction faction = FactionOf(hitCharacter);
    if (faction == FactionOf(playerManager.get())) return;
    // A parrying or defending target takes no damage through this path, yet the hit-stop below
    // still runs.
    if (Hostile(faction) && !hitCharacter->isParrying && !hitCharacter->isDefense) {
        if (auto* receiver = hitCharacter->GetComponent<AcceptAttack>())
            receiver->HandleAcceptAttack.Raise(playerManager->playerProperty.get(),
                                               hitCharacter->GetComponent<CharacterProperty>(),
                                               currentAttack.get(), other, hitpos, hitDir);
    }
    // Hit-stop: the swing freezes for a moment, then eases back.
    if (auto* animator = playerManager->_Animator.get()) {
        animator->set_speed(0);
        // The callbacks test this reference on each call, because the animator may be destroyed
        // within the 0.3 seconds. Speed is set to 0 first, as the tween takes its start value from
        // the getter.
        engine::Ref<engine::Animator> target(animator);
        engine::Tween::To([target] { return target ? target->speed() : 1.0f; },
                          [target](float s) {
                              if (target) target->set_speed(s);
                          },
                          1.0f, 0.3f)
            ->SetOwner(animator);
    }
}

// The references filled by Init are not visited, so they have to come from Init.
void PlayerAttacker::Fields(engine::FieldVisitor& v) {
    Attacker::Fields(v);
    v("currentAttack", currentAttack);
    v("curShotArrowPower", curShotArrowPower);
    v("defalutShotArrowPower", defalutShotArrowPower);
    v("HoldArrowFlag", HoldArrowFlag);
    v("HasDrawArrow", HasDrawArrow);
    v("CanDrawArrow", CanDrawArrow);
    v("AimInputHoldTimer", AimInputHoldTimer);
    v("curPreShotArrow", curPreShotArrow);
    v("ExecuteCheckSize", ExecuteCheckSize);
}
