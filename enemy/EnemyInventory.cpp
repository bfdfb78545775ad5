#include "enemy/EnemyInventory.h"

#include "data/InventoryItem.h"
#include "enemy/SingleEnemyManager.h"

void EnemyInventory::Init(SingleEnemyManager* enemyManager) {
    if (hasInventory) _singleEnemyManager = enemyManager;
}

void EnemyInventory::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("hasInventory", hasInventory);
    // The entries are shared with the item in use (CurrUsingItem), so they are read into the
    // existing records rather than replaced.
    std::vector<InventoryItem> items;
    for (const auto& item : _InventoryItems) items.push_back(item ? *item : InventoryItem{});
    v("_InventoryItems", items);
    if (!v.Loading()) return;
    _InventoryItems.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        if (!_InventoryItems[i]) _InventoryItems[i] = std::make_shared<InventoryItem>();
        *_InventoryItems[i] = items[i];
    }
}
