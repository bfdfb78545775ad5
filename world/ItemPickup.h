#pragma once
#include <vector>

#include "data/InventoryItem.h"
#include "player/Interactable.h"

// An item (or a heap of items) on the ground: interacting puts every item into the player's inventory.
class ItemPickup : public Interactable {
public:
    std::vector<InventoryItem> ItemIDList;

    void Interact(PlayerManager* playerManager) override;
    // False when there is no inventory to receive the items: the pick-up then stays where it is.
    bool PickUpItem(PlayerManager* playerManager);
    // The pick-up now carries `items` instead of what it held.
    void SetTreasure(const std::vector<InventoryItem>& items);

    void Fields(engine::FieldVisitor& v) override;
};
