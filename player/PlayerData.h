#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "foundation/Singleton.h"
#include "player/PlayerInventory.h"

class PlayerManager;

// Where the rest of the game finds the player's inventory and the player's scene components between
// scenes. The archive layer hands its inventory over here on load and reads it here on save.
class PlayerData : public Singleton<PlayerData> {
public:
    // The weapon models and the model skin of the player, linked by those components when they
    // exist: the first loads the weapon model of one hand (true for the left), the second switches
    // skin parts on or off. Empty while unlinked, and every model step is then skipped.
    std::function<void(bool leftHand)> playerWeaponSlotManager;
    engine::Ref<engine::Animator> _Animator;
    std::function<void(const std::vector<std::string>& parts, bool isEquip)> _ModelSkin;
    std::shared_ptr<PlayerInventory> _PlayerInventory;
    engine::Ref<PlayerManager> _PlayerManager;
    engine::Ref<engine::Transform> _PlayerTransform;

    // New game: a fresh inventory with its first set-up.
    engine::Task<> InitFristTime();
    // Adopts `inventory` (the archive's own object, not a copy); completes on the next frame.
    engine::Task<> LoadArchive(std::shared_ptr<PlayerInventory> inventory);
    void UpdateArchiveByConfig() {}
    // Adds the item and shows "获得<name> * <amount>" as a floating message.
    void AddItemToInventoryWithMsg(InventoryItem item);
    void AddItemToInventoryWithMsg(std::vector<InventoryItem> items);
    // "获得{0} * {1}" with the item's name and amount; empty for an unknown id.
    static std::string GetItemMsg(const InventoryItem& item);

    // Takes the player's animator, transform, weapon models and model skin, then shows what is worn.
    void Link(PlayerManager* manager);

    // Connects the foundation's item shortcut and the data manager's first-time set-up to this
    // singleton, and the player's spell switch, right-hand weapon and link-up to its inventory.
    static void InstallHooks();
};
