/*
 * Keeps a row of quick-use records whose length comes from `unlock` and returns a copy of the one
 * at `curIdx`.
 */
#include "player/QuickItemSlot.h"

#include "engine/core/Log.h"

void QuickItemSlot::FirstInit() {
    // Drops earlier records. With `unlock` 5, indexes 1 to 4 can be registered; a negative count
    // gives an empty row.
    quickItems.assign(static_cast<size_t>(unlock < 0 ? 0 : unlock), BagItem::zero);
}

bool QuickItemSlot::RegisterQuickItem(const BagItem& item, int index) {
    // Slot 0, the one GetCurrItem reads, is never registered.
    if (index < 1 || index >= static_cast<int>(quickItems.size())) {
        engine::Log::Warning("QuickItemSlot: quick slot {0} cannot be registered", index);
        return false;
    }
    quickItems[static_cast<size_t>(index)] = item;
    return true;
}

BagItem QuickItemSlot::GetCurrItem() const {
    if (curIdx < 0 || curIdx >= static_cast<int>(quickItems.size())) return BagItem::zero;
    return quickItems[static_cast<size_t>(curIdx)];
}
