#pragma once
#include <utility>

namespace GrimholdTest {

// The statistic a modifier entry changes. `JinDfense` keeps its authored spelling.
enum class CharacterPropMod : int {
    Level = 0,
    Jin = 1,
    Mu = 2,
    Shui = 3,
    Huo = 4,
    Tu = 5,
    JinDfense = 6,
    MuDefense = 7,
    ShuiDefense = 8,
    HuoDefense = 9,
    TuDefense = 10,
    CurrentHP = 11,
    CurrentEXHP = 12,
    Critical_hit = 13,
    MagicDefense = 14,
    Defense = 15,
    MagicAttack = 16,
    PhysicalAttack = 17,
};
// Loading refuses values outside this range.
constexpr std::pair<CharacterPropMod, CharacterPropMod> EnumRange(CharacterPropMod) {
    return {CharacterPropMod::Level, CharacterPropMod::PhysicalAttack};
}

}  // namespace GrimholdTest
