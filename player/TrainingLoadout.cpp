/*
 * Supplies the player's right-hand weapon from a configured list. Start installs a global hook
 * that answers with the current entry, then launches PutInHand, which fills weapons_ once the
 * configuration is loaded, teaches the spells and loads the weapon slot when the player is ready.
 * Update advances current and reloads the slot, and OnDestroy clears the hook.
 */
#include "player/TrainingLoadout.h"

#include "data/DataEquip.h"
#include "data/DataManager.h"
#include "data/Weapon.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/task/TaskScheduler.h"
#include "player/PlayerData.h"
#include "player/PlayerHooks.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerWeaponSlotManager.h"

std::shared_ptr<Weapon> TrainingLoadout::RightHandWeapon() const {
    // Covers calls made before PutInHand has filled the list, or when no id had a definition; it
    // also keeps the modulo below from dividing by zero.
    if (weapons_.empty()) return DataEquip::Instance().unWeapon;
    return weapons_[static_cast<size_t>(current) % weapons_.size()];
}

void TrainingLoadout::Start() {
    // The hook and the coroutine can outlive this component, so they test a Ref instead of relying
    // on the raw pointer.
    engine::Ref<TrainingLoadout> self(this);
    PlayerHooks::RightHandWeapon = [self] {
        return self ? self->RightHandWeapon() : DataEquip::Instance().unWeapon;
    };
    PutInHand().Forget();
}

engine::Task<> TrainingLoadout::PutInHand() {
    engine::Ref<TrainingLoadout> self(this);
    co_await Managers::DataManager::Instance().InitAsyncConfig();
    if (!self) co_return;
    weapons_.clear();
    for (int id : weaponIds) {
        auto definition = DataEquip::Instance().GetEquipableConfigByID(id);
        if (!definition) {
            engine::Log::Error("TrainingLoadout: no weapon definition {0}", id);
            // A skipped id leaves no gap: with three ids and the second unknown, index 1 is the
            // third id's weapon.
            continue;
        }
        // Copies the definition, so the loadout's weapon is an object separate from the
        // configuration entry.
        weapons_.push_back(std::make_shared<Weapon>(*definition));
    }
    if (!spellIds.empty()) {
        auto& inventory = PlayerData::Instance()._PlayerInventory;
        if (!inventory) {
            inventory = std::make_shared<PlayerInventory>();
            inventory->FristInit();
        }
        auto learner = inventory;
        // Iterates over a copy of the ids and a local owner of the inventory, because the
        // component may be destroyed during any of these waits.
        for (int id : std::vector<int>(spellIds)) co_await learner->RememberSpell(id);
        if (!self) co_return;
    }
    co_await engine::WaitUntil([] {
        auto* player = engine::FindObjectOfType<PlayerManager>();
        return player && player->isFinishInit;
    });
    if (!self) co_return;
    if (auto* player = engine::FindObjectOfType<PlayerManager>())
        if (player->playerWeaponSlotManager)
            co_await player->playerWeaponSlotManager->LoadWeaponOnSlot(false);
}

void TrainingLoadout::Update() {
    if (weapons_.empty() || !engine::Input::GetButtonDown("ChangeRightWeapon")) return;
    // With three weapons, current runs 0, 1, 2 and back to 0.
    current = (current + 1) % static_cast<int>(weapons_.size());
    if (auto* player = engine::FindObjectOfType<PlayerManager>())
        if (player->playerWeaponSlotManager)
            player->playerWeaponSlotManager->LoadWeaponOnSlot(false).Forget();
}

void TrainingLoadout::OnDestroy() {
    PlayerHooks::RightHandWeapon = nullptr;
}

void TrainingLoadout::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("weaponIds", weaponIds);
    v("current", current);
    v("spellIds", spellIds);
}
