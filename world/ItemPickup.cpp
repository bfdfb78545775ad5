#include "world/ItemPickup.h"

#include "character/AnimatorHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/PoolManager.h"
#include "player/InteractableUI.h"
#include "player/PlayerData.h"
#include "player/PlayerManager.h"
#include "ui/ItemPopTipUIPanelView.h"

void ItemPickup::Interact(PlayerManager* playerManager) {
    PickUpItem(playerManager);
}

bool ItemPickup::PickUpItem(PlayerManager* playerManager) {
    std::shared_ptr<PlayerInventory> inventory = PlayerData::Instance()._PlayerInventory;
    if (!inventory) {
        // Entering the level without a new game or an archive leaves no inventory: the items stay on
        // the ground rather than vanish.
        engine::Log::Warning("{0}: no inventory to receive the items, the pick-up stays",
                             gameObject()->name());
        return false;
    }
    if (playerManager && playerManager->_AnimatiorHandler)
        playerManager->_AnimatiorHandler->PlayTargetAnimation("Pick Up Item", true);
    std::vector<InventoryItem> items = ItemIDList;
    inventory->AddItemToInventory(items);
    if (playerManager && playerManager->interactableUI) {
        if (engine::GameObject* tip = playerManager->interactableUI->ItemPopTipUI.get()) {
            tip->SetActive(true);
            if (auto* view = tip->GetComponent<ItemPopTipUIPanelView>()) view->SetInfo(ItemIDList);
        }
    }
    // A chest's loot comes from the pool and goes back there; a placed pick-up is destroyed.
    PoolManager* pool = PoolManager::Instance();
    if (!pool || !pool->ReturnToPool(gameObject())) engine::Object::Destroy(gameObject());
    return true;
}

void ItemPickup::SetTreasure(const std::vector<InventoryItem>& items) {
    ItemIDList = items;
}

void ItemPickup::Fields(engine::FieldVisitor& v) {
    Interactable::Fields(v);
    v("ItemIDList", ItemIDList);
}
