#include "data/InventoryItem.h"

#include <fmt/format.h>

#include "data/OwnedItemServices.h"

std::string InventoryItem::ToString() const {
    return fmt::format("{0},{1}", Id, Amout);
}

void InventoryItem::HandlePickUp() {
    _Guid = OwnedItemServices::NewGuid();
    GetDate = OwnedItemServices::Now();
}
