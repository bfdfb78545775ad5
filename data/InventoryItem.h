#pragma once
#include <string>

#include "data/DateTime.h"
#include "data/ExcelItemConfig.h"
#include "data/Obtain.h"
#include "engine/core/FieldVisitor.h"

// A stack of one item in the player's possession.
class InventoryItem : public Obtain {
public:
    int Id = 0;
    int Amout = 0;
    int Level = 0;
    DateTime GetDate;
    std::string _Guid;

    InventoryItem() = default;
    InventoryItem(int id, int amout, int level) : Id(id), Amout(amout), Level(level) {}

    // "<Id>,<Amout>".
    virtual std::string ToString() const;
    void HandlePickUp() override;
    // Stacks take nothing from the item table.
    void RefreshByConfig(const Data::ExcelItemConfig& /*row*/) {}

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id);
        v("Amout", Amout);
        v("Level", Level);
        v("GetDate", GetDate);
        v("_Guid", _Guid);
    }
};
