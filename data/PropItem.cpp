#include "data/PropItem.h"

#include <algorithm>

#include "data/OwnedItemServices.h"

void PropItem::HandleLevelUp(int /*count: each call adds at most one level*/) {
    if (level >= OwnedItemServices::MaxItemLevel) {
        OwnedItemServices::ShowMessage("item is most Level");
        return;
    }
    level = std::clamp(level + 1, 0, OwnedItemServices::MaxItemLevel);
}
