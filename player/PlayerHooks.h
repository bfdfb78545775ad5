#pragma once
#include <functional>

// Calls from the player into systems built on top of it (windows, game flow). The systems install
// them at start-up; an empty hook means that system is absent.
struct PlayerHooks {
    // Whether a window other than the touch HUD is open.
    static inline std::function<bool()> HasUIOpenExclude;
    // The game manager's revive of the player.
    static inline std::function<void()> RelivePlayer;
    // The inventory's switch to the next learnt spell.
    static inline std::function<void()> SetNextSpellToCurr;
};
