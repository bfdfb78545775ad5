#pragma once
#include <climits>
#include <cmath>

#include "character/AttackConfig.h"
#include "character/PropFloat.h"
#include "foundation/Singleton.h"

class CharacterProperty;

struct CalculationDamagerResult {
    float StaminaDamageAttacker = 0;
    bool isJinSpecical = false;
    bool isShuiSpecical = false;
    bool isHuoSpecical = false;
    bool isTuSpecical = false;
    float PhysicalDamage = 0;
    float MagicDamage = 0;
    float StaminaDamageDefense = 0;
    bool IsUnbalance = false;
    bool IsPlayerGetDamageAni = false;

    // Negative for damage; a sum that is not finite gives the smallest int.
    int TotalDamage() const {
        float sum = PhysicalDamage + MagicDamage;
        if (!std::isfinite(sum)) return INT_MIN;
        float f = std::floor(sum);
        if (f <= static_cast<float>(INT_MIN)) return INT_MIN;
        if (f >= static_cast<float>(INT_MAX)) return INT_MAX;
        return static_cast<int>(f);
    }
};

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
    float JinMax = 5, JinMin = 1, ShuiMax = 5, ShuiMin = 1, HuoMax = 10, HuoMin = 1, TuMin = 1, TuMax = 5;

    void CalculationDamage(const CharacterProperty* fromProp, const CharacterProperty* ToProp,
                           const AttackConfig* attackConfig, CalculationDamagerResult& damagerResult);
    void CalculationDamage(const DamageCalculationRelated_Attacker& attacker,
                           const DamageCalculationRelated_AcceptAttacker& acceptAttacker,
                           CalculationDamagerResult& damagerResult);
};
