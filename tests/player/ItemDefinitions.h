/*
 * Builds a small, fixed set of item definitions for tests and puts it into the two shared stores.
 * Load makes each equipable with Piece, gathers them with one common item in a single config
 * object, and initialises DataEquip and DataItem from it. Unload resets both stores, so a test
 * that calls Load should call Unload when it is done.
 */
#pragma once
#include <memory>
#include <string>

#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/OdinAllConfigOverview.h"

// A small set of item definitions in the stores: the seven placeholders and a few real pieces.
namespace item_defs {

enum : int {
    Potion = 1,
    Sword = 10001,
    Bow = 10002,
    Axe = 10003,
    Shapeless = 10009,  // equipable, but with no slot
    Helm = 20011,
    Boots = 20015,
    Ring = 30001,
    // Load adds no item with this id, so it stands for a failed lookup.
    Unknown = 777,
};

inline std::shared_ptr<GrimholdTest::OdinDataEquipableItem> Piece(int id, EquipSlot slot,
                                                                  const std::string& name,
                                                                  const std::string& skin = "") {
    // Weapons leave skin at its default, so their SkinPath is empty.
    auto e = std::make_shared<GrimholdTest::OdinDataEquipableItem>();
    e->ID = id;
    e->Slot = slot;
    e->ItemName = name;
    e->name = name;
    e->ItemType = ItemType::EQUIPABLE;
    e->SkinPath = skin;
    return e;
}

inline void Load() {
    GrimholdTest::OdinAllConfigOverview o;
    o.path = "Data/OdinAllConfigOverview";
    // Kept in a variable because Piece has no parameter for the bow flag.
    auto bow = Piece(Bow, EquipSlot::Weapon, "Bow");
    bow->isBow = true;
    o.AllWeaponItem = {Piece(10000, EquipSlot::Weapon, "Hands"), Piece(Sword, EquipSlot::Weapon, "Sword"),
                       bow, Piece(Axe, EquipSlot::Weapon, "Axe"), Piece(Shapeless, EquipSlot::None, "Lump")};
    // Gives ids 20001 to 20005 the slots with numeric values 2 to 6, so i = 0 is Bare0 in slot 2.
    // The cast depends on the order of EquipSlot: renumbering that enum would move these pieces.
    // With 10000 and 30000 they make up the seven placeholders.
    for (int i = 0; i < 5; ++i)
        o.AllArmorItem.push_back(
            Piece(20001 + i, EquipSlot(2 + i), "Bare" + std::to_string(i), "bare" + std::to_string(i)));
    o.AllArmorItem.push_back(Piece(Helm, EquipSlot::Helmet, "Helm", "helm:visor"));
    o.AllArmorItem.push_back(Piece(Boots, EquipSlot::Shoe, "Boots", "boots"));
    o.AllAccessoriesItem = {Piece(30000, EquipSlot::Adornment, "NoRing"),
                            Piece(Ring, EquipSlot::Adornment, "Ring", "ring")};
    auto potion = std::make_shared<GrimholdTest::OdinDataItem>();
    potion->ID = Potion;
    potion->ItemName = "Potion";
    o.allCommonItem = {potion};
    DataEquip::Instance().Init(o);
    DataItem::Instance().Init(o);
}

inline void Unload() {
    DataEquip::Instance().Reset();
    DataItem::Instance().Reset();
}

}  // namespace item_defs
