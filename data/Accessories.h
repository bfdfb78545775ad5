#pragma once
#include "data/ExcelAccessoriesConfig.h"
#include "data/WornItem.h"

// One owned accessory with its identity, level and worn slot.
class Accessories : public WornItem {
public:
    using WornItem::WornItem;
    explicit Accessories(const Data::ExcelAccessoriesConfig& row) : WornItem(row.ID) {}
};
