/*
 * Resolves item use by going through the enemy's inventory, the item store and the animator in
 * turn, stopping at the first that fails, and passes healing on to the enemy's statistics.
 */
#include "enemy/GameCommonEnemy.h"

#include "character/AnimatorHandler.h"
#include "data/DataItem.h"
#include "data/InventoryItem.h"
#include "enemy/EnemyInventory.h"
#include "enemy/EnemyProperty.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/Log.h"

void GameCommonEnemy::UseItem(SingleEnemyManager* enemy, int id, int count) {
    EnemyInventory* inventory = enemy ? enemy->_EnemyInventory.get() : nullptr;
    std::shared_ptr<InventoryItem> entry;
    // Takes the first entry with the id and does not add entries up: two entries of 1 each do not
    // cover a count of 2.
    if (inventory)
        for (const auto& item : inventory->_InventoryItems)
            if (item && item->Id == id) {
                entry = item;
                break;
            }
    if (!entry) {
        engine::Log::Error("UseItemFalse");
        return;
    }
    if (entry->Amout < count) return;
    DataItem& store = DataItem::Instance();
    if (!store.isInit()) {
        engine::Log::Error("UseItemFalse");
        return;
    }
    auto definition = store.GetItemByID(id);
    if (!definition) {
        engine::Log::Error("UseItemFalse");
        return;
    }
    // Set before the animation starts, so the current item is already in place while it plays.
    enemy->CurrUsingItem = entry;
    if (!enemy->_AnimatiorHandler) {
        engine::Log::Error("UseItemFalse");
        return;
    }
    enemy->_AnimatiorHandler->PlayTargetAnimation(definition->UseItemAni, false);
}

void GameCommonEnemy::RecoverHp(SingleEnemyManager* enemy, int count) {
    if (!enemy || !enemy->enemyProperty) return;
    enemy->enemyProperty->ChangeCurrentHP(static_cast<float>(count));
}
