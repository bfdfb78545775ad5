/*
 * Extends AttackConfig with the limits and follow-ups of an enemy attack; Fields visits the base
 * fields first and then its own, so one asset carries both sets.
 */
#pragma once
#include <array>
#include <memory>
#include <string>

#include "data/AttackConfig.h"
#include "data/EnemyAfterAttackConfig.h"

enum class AttackType : int32_t { Common = 1, SetFX = 2, FlyProp = 4 };
// The argument only selects the overload by enum type. A new enumerator has to be added here too,
// or the list will not contain it.
constexpr std::array<AttackType, 3> EnumValues(AttackType) {
    return {AttackType::Common, AttackType::SetFX, AttackType::FlyProp};
}

// An enemy attack: the windows of angle and distance in which it may be chosen, its cool-down and
// its follow-up.
class EnemyAttackConfig : public AttackConfig {
public:
    bool canCombo = false;
    // Points to the same class, so attacks can chain; null by default.
    std::shared_ptr<EnemyAttackConfig> comboAttack;
    int hitpPlusScore = 3;
    float coolTime = 2;
    // The default window runs from -35 to 35, centred on 0.
    float maximumAttackAngle = 35;
    float minimumAttackAngle = -35;
    float maximumDictanceNeedToAttack = 2;
    float minimumDictanceNeedToAttack = 0;
    AttackType type = AttackType::Common;
    std::string FxPath;
    std::shared_ptr<EnemyAfterAttackConfig> AfterAttackConfig;

    void Fields(engine::FieldVisitor& v) override {
        AttackConfig::Fields(v);
        v("canCombo", canCombo);
        v("comboAttack", comboAttack);
        v("hitpPlusScore", hitpPlusScore);
        v("coolTime", coolTime);
        v("maximumAttackAngle", maximumAttackAngle);
        v("minimumAttackAngle", minimumAttackAngle);
        v("maximumDictanceNeedToAttack", maximumDictanceNeedToAttack);
        v("minimumDictanceNeedToAttack", minimumDictanceNeedToAttack);
        v("type", type);
        v("FxPath", FxPath);
        v("AfterAttackConfig", AfterAttackConfig);
    }
};
