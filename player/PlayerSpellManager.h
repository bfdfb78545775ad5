#pragma once
#include "character/SpellManager.h"

// The player's spell holder. The spells the player casts are those of its inventory.
class PlayerSpellManager : public SpellManager {};
