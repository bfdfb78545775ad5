#pragma once

class PlayerManager;

// The shared helpers that need the player, declared with the player layer because the shared
// constants and helpers of GameCommon sit below it.
struct GameCommonPlayer {
    // Adds `count` to the player's current health within its bounds; nothing without a player.
    static void RecoverHp(PlayerManager* player, int count);
};
