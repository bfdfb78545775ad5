#pragma once
#include "data/ExcelArmorConfig.h"
#include "data/WornItem.h"

// One owned armour piece with its identity, level and worn slot.
class Armor : public WornItem {
public:
    using WornItem::WornItem;
    explicit Armor(const Data::ExcelArmorConfig& row) : WornItem(row.ID) {}
};
