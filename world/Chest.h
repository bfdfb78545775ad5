#pragma once
#include <string>
#include <vector>

#include "data/InventoryItem.h"
#include "engine/animation/Animation.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "player/Interactable.h"

// A treasure chest: the first interaction plays its opening animation, whose event calls GetTreasure
// to place one pick-up with the chest's items at treasureTf.
class Chest : public Interactable {
public:
    static constexpr const char* kItemTemplate = "Assets/AB/CommonPrefabs/Item/Item.prefab";

    engine::Ref<engine::Animation> animation;
    std::vector<InventoryItem> ItemList;
    std::string openChestAni = "OpenChest01";
    engine::Ref<engine::Transform> treasureTf;
    bool isInteract = false;

    void Awake() override;
    void Interact(PlayerManager* playerManager) override;
    void OpenChest(PlayerManager* playerManager);
    // Animation event of the opening; the loot is placed once however often it fires.
    engine::Task<> GetTreasure();

    void Fields(engine::FieldVisitor& v) override;

private:
    bool treasureGiven_ = false;
};
