/*
 * Keeps the entries of a list and at most one selected entry, and hands removed entries' objects
 * to the pool manager. A click marks the entry itself first and then tells the owning list, which
 * unmarks the previous one and notifies its listener.
 */
#include "ui/ListView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/PoolManager.h"

void ListView::ListViewItem::OnPointerClick(engine::PointerEventData&) {
    if (!selected) SetSelected(true);
    if (ListView* list = owner.get(); list && list->SelectedItem() != this) list->SetSelectedItem(this);
}

// Unmarks the old entry but does not mark the new one; OnPointerClick has done that through
// SetSelected, and other callers must do it themselves. Null clears the selection without calling
// onItemSelected.
void ListView::SetSelectedItem(ListViewItem* value) {
    if (ListViewItem* current = selectedItem.get(); current && current != value) {
        current->selected = false;
        current->onSelected(false);
    }
    selectedItem = value;
    if (onItemSelected && value) onItemSelected(value);
}

void ListView::AddItem(ListViewItem* item) {
    if (!item) return;
    item->owner = this;
    items.emplace_back(item);
}

void ListView::ClearItemReturnPool(ListViewItem* item) {
    item->selected = false;
    // The entry drops its selected look before going to the pool, so it does not carry it into its
    // next use.
    item->onSelected(false);
    if (PoolManager* pools = PoolManager::Instance())
        pools->ReturnToPool(item->gameObject());
    else
        engine::Log::Error("ListView: no pool manager to take {0} back", item->gameObject()->name());
}

void ListView::RemoveAll() {
    // Works on a copy, because onSelected runs subclass code that could change items during the
    // loop.
    std::vector<engine::Ref<ListViewItem>> all = items;
    for (auto& item : all)
        if (item) ClearItemReturnPool(item.get());
    selectedItem = nullptr;
    items.clear();
}

void ListView::Remove(ListViewItem* item) {
    auto it = std::find(items.begin(), items.end(), engine::Ref<ListViewItem>(item));
    if (!item || it == items.end()) return;
    ClearItemReturnPool(item);
    items.erase(std::find(items.begin(), items.end(), engine::Ref<ListViewItem>(item)));
}

void ListView::RemoveAt(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    ListViewItem* item = items[static_cast<size_t>(index)].get();
    if (item) ClearItemReturnPool(item);
    items.erase(items.begin() + index);
}
