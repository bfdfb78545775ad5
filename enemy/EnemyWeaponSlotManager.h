#pragma once
#include <vector>

#include "character/WeaponHolderSlot.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class GameObject;
}
class SingleEnemyManager;

// Shows the enemy's current right-hand weapon and wires its hit volumes to the enemy's attacker.
class EnemyWeaponSlotManager : public WeaponSlotManager {
public:
    engine::Ref<SingleEnemyManager> _singleEnemyManager;
    std::vector<engine::Ref<engine::GameObject>> leftweaponInventory;
    std::vector<engine::Ref<engine::GameObject>> rightweaponInventory;
    int currentLeftWeaponIdx = 0;
    int currentRightWeaponIdx = 0;

    engine::Task<> Init(SingleEnemyManager* manager);
    void LoadLeftWeapon(CharacterManger*) override {}
    // An index outside the weapons leaves the enemy unarmed, with a warning.
    void LoadRightWeapon(CharacterManger* user) override;

    void Fields(engine::FieldVisitor& v) override;
};
