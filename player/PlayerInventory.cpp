/*
 * Maintains the owned items and which of them are worn. A pick-up enters through
 * `AddItemToInventory`, which gives an equipable item a piece in a sorted list and a stack under
 * the same identity, then raises the bag update. Worn slots store list positions, so every
 * insertion goes through `AddSorted`, which corrects them. Equipping changes the slot and the
 * piece's own mark together, then updates the model through the links in `PlayerData`; without
 * those links the data still changes. An empty slot holds -1 and reads as the equipment store's
 * placeholder, which is recognised by its address and is not in the lists.
 */
#include "player/PlayerInventory.h"

#include <algorithm>
#include <cctype>

#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/OwnedItemServices.h"
#include "engine/core/Log.h"
#include "foundation/AssetLoader.h"
#include "foundation/EventCenter.h"
#include "player/PlayerData.h"

namespace {

// True for an empty string as well. The `unsigned char` parameter matters: `isspace` is undefined
// for negative values, which plain `char` can give for non-ASCII bytes.
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// An empty guid matches nothing, so pieces without an identity are not taken for one another.
template <class T>
int PositionOf(const std::vector<T>& list, const std::string& guid) {
    if (guid.empty()) return -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]._Guid == guid) return static_cast<int>(i);
    return -1;
}

// Rejects the empty-slot value -1 as well as a position past the end; the slot reads below rely on
// it before indexing.
template <class T>
bool InRange(const std::vector<T>& list, int position) {
    return position >= 0 && position < static_cast<int>(list.size());
}

// Appends `piece`, sorts, and re-finds every slot's piece by identity.
template <class T, size_t N>
void AddSorted(std::vector<T>& list, std::array<int, N>& slots, const T& piece) {
    // The identities must be noted before the list changes. Example: EquipIds 3 and 7 with slot 0
    // at position 1; adding 5 sorts the list to 3, 5, 7, and slot 0 becomes 2, still naming the 7.
    std::array<std::string, N> worn;
    for (size_t i = 0; i < N; ++i)
        if (InRange(list, slots[i])) worn[i] = list[static_cast<size_t>(slots[i])]._Guid;
    list.push_back(piece);
    // The stable sort places a new piece behind those with the same EquipId and Level, so equal
    // pieces stay in pick-up order.
    std::stable_sort(list.begin(), list.end(),
                     [](const T& a, const T& b) { return PlayerInventory::SortEquip(a, b); });
    for (size_t i = 0; i < N; ++i)
        if (!worn[i].empty()) slots[i] = PositionOf(list, worn[i]);
}

// The armour slot of a definition's Slot (Helmet .. Shoe), -1 for any other.
int ArmorSlot(const GrimholdTest::OdinDataEquipableItem& def) {
    int k = static_cast<int>(def.Slot) - static_cast<int>(EquipSlot::Helmet);
    return k >= 0 && k < 5 ? k : -1;
}

const Armor* ArmorPlaceholder(int slot) {
    DataEquip& e = DataEquip::Instance();
    // The order must match the numbers `ArmorSlot` returns: helmet 0, armour 1, arm guards 2,
    // pants 3, shoe 4. An entry is null while the store has no such placeholder.
    const std::shared_ptr<Armor>* order[] = {&e.unHelmet, &e.unArmour, &e.unArm_guards, &e.unPants,
                                             &e.unShoe};
    return slot >= 0 && slot < 5 ? order[slot]->get() : nullptr;
}

void RaiseBagUpdate() {
    if (!EventCenter::UpDateBagUI.IsEmpty()) EventCenter::UpDateBagUI();
}

}  // namespace

void PlayerInventory::FristInit() {
    InventoryItems.clear();
    WeaponInventory.clear();
    ArmorInventory.clear();
    AccessoriesInventory.clear();
    Unlocked = 10;
    FirstInitEquip();
    _QuickItemSlot = QuickItemSlot();
    _QuickItemSlot.unlock = 5;
    _QuickItemSlot.FirstInit();
    InitAllSpellList();
}

// The slot arrays begin as zeros, and 0 is a real position: left alone, it would name the first
// piece picked up as worn. The `Equip` calls show the placeholders if the model is linked; the two
// with hand 1 return without effect.
void PlayerInventory::FirstInitEquip() {
    DataEquip& e = DataEquip::Instance();
    Equip(e.unWeapon.get(), 0, 0);
    Equip(e.unWeapon.get(), 0, 1);
    Equip(e.unWeapon.get(), 1, 0);
    Equip(e.unWeapon.get(), 1, 1);
    for (const Armor* a :
         {e.unHelmet.get(), e.unArmour.get(), e.unArm_guards.get(), e.unShoe.get(), e.unPants.get()})
        Equip(a, 0);
    for (int i = 0; i < 4; ++i) Equip(e.unAccessories.get(), i);
    // Without definitions (a store not loaded) the placeholders are absent: the slots are empty all
    // the same.
    weaponsInRightHandSlots.fill(NO_EQUIP_INDEX);
    armorItems.fill(NO_EQUIP_INDEX);
    accessoriesItems.fill(NO_EQUIP_INDEX);
}

void PlayerInventory::InitModelByEquip() {
    PlayerData& data = PlayerData::Instance();
    if (!data._ModelSkin) {
        engine::Log::Error("PlayerData.Instance._ModelSkin还未初始化");
        return;
    }
    if (!data.playerWeaponSlotManager) {
        engine::Log::Error("PlayerData.Instance._WeaponSlotManager还未初始化");
        return;
    }
    data.playerWeaponSlotManager(true);
    data.playerWeaponSlotManager(false);
    // An empty slot gets its placeholder's skin, so the body part is still shown.
    for (int k = 0; k < 5; ++k) {
        const Armor* piece =
            InRange(ArmorInventory, armorItems[k]) ? &ArmorInventory[armorItems[k]] : ArmorPlaceholder(k);
        if (piece) SetModel(*piece, true, true);
    }
    for (int k = 0; k < 4; ++k) {
        const Accessories* piece = InRange(AccessoriesInventory, accessoriesItems[k])
                                       ? &AccessoriesInventory[accessoriesItems[k]]
                                       : DataEquip::Instance().unAccessories.get();
        if (piece) SetModel(*piece, false, true);
    }
}

bool PlayerInventory::HasGuid(const std::string& guid) const {
    return PositionOf(InventoryItems, guid) >= 0 || PositionOf(WeaponInventory, guid) >= 0 ||
           PositionOf(ArmorInventory, guid) >= 0 || PositionOf(AccessoriesInventory, guid) >= 0;
}

template <class T>
void PlayerInventory::PickUp(T& item) {
    // Call this before the item enters a list. A reference to an item already stored would find
    // its own identity on every draw, and the loop would not end.
    item.HandlePickUp();
    // The identity stream may repeat one an archive already holds (a run with the seed of the run
    // that made it): draw again until the identity is new.
    while (HasGuid(item._Guid)) item._Guid = OwnedItemServices::NewGuid();
}

// Writes into `s`: an equipable item takes over its new piece's guid, and an item with a blank
// guid receives one, so the caller sees the identity that was stored.
bool PlayerInventory::AddItemToInventory(InventoryItem& s) {
    auto def = DataItem::Instance().GetItemByID(s.Id);
    if (!def) {
        engine::Log::Error("PlayerInventory: no item definition for the id {0}; the item is not added", s.Id);
        return false;
    }
    if (def->ItemType == ItemType::EQUIPABLE) {
        DataEquip& e = DataEquip::Instance();
        auto eq = e.GetEquipableConfigByID(s.Id);
        if (!eq) eq = e.GetArmorConfigByID(s.Id);
        if (!eq) eq = e.GetAccessoriesConfigByID(s.Id);
        // The stack takes the identity of the piece it stands for.
        auto take = [&](auto piece, void (PlayerInventory::*add)(const decltype(piece)&)) {
            PickUp(piece);
            (this->*add)(piece);
            s._Guid = piece._Guid;
        };
        // An equipable item with no equipment definition counts as `None`: it gets a stack but no
        // piece.
        switch (eq ? eq->Slot : EquipSlot::None) {
            case EquipSlot::Helmet:
            case EquipSlot::Armour:
            case EquipSlot::Arm_guards:
            case EquipSlot::Pants:
            case EquipSlot::Shoe:
                take(Armor(*eq), &PlayerInventory::AddArmorToInventory);
                break;
            case EquipSlot::Adornment:
                take(Accessories(*eq), &PlayerInventory::AddAccessoriesToInventory);
                break;
            case EquipSlot::Weapon:
                take(Weapon(*eq), &PlayerInventory::AddWeaponToInventory);
                break;
            case EquipSlot::None:
                break;
        }
    }
    // Stacks merge by guid, not by Id. Adding 2 to a stack of 3 with the same guid gives 5 and
    // takes the newer date; otherwise a separate stack is stored.
    auto found = std::find_if(InventoryItems.begin(), InventoryItems.end(),
                              [&](const InventoryItem& stack) { return stack._Guid == s._Guid; });
    if (found != InventoryItems.end()) {
        found->Amout += s.Amout;
        found->GetDate = s.GetDate;
    } else {
        if (Blank(s._Guid)) PickUp(s);
        InventoryItems.push_back(s);
    }
    // Raised after all lists are final, so that listeners read the finished state.
    RaiseBagUpdate();
    return true;
}

// The result of each add is dropped: an unknown id is logged and the remaining items are still
// added. Each added item raises its own bag update.
void PlayerInventory::AddItemToInventory(std::vector<InventoryItem>& items) {
    for (InventoryItem& item : items) AddItemToInventory(item);
}

bool PlayerInventory::SortEquip(const Weapon& a, const Weapon& b) {
    return a.EquipId != b.EquipId ? a.EquipId < b.EquipId : a.Level < b.Level;
}

bool PlayerInventory::SortEquip(const WornItem& a, const WornItem& b) {
    return a.EquipId != b.EquipId ? a.EquipId < b.EquipId : a.Level < b.Level;
}

// Appending and sorting move the weapons in memory, so pointers from `rightWeapon` or
// `GetRightWeapon` must not be kept across this call.
void PlayerInventory::AddWeaponToInventory(const Weapon& weapon) {
    AddSorted(WeaponInventory, weaponsInRightHandSlots, weapon);
}

void PlayerInventory::AddArmorToInventory(const Armor& armor) {
    AddSorted(ArmorInventory, armorItems, armor);
}

void PlayerInventory::AddAccessoriesToInventory(const Accessories& accessories) {
    AddSorted(AccessoriesInventory, accessoriesItems, accessories);
}

void PlayerInventory::ReloadRightWeapon() const {
    if (PlayerData::Instance().playerWeaponSlotManager) PlayerData::Instance().playerWeaponSlotManager(false);
}

void PlayerInventory::Equip(const Weapon* w, int idx1, int idx2) {
    if (!w) return;
    int p = PositionOf(WeaponInventory, w->_Guid);
    auto def = DataEquip::Instance().GetEquipableConfigByID(w->EquipId);
    if (!def) return;
    if (def->Slot != EquipSlot::Weapon || idx2 < 0 || idx2 > 1) {
        engine::Log::Error("装备错误:{0},{1},{2}", w->EquipId, idx1, idx2);
        return;
    }
    if (idx1 != 0) return;
    if (w == DataEquip::Instance().unWeapon.get()) {
        if (InRange(WeaponInventory, weaponsInRightHandSlots[idx2]))
            WeaponInventory[weaponsInRightHandSlots[idx2]].WhenUnEquip();
        weaponsInRightHandSlots[idx2] = NO_EQUIP_INDEX;
    } else {
        if (p < 0) return;
        // A weapon can fill only one slot. Moving the one at position 2 from slot 0 to slot 1
        // first sets slot 0 to -1, then unmarks whatever slot 1 held, and finally stores 2 there.
        // Choosing the slot it is already in changes nothing.
        if (WeaponInventory[p].IsEquip) {
            if (weaponsInRightHandSlots[idx2] == p) return;
            UnEquip(&WeaponInventory[p]);
        }
        // The weapon this one displaces leaves its slot.
        if (InRange(WeaponInventory, weaponsInRightHandSlots[idx2]))
            WeaponInventory[weaponsInRightHandSlots[idx2]].WhenUnEquip();
        weaponsInRightHandSlots[idx2] = p;
        WeaponInventory[p].WhenEquip(idx1, idx2);
    }
    // Only the slot in use has a visible model. The reload comes after the slot is written,
    // because the loader can ask for the current right-hand weapon.
    if (idx2 == currentRightWeaponIndex) ReloadRightWeapon();
}

void PlayerInventory::UnEquip(const Weapon* w) {
    if (!w || !w->IsEquip) return;
    auto def = DataEquip::Instance().GetEquipableConfigByID(w->EquipId);
    if (!def || def->Slot != EquipSlot::Weapon) return;
    // Copied: `w` may be the list entry that is unmarked below.
    const int hand = w->EquipIndex1, slot = w->EquipIndex2;
    for (int i = 0; i < 2; ++i) {
        int p = weaponsInRightHandSlots[i];
        if (!InRange(WeaponInventory, p)) continue;
        Weapon& held = WeaponInventory[p];
        // The slot is found by the hand and slot recorded on the weapon, not by its guid.
        if (held.EquipIndex1 == hand && held.EquipIndex2 == slot) {
            held.WhenUnEquip();
            weaponsInRightHandSlots[i] = NO_EQUIP_INDEX;
            if (i == currentRightWeaponIndex) ReloadRightWeapon();
            return;
        }
    }
}

template <class T, size_t N>
void PlayerInventory::Wear(std::vector<T>& list, std::array<int, N>& slots, int k, const T* piece,
                           bool placeholder, bool isArmor) {
    int p = PositionOf(list, piece->_Guid);
    // The test for `p >= 0` lets a placeholder through when the slot is already empty: both sides
    // are then -1, and its skin is applied again.
    if (slots[k] == p && p >= 0) return;
    if (!placeholder && p < 0) return;  // not owned
    // Taking a piece off clears a slot but neither moves nor erases list entries, so `p` stays
    // valid.
    if (!placeholder && list[p].IsEquip) UnEquip(&list[p]);
    // The piece this one displaces comes off.
    if (InRange(list, slots[k])) {
        T& old = list[slots[k]];
        old.WhenUnEquip();
        // The old skin goes off before the new one goes on. In the reverse order, a part used by
        // both pieces would end up hidden.
        SetModel(old, isArmor, false);
    }
    if (placeholder) {
        slots[k] = NO_EQUIP_INDEX;
        SetModel(*piece, isArmor, true);
        return;
    }
    slots[k] = p;
    list[p].WhenEquip(k);
    SetModel(list[p], isArmor, true);
}

// The slot comes from the definition, so `idx1` has no effect. Only that slot's own placeholder,
// compared by address, empties it; any other piece must be in the list.
void PlayerInventory::Equip(const Armor* a, int /*idx1*/) {
    if (!a) return;
    auto def = DataEquip::Instance().GetArmorConfigByID(a->EquipId);
    if (!def) return;
    int k = ArmorSlot(*def);
    if (k < 0) return;
    Wear(ArmorInventory, armorItems, k, a, a == ArmorPlaceholder(k), true);
}

void PlayerInventory::UnEquip(const Armor* a) {
    if (!a || !a->IsEquip) return;
    auto def = DataEquip::Instance().GetArmorConfigByID(a->EquipId);
    if (!def) return;
    int k = ArmorSlot(*def);
    if (k < 0 || !InRange(ArmorInventory, armorItems[k])) return;
    Armor& worn = ArmorInventory[armorItems[k]];
    worn.WhenUnEquip();
    armorItems[k] = NO_EQUIP_INDEX;
    SetModel(worn, true, false);
}

void PlayerInventory::Equip(const Accessories* c, int idx1) {
    if (!c || idx1 < 0 || idx1 > 3) return;
    Wear(AccessoriesInventory, accessoriesItems, idx1, c, c == DataEquip::Instance().unAccessories.get(),
         false);
}

void PlayerInventory::UnEquip(const Accessories* c) {
    if (!c) return;
    const int slot = c->EquipIndex1;
    const std::string guid = c->_Guid;
    for (int i = 0; i < 4; ++i) {
        int p = accessoriesItems[i];
        if (!InRange(AccessoriesInventory, p)) continue;
        Accessories& worn = AccessoriesInventory[p];
        if (worn.EquipIndex1 == slot && worn._Guid == guid) {
            worn.WhenUnEquip();
            accessoriesItems[i] = NO_EQUIP_INDEX;
            SetModel(worn, false, false);
            return;
        }
    }
}

// Splits the skin path at colons: "a:b" switches the parts "a" and "b", and a path without a colon
// is one part. Without a linked skin, a definition or a path, nothing happens.
void PlayerInventory::SetModel(const WornItem& piece, bool isArmor, bool isEquip) {
    PlayerData& data = PlayerData::Instance();
    if (!data._ModelSkin) return;
    DataEquip& e = DataEquip::Instance();
    auto def = isArmor ? e.GetArmorConfigByID(piece.EquipId) : e.GetAccessoriesConfigByID(piece.EquipId);
    if (!def || def->SkinPath.empty()) return;
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t colon = def->SkinPath.find(':', start);
        parts.push_back(
            def->SkinPath.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    data._ModelSkin(parts, isEquip);
}

// The pointer leads into the list or to the store's placeholder, and is null if the slot is empty
// and the store has no placeholder.
const Weapon* PlayerInventory::rightWeapon() const {
    int slot = currentRightWeaponIndex == 1 ? 1 : 0;
    int p = weaponsInRightHandSlots[slot];
    return InRange(WeaponInventory, p) ? &WeaponInventory[p] : unanmedWeapon();
}

std::shared_ptr<GrimholdTest::OdinDataEquipableItem> PlayerInventory::rightWeaponOtherConfig() const {
    const Weapon* w = rightWeapon();
    return w ? DataEquip::Instance().GetEquipableConfigByID(w->EquipId) : nullptr;
}

const Weapon* PlayerInventory::unanmedWeapon() const {
    return DataEquip::Instance().unWeapon.get();
}

// Flips between 0 and 1, and reloads only afterwards so that the loader sees the newly chosen
// slot.
void PlayerInventory::ChangeRightWeapon() {
    currentRightWeaponIndex = 1 - currentRightWeaponIndex;
    ReloadRightWeapon();
}

bool PlayerInventory::CurrWeaponIsBow() const {
    auto def = rightWeaponOtherConfig();
    return def && def->isBow;
}

std::vector<const Weapon*> PlayerInventory::GetRightWeapon() const {
    std::vector<const Weapon*> out;
    for (int p : weaponsInRightHandSlots)
        out.push_back(InRange(WeaponInventory, p) ? &WeaponInventory[p] : unanmedWeapon());
    return out;
}

// Five entries in slot order, so the index is the slot number. An entry can be null when the store
// has no placeholder for it.
std::vector<const Armor*> PlayerInventory::GetArmor() const {
    std::vector<const Armor*> out;
    for (int k = 0; k < 5; ++k)
        out.push_back(InRange(ArmorInventory, armorItems[k]) ? &ArmorInventory[armorItems[k]]
                                                             : ArmorPlaceholder(k));
    return out;
}

std::vector<const Accessories*> PlayerInventory::GetAccessoriesItems() const {
    std::vector<const Accessories*> out;
    for (int p : accessoriesItems)
        out.push_back(InRange(AccessoriesInventory, p) ? &AccessoriesInventory[p]
                                                       : DataEquip::Instance().unAccessories.get());
    return out;
}

void PlayerInventory::UpDateMoney() {
    RaiseBagUpdate();
}

// The coroutine uses the list again after the load, so the inventory must outlive the returned
// task.
engine::Task<> PlayerInventory::RememberSpell(int id) {
    if (std::find(AllSpellList.begin(), AllSpellList.end(), id) != AllSpellList.end()) co_return;
    auto spell = co_await AssetLoader::LoadSpellConfigAsset<SpellItem>(id);
    // The list may have learnt the id while the asset loaded.
    if (std::find(AllSpellList.begin(), AllSpellList.end(), id) != AllSpellList.end()) co_return;
    if (spell)
        AllSpellList.push_back(id);
    else
        engine::Log::Error("没有当前id配置：{0}", id);
}

engine::Task<std::shared_ptr<SpellItem>> PlayerInventory::GetCurrSpell() const {
    if (currSpellItemIdx < 0 || currSpellItemIdx >= static_cast<int>(AllSpellList.size())) co_return nullptr;
    co_return co_await AssetLoader::LoadSpellConfigAsset<SpellItem>(AllSpellList[currSpellItemIdx]);
}

// The current index is not adjusted. With the ids 4 and 9 and index 1, forgetting 9 leaves index 1
// in a list of one, and `GetCurrSpell` yields null until `SetNextSpellToCurr` wraps it to 0.
void PlayerInventory::ForgetSpell(int id) {
    auto it = std::find(AllSpellList.begin(), AllSpellList.end(), id);
    if (it != AllSpellList.end()) AllSpellList.erase(it);
}

void PlayerInventory::SetNextSpellToCurr() {
    int n = static_cast<int>(AllSpellList.size());
    // The second modulo handles negative indices, for which `%` gives a negative remainder: with
    // three spells, index -5 gives -4 % 3 = -1, then 2. Index 2 wraps to 0, and an empty list
    // leaves the index as it is.
    if (n > 0) currSpellItemIdx = (((currSpellItemIdx + 1) % n) + n) % n;
}

// Reports the first problem and repairs nothing, for example "armorItems holds the position 4 of a
// list of 3". The weapon index must be 0 or 1 because `ChangeRightWeapon` computes 1 minus it: 3
// would alternate with -2.
std::string PlayerInventory::CheckConsistency() const {
    auto check = [](const auto& slots, size_t size, const char* name) -> std::string {
        for (int p : slots)
            if (p != -1 && (p < 0 || static_cast<size_t>(p) >= size))
                return std::string(name) + " holds the position " + std::to_string(p) + " of a list of " +
                       std::to_string(size);
        return "";
    };
    std::string error = check(weaponsInRightHandSlots, WeaponInventory.size(), "weaponsInRightHandSlots");
    if (error.empty()) error = check(armorItems, ArmorInventory.size(), "armorItems");
    if (error.empty()) error = check(accessoriesItems, AccessoriesInventory.size(), "accessoriesItems");
    if (error.empty() && currentRightWeaponIndex != 0 && currentRightWeaponIndex != 1)
        error = "currentRightWeaponIndex is " + std::to_string(currentRightWeaponIndex);
    return error;
}
