/*
 * Splits a chest's use into two steps, each guarded by its own flag. OpenChest starts the clip and
 * sets isInteract; GetTreasure loads the template, takes a copy from the pool at treasureTf and
 * fills its ItemPickup with ItemList.
 */
#include "world/Chest.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AssetLoader.h"
#include "foundation/PoolManager.h"
#include "world/ItemPickup.h"

void Chest::Awake() {
    animation = gameObject()->GetComponent<engine::Animation>();
}

void Chest::Interact(PlayerManager* playerManager) {
    OpenChest(playerManager);
}

void Chest::OpenChest(PlayerManager*) {
    // The layer probe ignores tags, so an opened chest can still be used: it gives nothing again.
    if (isInteract) return;
    if (animation) animation->Play(openChestAni);
    isInteract = true;
    gameObject()->set_tag(Untagged);
}

engine::Task<> Chest::GetTreasure() {
    if (treasureGiven_) co_return;
    // Set before the co_await, so a second event that arrives while the template is loading
    // returns at once.
    treasureGiven_ = true;
    std::shared_ptr<engine::GameObjectTemplate> item =
        co_await AssetLoader::LoadAssetAsync<engine::GameObjectTemplate>(kItemTemplate);
    engine::Transform* at = treasureTf.get();
    PoolManager* pool = PoolManager::Instance();
    engine::GameObject* root = item ? item->Root() : nullptr;
    if (!root || !at || !pool) {
        engine::Log::Error("{0}: the chest's loot cannot be placed", gameObject()->name());
        // Nothing has been placed yet, so clearing the flag lets a later call try again.
        treasureGiven_ = false;
        co_return;
    }
    engine::GameObject* copy = pool->GetFromPool(root, at->position(), at->rotation());
    ItemPickup* pickup = copy ? copy->GetComponent<ItemPickup>() : nullptr;
    if (!pickup) {
        engine::Log::Error("{0}: the chest's loot template has no ItemPickup", gameObject()->name());
        co_return;
    }
    pickup->SetTreasure(ItemList);
}

void Chest::Fields(engine::FieldVisitor& v) {
    Interactable::Fields(v);
    v("ItemList", ItemList);
    v("openChestAni", openChestAni);
    v("treasureTf", treasureTf);
    v("isInteract", isInteract);
}
