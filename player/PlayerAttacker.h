#pragma once
#include <memory>

#include "character/Attacker.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "player/InputContentManager.h"

class AnimatorHandler;
class Arrow;
class InputHandler;
class PlayerAttackConfig;
class PlayerManager;
class PlayerWeaponSlotManager;
namespace GrimholdTest {
class OdinDataEquipableItem;
}

// The player's hit dealer: starts attacks by the right-hand weapon's kind (melee, bow, spell
// caster), chains combos inside the combo window, guards, parries, tries back-stabs and executions,
// and hands weapon hits on hostile characters to their hit receivers with a short hit-stop.
class PlayerAttacker : public Attacker {
public:
    // Seconds a back-stab or execution approach may take before it gives up.
    static constexpr float ApproachTimeout = 2.0f;

    engine::Ref<AnimatorHandler> animatorHandler;
    engine::Ref<::InputHandler> inputHandler;
    engine::Ref<PlayerWeaponSlotManager> playerWeaponSlotManager;
    engine::Ref<PlayerManager> playerManager;
    std::shared_ptr<PlayerAttackConfig> currentAttack;
    int curShotArrowPower = 5;
    int defalutShotArrowPower = 5;
    bool HoldArrowFlag = false;
    bool HasDrawArrow = false;
    bool CanDrawArrow = true;
    float AimInputHoldTimer = 0;
    engine::Ref<Arrow> curPreShotArrow;
    engine::Vector3 ExecuteCheckSize{0.5f, 1.2f, 0.5f};

    void Init(PlayerManager* manager);
    void HandRbAction(float delta, const InputBool& rb_Input, const InputBool& rb_InputUp);
    bool AttemptBackStab(bool& flag);
    bool AttemptExecute(bool& executeFlag);
    void HandleAttemptDefense(const std::shared_ptr<Weapon>& weapon, PlayerManager* manager);
    void HandleEndDefense();
    void HandleParryInput(float delta, InputBool& lt_Input, InputBool& ltInputUp, bool& preParryFlag);
    void HandleHeavyAttack(const std::shared_ptr<Weapon>& weapon);
    void HandleMeleeDamageCollider(CharacterManger* hitCharacter, engine::Collider* other,
                                   const engine::Vector3& hitpos, const engine::Vector3& hitDir) override;
    virtual void ResetAimState();
    void ResetAimStateAndClearArrow(bool isReturnPool);
    void OnUpdate() {}
    // Confirms the current spell's cast; an animation event may call it.
    engine::Task<> SuccessfullyCastSpell();
    void SuccessfullyCastSpellEvent() { SuccessfullyCastSpell().Forget(); }

    // The right-hand weapon and its definition.
    std::shared_ptr<Weapon> RightWeapon() const { return RightWeaponOf(playerManager.get()); }
    static std::shared_ptr<Weapon> RightWeaponOf(const PlayerManager* player);
    static std::shared_ptr<GrimholdTest::OdinDataEquipableItem> DefinitionOf(
        const std::shared_ptr<Weapon>& w);

    void Fields(engine::FieldVisitor& v) override;

private:
    void DoRbMeleeAttack();
    void HandleWeaponCombo(const std::shared_ptr<Weapon>& weapon);
    bool HandleLightAttack(PlayerManager* manager, const std::shared_ptr<Weapon>& weapon,
                           const std::shared_ptr<PlayerAttackConfig>& attack);
    void DoRbShotArrow(float delta, const InputBool& rb_Input, const InputBool& rb_InputUp);
    void HandleDrawArrow(const std::shared_ptr<Weapon>& weapon);
    engine::Task<> DoRbSpellAttack(std::shared_ptr<Weapon> weapon);
    engine::Task<> HandleShotArrow(float power);
    engine::Task<> Approach(engine::Ref<CharacterManger> victim, engine::Ref<engine::Transform> point,
                            std::string aniName);
    void SetAimWeight(float weight);
};
