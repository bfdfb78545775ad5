#include "player/QuickItemSlot.h"

#include "engine/core/Log.h"

void QuickItemSlot::FirstInit() {
    quickItems.assign(static_cast<size_t>(unlock < 0 ? 0 : unlock), BagItem::zero);
}

bool QuickItemSlot::RegisterQuickItem(const BagItem& item, int index) {
    if (index < 0 || index >= static_cast<int>(quickItems.size())) {
        engine::Log::Warning("QuickItemSlot: there is no quick slot {0}", index);
        return false;
    }
    quickItems[static_cast<size_t>(index)] = item;
    return true;
}

BagItem QuickItemSlot::GetCurrItem() const {
    if (curIdx < 0 || curIdx >= static_cast<int>(quickItems.size())) return BagItem::zero;
    return quickItems[static_cast<size_t>(curIdx)];
}
