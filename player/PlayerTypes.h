#pragma once

// Registers the player's component types by name (and the stand-ins of the character layer that are
// still in use).
void RegisterPlayerTypes();
