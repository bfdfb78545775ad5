#pragma once
#include <cstddef>
#include <functional>

#include "engine/core/FieldVisitor.h"

// A quick-slot entry: item id, amount and level. Equality ignores the level; adding or subtracting
// changes the amount only for the same item.
struct BagItem {
    int ItemId = 0;
    int Amount = 0;
    int Level = 0;

    static const BagItem zero;

    BagItem() = default;
    BagItem(int itemId, int count, int level) : ItemId(itemId), Amount(count), Level(level) {}

    bool operator==(const BagItem& other) const { return ItemId == other.ItemId && Amount == other.Amount; }
    bool operator!=(const BagItem& other) const { return !(*this == other); }
    BagItem operator+(const BagItem& other) const;
    BagItem operator-(const BagItem& other) const;
    size_t Hash() const { return std::hash<int>()(ItemId) ^ (std::hash<int>()(Amount) << 2); }

    void Fields(engine::FieldVisitor& v) {
        v("ItemId", ItemId);
        v("Amount", Amount);
        v("Level", Level);
    }
};

template <>
struct std::hash<BagItem> {
    size_t operator()(const BagItem& b) const { return b.Hash(); }
};
