#pragma once
#include <functional>

#include "engine/core/ProcessState.h"

// Calls from the player into systems built on top of it (windows, game flow). The systems install
// them at start-up; an empty hook means that system is absent.
struct PlayerHooks {
    // Whether a window other than the touch HUD is open.
    static inline std::function<bool()> HasUIOpenExclude;
    // The game manager's revive of the player.
    static inline std::function<void()> RelivePlayer;
    // The inventory's switch to the next learnt spell.
    static inline std::function<void()> SetNextSpellToCurr;

private:
    // Uninstalled with the rest of the process state (the last world's end).
    static inline const bool reset_ = engine::ProcessState::OnReset("PlayerHooks", [] {
        HasUIOpenExclude = nullptr;
        RelivePlayer = nullptr;
        SetNextSpellToCurr = nullptr;
    });
};
