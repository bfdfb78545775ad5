/*
 * Combines item amounts, keeping the left operand's id and level.
 */
#include "data/BagItem.h"

const BagItem BagItem::zero{0, 0, 0};

BagItem BagItem::operator+(const BagItem& other) const {
    BagItem result = *this;
    if (ItemId == other.ItemId) result.Amount += other.Amount;
    return result;
}

BagItem BagItem::operator-(const BagItem& other) const {
    BagItem result = *this;
    // There is no floor at zero: 2 minus 3 leaves -1.
    if (ItemId == other.ItemId) result.Amount -= other.Amount;
    return result;
}
