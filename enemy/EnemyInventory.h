/*
 * Holds an enemy's items as shared records and links to its manager only when hasInventory is set,
 * so that reference otherwise stays empty.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class InventoryItem;
class SingleEnemyManager;

// The items an enemy may use.
class EnemyInventory : public engine::Behaviour {
public:
    bool hasInventory = false;
    std::vector<std::shared_ptr<InventoryItem>> _InventoryItems;
    engine::Ref<SingleEnemyManager> _singleEnemyManager;

    void Init(SingleEnemyManager* enemyManager);
    void Fields(engine::FieldVisitor& v) override;
};
