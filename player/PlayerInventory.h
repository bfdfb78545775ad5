#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/Accessories.h"
#include "data/Armor.h"
#include "data/InventoryItem.h"
#include "data/SpellItem.h"
#include "data/Weapon.h"
#include "engine/task/Task.h"
#include "player/QuickItemSlot.h"

namespace GrimholdTest {
class OdinDataEquipableItem;
}

// Everything the player owns: item stacks, weapons, armour and accessories, what is worn, the quick
// slots and the learnt spells. Stored whole in the save archive.
//
// The slot arrays hold positions in the sorted lists (-1 for an empty slot). Every sort re-finds
// the worn pieces by identity afterwards, so a slot keeps naming the same piece when a pick-up
// moves it in its list.
class PlayerInventory {
public:
    std::vector<InventoryItem> InventoryItems;
    std::vector<Weapon> WeaponInventory;
    std::vector<Armor> ArmorInventory;
    std::vector<Accessories> AccessoriesInventory;
    int NO_EQUIP_INDEX = -1;
    std::array<int, 2> weaponsInRightHandSlots{};
    int currentRightWeaponIndex = 0;
    int currentLeftWeaponIndex = 0;
    std::array<int, 5> armorItems{};
    std::array<int, 4> accessoriesItems{};
    QuickItemSlot _QuickItemSlot;
    int Unlocked = 0;
    std::vector<int> AllSpellList;
    int currSpellItemIdx = 0;

    // New game: empty lists, every slot empty (the placeholders), five quick slots, no spells.
    void FristInit();
    void FirstInitEquip();
    // Applies the skins and weapon models of what is worn (needs the player's model links).
    void InitModelByEquip();

    // Adds a stack (or the piece an equipable item stands for). False, with a log line, for an id
    // the item store does not know.
    bool AddItemToInventory(InventoryItem& item);
    void AddItemToInventory(std::vector<InventoryItem>& items);
    void AddWeaponToInventory(const Weapon& weapon);
    void AddArmorToInventory(const Armor& armor);
    void AddAccessoriesToInventory(const Accessories& accessories);
    // Strict weak order: ascending EquipId, then ascending Level.
    static bool SortEquip(const Weapon& a, const Weapon& b);
    static bool SortEquip(const WornItem& a, const WornItem& b);

    // `w` is a piece of WeaponInventory or the placeholder weapon; hand `idx1` (only 0, the right
    // hand, takes weapons) and slot `idx2` (0 or 1).
    void Equip(const Weapon* w, int idx1, int idx2);
    void Equip(const Armor* a, int idx1);
    void Equip(const Accessories* c, int idx1);
    void UnEquip(const Weapon* w);
    void UnEquip(const Armor* a);
    void UnEquip(const Accessories* c);
    void SetModel(const WornItem& piece, bool isArmor, bool isEquip);

    // The weapon in the right-hand slot in use, the placeholder when that slot is empty.
    const Weapon* rightWeapon() const;
    std::shared_ptr<GrimholdTest::OdinDataEquipableItem> rightWeaponOtherConfig() const;
    const Weapon* unanmedWeapon() const;
    void ChangeRightWeapon();
    bool CurrWeaponIsBow() const;
    std::vector<const Weapon*> GetRightWeapon() const;
    std::vector<const Weapon*> GetWeaponItems() const { return GetRightWeapon(); }
    std::vector<const Armor*> GetArmor() const;
    std::vector<const Accessories*> GetAccessoriesItems() const;
    void InitBagItems() { Unlocked = 10; }
    void UpDateMoney();

    void InitAllSpellList() { AllSpellList.clear(); }
    void InitAllSpellListByLoad() { AllSpellList.clear(); }
    // Learns a spell whose asset exists; an unknown id logs an error and changes nothing.
    engine::Task<> RememberSpell(int id);
    void ForgetSpell(int id);
    void SetNextSpellToCurr();
    // The spell at the current index, null when the index is outside the list or the asset is missing.
    engine::Task<std::shared_ptr<SpellItem>> GetCurrSpell() const;

    // Whether some owned stack or piece carries `guid`.
    bool HasGuid(const std::string& guid) const;
    // Empty when the slots name positions inside their lists; otherwise what is wrong (a damaged
    // or foreign archive).
    std::string CheckConsistency() const;

private:
    // Gives a freshly picked-up item an identity no owned item carries yet.
    template <class T>
    void PickUp(T& item);
    void ReloadRightWeapon() const;
    // Puts `piece` (owned, or the slot's placeholder) in slot `k`, taking off what was there.
    template <class T, size_t N>
    void Wear(std::vector<T>& list, std::array<int, N>& slots, int k, const T* piece, bool placeholder,
              bool isArmor);
};
