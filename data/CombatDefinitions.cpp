/*
 * Implements the attack, hit-reaction and after-attack definitions. A hit is turned into an
 * animation name by testing reactions in order of priority. An enemy's next move is drawn by
 * weight: GetRandWeight makes the draw and GetEnemyAfterAttackByWeight maps it to an action, so
 * both must use the same four weights.
 */
#include <algorithm>
#include <cctype>

#include "data/AcceptAttackConfig.h"
#include "data/AttackConfig.h"
#include "data/CalculationDamagerResult.h"
#include "data/EnemyAfterAttackConfig.h"
#include "engine/core/Random.h"

// HandleInterrupt is not visited, so its subscribers have to be attached at run time.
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
// An empty string counts as blank too, since all_of is true for an empty range.
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

std::string AcceptAttackConfig::GetAniName(const AcceptAttackConfig* c, const AttackConfig* attack,
                                           const CalculationDamagerResult& result, Dir_Type dirType) {
    if (!c) return {};
    // A blank name does not end the search: a knock-fly hit without a fly animation can still give
    // the unbalance or directional one.
    if (attack && attack->CanKnockFly && !Blank(c->AniName_Fly)) return c->AniName_Fly;
    if (result.IsUnbalance && !Blank(c->AniName_Unbalance)) return c->AniName_Unbalance;
    // This flag gates only the directional reactions; the two above play without it.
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

// Draws from 1 to the sum of the weights; the + 1 treats the upper bound as excluded. Starting at
// 1 keeps a zero moveBack_Probability from being chosen. When all weights are zero the draw is 1,
// which maps to None.
int EnemyAfterAttackConfig::GetRandWeight() const {
    int total = moveBack_Probability + keepDic_Probability + sideWay_Probability + adjust_Probability;
    return engine::Random::Range(1, std::max(total, 1) + 1);
}

EnemyAfterAttack EnemyAfterAttackConfig::GetEnemyAfterAttackByWeight(int w) const {
    if (w <= moveBack_Probability) return EnemyAfterAttack::MoveBack;
    // Both weights go at once because the test above left w untouched. With weights 30, 20, 40 and
    // 10 for back, keep, sideways and adjust, a draw of 45 becomes -5 and gives KeepDic; 70
    // becomes 20, then -20, and gives SideWay; 95 becomes 45, then 5, and gives Abjust.
    w -= moveBack_Probability + keepDic_Probability;
    if (w <= 0) return EnemyAfterAttack::KeepDic;
    w -= sideWay_Probability;
    if (w <= 0) return EnemyAfterAttack::SideWay;
    // None is reached when the draw exceeds the sum of the weights.
    return w <= adjust_Probability ? EnemyAfterAttack::Abjust : EnemyAfterAttack::None;
}

EnemyAfterAttack EnemyAfterAttackConfig::GetEnemyAfterAttackAction() const {
    return GetEnemyAfterAttackByWeight(GetRandWeight());
}

// In this and the two getters below, x is the start of the range and y its end, and each call
// draws afresh.
float EnemyAfterAttackConfig::GetMoveBackAcLife() const {
    return engine::Random::Range(moveBackAcLife_ValueRange.x, moveBackAcLife_ValueRange.y);
}
float EnemyAfterAttackConfig::GetKeepDicAcLife() const {
    return engine::Random::Range(keepDicAcLife_ValueRange.x, keepDicAcLife_ValueRange.y);
}
float EnemyAfterAttackConfig::GetKeepDic() const {
    return engine::Random::Range(keepDic_ValueRange.x, keepDic_ValueRange.y);
}

void EnemyAfterAttackConfig::Fields(engine::FieldVisitor& v) {
    engine::DataAsset::Fields(v);
    v("Id", Id);
    v("sideWay_Probability", sideWay_Probability);
    v("moveBack_Probability", moveBack_Probability);
    v("moveBackAcLife_ValueRange", moveBackAcLife_ValueRange);
    v("keepDic_Probability", keepDic_Probability);
    v("keepDic_ValueRange", keepDic_ValueRange);
    v("keepDicAcLife_ValueRange", keepDicAcLife_ValueRange);
    v("adjust_Probability", adjust_Probability);
}
