#pragma once

// Which side a character is on; stored in its definition.
enum class Faction : int { None = 0, Player = 1, NPC = 2, Enemy = 3, Boss = 4 };
