#pragma once
#include <vector>

#include "data/BagItem.h"

// The quick-use item slots, saved inside the inventory.
class QuickItemSlot {
public:
    std::vector<BagItem> quickItems;
    int curIdx = 0;
    int unlock = 5;

    // `unlock` zero records.
    void FirstInit();
    // Stores `item` at `index` (0 to the last slot); false and nothing changes otherwise.
    bool RegisterQuickItem(const BagItem& item, int index);
    void UseCurItem(int /*count*/) {}
    // The record at `curIdx`, the zero record when there is none.
    BagItem GetCurrItem() const;
};
