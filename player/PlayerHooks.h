#pragma once
#include <functional>
#include <memory>

class CharacterManger;
class PlayerManager;
class Weapon;

#include "engine/core/ProcessState.h"
#include "engine/task/Task.h"

namespace engine {
class GameObject;
}

// Calls from the player into systems built on top of it (windows, game flow). The systems install
// them at start-up; an empty hook means that system is absent.
struct PlayerHooks {
    // Whether a window other than the touch HUD is open.
    static inline std::function<bool()> HasUIOpenExclude;
    // Shows the AI debug panel, or closes it when it is open.
    static inline std::function<void()> ShowOrCloseAIPanel;
    // The game manager's revive of the player.
    static inline std::function<void()> RelivePlayer;
    // The open touch HUD's interaction label and aim mark; left null while the HUD is not open.
    static inline std::function<void(engine::GameObject*& label, engine::GameObject*& aim)> TouchHudParts;
    // The inventory's switch to the next learnt spell.
    static inline std::function<void()> SetNextSpellToCurr;
    // The inventory's right-hand weapon (its placeholder for an empty slot). Unset: the placeholder
    // weapon of the equipment store.
    static inline std::function<std::shared_ptr<Weapon>()> RightHandWeapon;
    // The player data's link-up with the player's scene objects, then the build of the worn models.
    static inline std::function<void(PlayerManager*)> LinkPlayerData;
    // The inventory's current spell, when there is one and it is a magic spell: its cast attempt (a
    // magic caster's attack) and its successful cast, each started with the player.
    static inline std::function<engine::Task<>(PlayerManager*)> AttemptCastCurrentSpell;
    static inline std::function<engine::Task<>(PlayerManager*)> SuccessfullyCastCurrentSpell;
    // The parried enemy's behaviour reacts to the successful parry.
    static inline std::function<void(CharacterManger*)> EnemyParried;

private:
    // Uninstalled with the rest of the process state (the last world's end).
    static inline const bool reset_ = engine::ProcessState::OnReset("PlayerHooks", [] {
        HasUIOpenExclude = nullptr;
        ShowOrCloseAIPanel = nullptr;
        RelivePlayer = nullptr;
        TouchHudParts = nullptr;
        SetNextSpellToCurr = nullptr;
        RightHandWeapon = nullptr;
        LinkPlayerData = nullptr;
        AttemptCastCurrentSpell = nullptr;
        SuccessfullyCastCurrentSpell = nullptr;
        EnemyParried = nullptr;
    });
};
