#include "player/PlayerData.h"

#include "data/DataItem.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"
#include "foundation/GameUtil.h"
#include "player/PlayerHooks.h"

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

void PlayerData::InstallHooks() {
    GameUtil::itemSink = [](int id, int num, int level) {
        PlayerData::Instance().AddItemToInventoryWithMsg(InventoryItem(id, num, level));
    };
    Managers::DataManager::Instance().firstInitPlayerData = [] {
        return PlayerData::Instance().InitFristTime();
    };
    PlayerHooks::SetNextSpellToCurr = [] {
        if (auto& inventory = PlayerData::Instance()._PlayerInventory) inventory->SetNextSpellToCurr();
    };
}
