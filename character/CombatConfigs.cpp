#include <algorithm>
#include <cctype>

#include "character/AcceptAttackConfig.h"
#include "character/AttackConfig.h"
#include "character/CharacterProperty.h"
#include "character/DamageCalculationManager.h"
#include "engine/core/Random.h"

void AttackConfig::Fields(engine::FieldVisitor& v) {
    engine::DataAsset::Fields(v);
    v("id", id);
    v("AttackAnimtionName", AttackAnimtionName);
    v("DamageRobust", DamageRobust);
    v("CanBeDefense", CanBeDefense);
    v("CanBeParry", CanBeParry);
    v("CanKnockFly", CanKnockFly);
    v("HitAnimatorSpeedRegenTime", HitAnimatorSpeedRegenTime);
    v("damageType", damageType);
    v("AttackForce", AttackForce);
    v("AttackForceDir", AttackForceDir);
    v("_AnimationClips", _AnimationClips);
    v("costStamina", costStamina);
    v("lightAttackMultiplier", lightAttackMultiplier);
    v("heavyAttackMultiplier", heavyAttackMultiplier);
}

namespace {
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

std::string AcceptAttackConfig::GetAniName(const AcceptAttackConfig* c, const AttackConfig* attack,
                                           const CalculationDamagerResult& result, Dir_Type dirType) {
    if (!c) return {};
    if (attack && attack->CanKnockFly && !Blank(c->AniName_Fly)) return c->AniName_Fly;
    if (result.IsUnbalance && !Blank(c->AniName_Unbalance)) return c->AniName_Unbalance;
    if (!result.IsPlayerGetDamageAni) return {};
    switch (dirType) {
        case Dir_Type::Left:
            return c->AniName_Left;
        case Dir_Type::Right:
            return c->AniName_Right;
        case Dir_Type::Front:
            return c->AniName_Front;
        case Dir_Type::Back:
            return c->AniName_Back;
        case Dir_Type::Front_L:
            return c->AniName_Front_L;
        case Dir_Type::Front_R:
            return c->AniName_Front_R;
        case Dir_Type::Back_L:
            return c->AniName_Back_L;
        case Dir_Type::Back_R:
            return c->AniName_Back_R;
        default:
            return {};
    }
}

void AcceptAttackConfig::Fields(engine::FieldVisitor& v) {
    engine::DataAsset::Fields(v);
    v("Id", Id);
    v("AniName_Front", AniName_Front);
    v("AniName_Front_L", AniName_Front_L);
    v("AniName_Front_R", AniName_Front_R);
    v("AniName_Back", AniName_Back);
    v("AniName_Back_L", AniName_Back_L);
    v("AniName_Back_R", AniName_Back_R);
    v("AniName_Left", AniName_Left);
    v("AniName_Right", AniName_Right);
    v("AniName_Fly", AniName_Fly);
    v("AniName_Unbalance", AniName_Unbalance);
}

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
        a.JinPropInt = fromProp->JinPropInt;
        a.ShuiPropInt = fromProp->ShuiPropInt;
        a.HuoPropInt = fromProp->HuoPropInt;
        a.TuPropInt = fromProp->TuPropInt;
        a.JinPropIntDef = fromProp->JinPropIntDef;
        a.ShuiPropIntDef = fromProp->ShuiPropIntDef;
        a.HuoPropIntDef = fromProp->HuoPropIntDef;
    }
    DamageCalculationRelated_AcceptAttacker d;
    if (ToProp) {
        d.JinPropInt = ToProp->JinPropInt;
        d.ShuiPropInt = ToProp->ShuiPropInt;
        d.HuoPropInt = ToProp->HuoPropInt;
        d.TuPropInt = ToProp->TuPropInt;
        d.JinPropIntDef = ToProp->JinPropIntDef;
        d.ShuiPropIntDef = ToProp->ShuiPropIntDef;
        d.HuoPropIntDef = ToProp->HuoPropIntDef;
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
    if (chance >= static_cast<float>(r)) flag = true;
}
}  // namespace

void DamageCalculationManager::CalculationDamage(
    const DamageCalculationRelated_Attacker& attacker,
    const DamageCalculationRelated_AcceptAttacker& acceptAttacker, CalculationDamagerResult& damagerResult) {
    Roll(attacker.JinPropInt.current, acceptAttacker.JinPropIntDef.current, JinMin, JinMax,
         damagerResult.isJinSpecical);
    Roll(attacker.ShuiPropInt.current, acceptAttacker.ShuiPropIntDef.current, ShuiMin, ShuiMax,
         damagerResult.isShuiSpecical);
    Roll(attacker.HuoPropInt.current, acceptAttacker.HuoPropIntDef.current, HuoMin, HuoMax,
         damagerResult.isHuoSpecical);
    damagerResult.IsUnbalance = false;
    damagerResult.IsPlayerGetDamageAni = true;
    damagerResult.PhysicalDamage = -10;
    damagerResult.MagicDamage = 0;
    damagerResult.StaminaDamageAttacker =
        attacker._AttackConfig ? static_cast<float>(attacker._AttackConfig->costStamina) : 0.0f;
}
