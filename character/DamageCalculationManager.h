/*
 * Declares the damage calculation and the two bundles of values it compares, one for each side of
 * a hit. Callers holding characters use the pointer overload, which fills the bundles; callers
 * with prepared values can pass them directly.
 */
#pragma once
#include "character/PropFloat.h"
#include "data/AttackConfig.h"
#include "data/CalculationDamagerResult.h"
#include "foundation/Singleton.h"

class CharacterProperty;

// Holds a plain pointer to the config, so the config must outlive this struct.
struct DamageCalculationRelated_Attacker {
    const AttackConfig* _AttackConfig = nullptr;
    ::DamageType DamageType;
    PropFloat PhysicalAttack;
    float WeaponPhysicalAttack = 0;
    PropFloat MagicAttack;
    float WeaponMagicAttack = 0;
    PropInt JinPropInt, ShuiPropInt, HuoPropInt, TuPropInt, JinPropIntDef, ShuiPropIntDef, HuoPropIntDef;
};

struct DamageCalculationRelated_AcceptAttacker {
    PropInt JinPropInt, ShuiPropInt, HuoPropInt, TuPropInt, JinPropIntDef, ShuiPropIntDef, HuoPropIntDef;
    PropFloat PhysicalAttackDef;
    float EquipPhysicalAttackDef = 0;
    PropFloat MagicAttackDef;
    float EquipMagicAttackDef = 0;
};

// Turns one hit into its result. Every accepted hit costs the victim 10 health; the element
// statistics only roll the special-effect flags (percent chances within the bounds below).
class DamageCalculationManager : public Singleton<DamageCalculationManager> {
public:
    // Bounds in percent. An attack 20 above the defence is cut to 5 for Jin but to 10 for Huo.
    float JinMax = 5, JinMin = 1, ShuiMax = 5, ShuiMin = 1, HuoMax = 10, HuoMin = 1, TuMin = 1, TuMax = 5;

    void CalculationDamage(const CharacterProperty* fromProp, const CharacterProperty* ToProp,
                           const AttackConfig* attackConfig, CalculationDamagerResult& damagerResult);
    // Writes into damagerResult without resetting it first, so pass a fresh result for each hit.
    void CalculationDamage(const DamageCalculationRelated_Attacker& attacker,
                           const DamageCalculationRelated_AcceptAttacker& acceptAttacker,
                           CalculationDamagerResult& damagerResult);
};
