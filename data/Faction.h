#pragma once
#include <utility>

// Which side a character is on; stored in its definition.
enum class Faction : int { None = 0, Player = 1, NPC = 2, Enemy = 3, Boss = 4 };
// Loading refuses values outside this range.
constexpr std::pair<Faction, Faction> EnumRange(Faction) {
    return {Faction::None, Faction::Boss};
}
