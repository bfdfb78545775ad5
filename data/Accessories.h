#pragma once
#include "data/WornItem.h"

// One owned accessory with its identity, level and worn slot.
class Accessories : public WornItem {
public:
    using WornItem::WornItem;
};
