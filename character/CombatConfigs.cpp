/*
 * Works out the result of one hit. The first overload gathers both characters' statistics into two
 * plain structs and hands them to the second, which rolls the element effects and fills in the
 * damage. The damage is a fixed amount, so the statistics influence only the effect flags.
 */
#include <algorithm>

#include "character/CharacterProperty.h"
#include "character/DamageCalculationManager.h"
#include "engine/core/Random.h"

namespace {
// Both sides of a hit carry the seven element values of their character.
template <class Side>
void CopyElements(Side& side, const CharacterProperty& p) {
    side.JinPropInt = p.JinPropInt;
    side.ShuiPropInt = p.ShuiPropInt;
    side.HuoPropInt = p.HuoPropInt;
    side.TuPropInt = p.TuPropInt;
    side.JinPropIntDef = p.JinPropIntDef;
    side.ShuiPropIntDef = p.ShuiPropIntDef;
    side.HuoPropIntDef = p.HuoPropIntDef;
}
}  // namespace

// Each of the three pointers may be null; the matching values then keep their defaults.
void DamageCalculationManager::CalculationDamage(const CharacterProperty* fromProp,
                                                 const CharacterProperty* ToProp,
                                                 const AttackConfig* attackConfig,
                                                 CalculationDamagerResult& damagerResult) {
    DamageCalculationRelated_Attacker a;
    a._AttackConfig = attackConfig;
    if (attackConfig) a.DamageType = attackConfig->damageType;
    if (fromProp) {
        a.PhysicalAttack = fromProp->PhysicalAttack;
        a.MagicAttack = fromProp->MagicAttack;
        CopyElements(a, *fromProp);
    }
    DamageCalculationRelated_AcceptAttacker d;
    if (ToProp) {
        CopyElements(d, *ToProp);
        d.PhysicalAttackDef = ToProp->PhysicalAttack;
        d.MagicAttackDef = ToProp->MagicAttack;
    }
    CalculationDamage(a, d, damagerResult);
}

namespace {
// A chance of (attack - defence) percent, within [min, max], rolled only when the attack is not
// below the defence.
void Roll(int attack, int defence, float min, float max, bool& flag) {
    if (attack < defence) return;
    float chance = std::clamp(static_cast<float>(attack - defence), min, max);
    int r = engine::Random::Range(1, 101);
    // The flag is only ever raised, so one that is already true on entry stays true after a failed
    // roll.
    if (chance >= static_cast<float>(r)) flag = true;
}
}  // namespace

void DamageCalculationManager::CalculationDamage(
    const DamageCalculationRelated_Attacker& attacker,
    const DamageCalculationRelated_AcceptAttacker& acceptAttacker, CalculationDamagerResult& damagerResult) {
    // Each element's attack value is set against the same element's defence, with its own bounds.
    Roll(attacker.JinPropInt.current, acceptAttacker.JinPropIntDef.current, JinMin, JinMax,
         damagerResult.isJinSpecical);
    Roll(attacker.ShuiPropInt.current, acceptAttacker.ShuiPropIntDef.current, ShuiMin, ShuiMax,
         damagerResult.isShuiSpecical);
    Roll(attacker.HuoPropInt.current, acceptAttacker.HuoPropIntDef.current, HuoMin, HuoMax,
         damagerResult.isHuoSpecical);
    damagerResult.IsUnbalance = false;
    damagerResult.IsPlayerGetDamageAni = true;
    // Negative because it is a change of health, the sign that CharacterProperty::ChangeCurrentHP
    // takes as a loss.
    damagerResult.PhysicalDamage = -10;
    damagerResult.MagicDamage = 0;
    // Without an attack config there is no cost to read, so the attacker loses no stamina.
    damagerResult.StaminaDamageAttacker =
        attacker._AttackConfig ? static_cast<float>(attacker._AttackConfig->costStamina) : 0.0f;
}
