#pragma once
#include "data/WornItem.h"

// One owned armour piece with its identity, level and worn slot.
class Armor : public WornItem {
public:
    using WornItem::WornItem;
};
