#include <algorithm>
#include <cctype>

#include "data/AcceptAttackConfig.h"
#include "data/AttackConfig.h"
#include "data/CalculationDamagerResult.h"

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
