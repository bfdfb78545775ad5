#pragma once
#include "data/ExcelItemConfig.h"
#include "data/IGrowUp.h"

// An item level record (not saved).
class PropItem : public IGrowUp {
public:
    int ItemID = 0;
    int level = 0;

    PropItem() = default;
    PropItem(int itemId, int level) : ItemID(itemId), level(level) {}
    PropItem(const Data::ExcelItemConfig& row, int level) : ItemID(row.ID), level(level) {}

    void HandleLevelUp(int count) override;
};
