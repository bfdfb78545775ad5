/*
 * Draws the inventory by index: item i is shown by cell i, which sits under slot i. A show first
 * makes sure there is a cell template, loading it if needed, then subscribes to bag updates, fills
 * the cells and pushes an escape entry. Hiding takes back the subscription and the entry, and a
 * show counter stops a late load from setting them up again.
 */
#include "ui/UIBag.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/AssetLoader.h"
#include "foundation/EventCenter.h"
#include "player/PlayerData.h"
#include "ui/UIItemMenu.h"
#include "ui/UIManager.h"

void UIBag::Awake() {
    // Slots already set are kept. Collecting again later would also pick up the images of cells
    // placed inside the slots.
    if (!slots.empty()) return;
    for (auto& page : pages) {
        engine::RectTransform* rt = page.get();
        if (!rt) continue;
        for (engine::Image* image : rt->gameObject()->GetComponentsInChildren<engine::Image>(true))
            slots.emplace_back(image);
    }
}

void UIBag::OnShow(const std::vector<std::any>& showParms) {
    UIWindow::OnShow(showParms);
    // For example, show 1 starts a load and a hide raises shows_ to 2; when the load resumes, 1 no
    // longer equals 2 and it stops.
    Showing(++shows_).Forget();
}

engine::Task<> UIBag::Showing(int show) {
    engine::Ref<UIBag> self(this);
    if (!bagItem) {
        auto cell = co_await AssetLoader::LoadAssetAsync<engine::GameObjectTemplate>(kCellPath);
        // The window may be gone after the wait, so self is tested before any member is touched.
        if (!self) co_return;
        if (cell && !bagItem) {
            loadedCell_ = cell;
            bagItem = cell->Root();
        }
    }
    // Hidden (or shown again) while the cell template was loading: that show is over.
    if (!isOpen || show != shows_) co_return;
    // Removing first keeps a repeated show from subscribing twice.
    EventCenter::UpDateBagUI.Remove(this, &UIBag::ForUpdateData);
    EventCenter::UpDateBagUI.Add(this, &UIBag::ForUpdateData);
    UpDateBags().Forget();
    EventCenter::Event_KeyCodeEsc.Push([] { UIManager::Instance().Close(typeid(UIBag)); }, this);
    escapePushed_ = true;
}

void UIBag::OnHide() {
    ++shows_;
    EventCenter::UpDateBagUI.Remove(this, &UIBag::ForUpdateData);
    // Pop names no owner, so without a push of its own this window would take another's entry.
    if (escapePushed_) EventCenter::Event_KeyCodeEsc.Pop();
    escapePushed_ = false;
    UIManager::Instance().Close(typeid(UIItemMenu));
}

void UIBag::ForUpdateData() {
    UpDateBags().Forget();
}

engine::Task<> UIBag::UpDateBags() {
    engine::Log::Message("调用了更新背包");
    std::shared_ptr<PlayerInventory> inventory = PlayerData::Instance()._PlayerInventory;
    if (!inventory) {
        engine::Log::Error("UIBag: the player has no inventory to show");
        co_return;
    }
    const std::vector<InventoryItem>& items = inventory->InventoryItems;
    const size_t shown = std::min(items.size(), slots.size());
    if (items.size() > slots.size())
        engine::Log::Warning("UIBag: {0} items, {1} slots; the last {2} are not shown", items.size(),
                             slots.size(), items.size() - slots.size());
    for (size_t i = 0; i < shown; ++i) {
        // With 5 cells and 7 items, cells 0 to 4 are refilled and 5 and 6 are created.
        if (i < ItemList.size()) {
            if (UICommonItem* cell = ItemList[i].get()) cell->SetInfo(items[i], true);
            continue;
        }
        engine::Image* slot = slots[i].get();
        if (!bagItem || !slot) {
            engine::Log::Error("UIBag: no cell template or slot image for item {0}", i);
            // Stops instead of skipping: cells are appended, so a gap would shift ItemList against
            // slots.
            co_return;
        }
        engine::GameObject* copy = engine::World::Get().Instantiate(bagItem.get(), slot->transform());
        copy->SetActive(true);
        UICommonItem* cell = copy->GetComponent<UICommonItem>();
        if (!cell) {
            engine::Log::Error("UIBag: the cell template {0} has no item cell", bagItem->name());
            engine::Object::Destroy(copy);
            co_return;
        }
        cell->SetInfo(items[i], true);
        ItemList.emplace_back(cell);
    }
    // Cells past the items keep their look but no longer stand for an owned item.
    for (size_t i = shown; i < ItemList.size(); ++i)
        if (UICommonItem* cell = ItemList[i].get()) cell->canClick = false;
}

void UIBag::Fields(engine::FieldVisitor& v) {
    UIWindow::Fields(v);
    v("money", money);
    v("pages", pages);
    v("bagItem", bagItem);
    v("_GridLayoutGroup", _GridLayoutGroup);
    v("ItemList", ItemList);
    v("slots", slots);
}
