#pragma once

class SingleEnemyManager;

// The shared helpers that need an enemy, declared with the enemy layer because the shared constants
// and helpers of GameCommon sit below it.
struct GameCommonEnemy {
    // The enemy uses `count` of its carried item `id`: the entry becomes its current item and the
    // item's use animation plays. Too few carried does nothing; every other failure logs
    // "UseItemFalse".
    static void UseItem(SingleEnemyManager* enemy, int id, int count);
    // Adds `count` to the enemy's current health within its bounds; nothing without statistics.
    static void RecoverHp(SingleEnemyManager* enemy, int count);
};
