/*
 * Stores a character's base figures as plain data and hands them to a field visitor under their
 * own names. Only MaxHealth carries a condition, so readers of the other figures cannot count on a
 * range.
 */
#pragma once
#include <vector>

#include "data/IntPair.h"
#include "engine/core/FieldVisitor.h"

namespace GrimholdTest {

// A character's base statistics, inside its definition.
struct CharacterProp {
    // Fields does not apply this limit, so a figure above 200 passes through unchanged.
    static constexpr float maxValue = 200.0f;

    int InitLevel = 0;
    int MaxHealth = 0;
    int MaxStamina = 0;
    float PhysicalAttack = 0;
    float MagicAttack = 0;
    float Defense = 0;
    float MagicDefense = 0;
    float Critical_hit = 0;
    int HP = 0;
    int strength = 0;
    int agile = 0;
    int intellect = 0;
    int stamina = 0;
    int Jin = 0;
    int Mu = 0;
    int Shui = 0;
    int Huo = 0;
    int Tu = 0;
    // Only Jin, Shui and Huo have a defence figure here; Mu and Tu have none.
    int JinDefense = 0;
    int ShuiDefense = 0;
    int HuoDefense = 0;
    std::vector<IntPair> Reward;

    void Fields(engine::FieldVisitor& v) {
        v("InitLevel", InitLevel);
        // Accepts 0 but not -1; the text says what was expected.
        v(
            "MaxHealth", MaxHealth, [](int h) { return h >= 0; }, "expected a health of 0 or more");
        v("MaxStamina", MaxStamina);
        v("PhysicalAttack", PhysicalAttack);
        v("MagicAttack", MagicAttack);
        v("Defense", Defense);
        v("MagicDefense", MagicDefense);
        v("Critical_hit", Critical_hit);
        v("HP", HP);
        v("strength", strength);
        v("agile", agile);
        v("intellect", intellect);
        v("stamina", stamina);
        v("Jin", Jin);
        v("Mu", Mu);
        v("Shui", Shui);
        v("Huo", Huo);
        v("Tu", Tu);
        v("JinDefense", JinDefense);
        v("ShuiDefense", ShuiDefense);
        v("HuoDefense", HuoDefense);
        v("Reward", Reward);
    }
};

}  // namespace GrimholdTest
