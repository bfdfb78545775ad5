/*
 * Keeps the current inventory and the links to the player's scene objects, and routes calls from
 * other systems to them. `InstallHooks` is the entry point: its lambdas hold no inventory but look
 * it up at each call, so a new game or a loaded archive can replace it without installing them
 * again. Pick-ups go through the inventory first and show a message only on success. `Link`
 * connects a player's components and then has the inventory dress the model.
 */
#include "player/PlayerData.h"

#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"
#include "foundation/GameUtil.h"
#include "player/PlayerHooks.h"
#include "player/PlayerManager.h"
#include "player/PlayerWeaponSlotManager.h"

// The new inventory is stored before its set-up, because equipping the placeholders can call the
// linked weapon loader, and the `RightHandWeapon` hook reads the inventory from this singleton.
engine::Task<> PlayerData::InitFristTime() {
    _PlayerInventory = std::make_shared<PlayerInventory>();
    _PlayerInventory->FristInit();
    co_return;
}

engine::Task<> PlayerData::LoadArchive(std::shared_ptr<PlayerInventory> inventory) {
    _PlayerInventory = std::move(inventory);
    co_await engine::NextFrame();
}

void PlayerData::AddItemToInventoryWithMsg(InventoryItem item) {
    if (!_PlayerInventory) {
        engine::Log::Error("PlayerData: no inventory yet (no game started); item {0} is not added", item.Id);
        return;
    }
    if (!_PlayerInventory->AddItemToInventory(item)) return;
    GameUtil::AddMsg(GetItemMsg(item));
}

void PlayerData::AddItemToInventoryWithMsg(std::vector<InventoryItem> items) {
    for (InventoryItem& item : items) AddItemToInventoryWithMsg(std::move(item));
}

std::string PlayerData::GetItemMsg(const InventoryItem& item) {
    auto def = DataItem::Instance().GetItemByID(item.Id);
    if (!def) return "";
    return engine::Log::Format("获得{0} * {1}", def->ItemName, item.Amout);
}

void PlayerData::Link(PlayerManager* manager) {
    if (!manager) return;
    _PlayerManager = manager;
    _PlayerTransform = manager->transform();
    _Animator = manager->_Animator.get();
    engine::Ref<PlayerWeaponSlotManager> slots(manager->playerWeaponSlotManager.get());
    engine::Ref<ModelSkin> skin(manager->_ModelSkin.get());
    // Cleared first, so that a player without one of these components does not keep the link of
    // the player before it.
    playerWeaponSlotManager = nullptr;
    _ModelSkin = nullptr;
    if (slots)
        playerWeaponSlotManager = [slots](bool leftHand) {
            // The reference is tested at each call, since the link can outlast the component. The
            // load is started and not awaited.
            if (slots) slots->LoadWeaponOnSlot(leftHand).Forget();
        };
    if (skin)
        _ModelSkin = [skin](const std::vector<std::string>& parts, bool isEquip) {
            if (skin) skin->SetSkin(parts, isEquip);
        };
    // Comes last: `InitModelByEquip` logs an error and applies nothing unless both links are set.
    if (_PlayerInventory) _PlayerInventory->InitModelByEquip();
}

namespace {

// The spell runs on its own; the routine's copy of the pointer keeps it alive until it ends.
engine::Task<> RunSpellStep(std::shared_ptr<SpellItem> spell, PlayerManager* manager, bool attempt) {
    if (attempt)
        co_await spell->AttemptCastSpell(manager);
    else
        co_await spell->SuccessfullyCastSpell(manager);
}

// An attempt casts only a magic spell; the finish is passed to whatever spell is current.
engine::Task<> CastCurrentSpell(PlayerManager* manager, bool attempt) {
    engine::Ref<PlayerManager> caster(manager);
    // This copy of the pointer keeps the inventory alive across the await, even if a new game or a
    // load replaces it meanwhile.
    auto inventory = PlayerData::Instance()._PlayerInventory;
    if (!inventory) co_return;
    std::shared_ptr<SpellItem> spell = co_await inventory->GetCurrSpell();
    if (!spell || !caster || (attempt && !spell->isMagicSpell)) co_return;
    // Not awaited, so the hook's task ends once the spell has started, not when it finishes.
    RunSpellStep(spell, caster.get(), attempt).Forget();
}

}  // namespace

void PlayerData::InstallHooks() {
    GameUtil::itemSink = [](int id, int num, int level) {
        PlayerData::Instance().AddItemToInventoryWithMsg(InventoryItem(id, num, level));
    };
    Managers::DataManager::Instance().firstInitPlayerData = [] {
        return PlayerData::Instance().InitFristTime();
    };
    PlayerHooks::RightHandWeapon = []() -> std::shared_ptr<Weapon> {
        const auto& inventory = PlayerData::Instance()._PlayerInventory;
        const Weapon* w = inventory ? inventory->rightWeapon() : nullptr;
        // The placeholder keeps its identity; an owned weapon goes out as a copy, as pick-ups may
        // move it in its list.
        if (!w || w == DataEquip::Instance().unWeapon.get()) return DataEquip::Instance().unWeapon;
        return std::make_shared<Weapon>(*w);
    };
    PlayerHooks::LinkPlayerData = [](PlayerManager* manager) { PlayerData::Instance().Link(manager); };
    PlayerHooks::SetNextSpellToCurr = [] {
        if (auto& inventory = PlayerData::Instance()._PlayerInventory) inventory->SetNextSpellToCurr();
    };
    PlayerHooks::AttemptCastCurrentSpell = [](PlayerManager* manager) -> engine::Task<> {
        return CastCurrentSpell(manager, true);
    };
    PlayerHooks::SuccessfullyCastCurrentSpell = [](PlayerManager* manager) -> engine::Task<> {
        return CastCurrentSpell(manager, false);
    };
}
