/*
 * Offers the actions for one owned bag item and passes the chosen one on to the player's
 * inventory. OnShow wires the buttons, and ShowUI then records the item's guid, picks the visible
 * buttons and activates the panel. The equip handlers keep no pointer to the item: at the click
 * they search the inventory list of their own kind for currItemGuid, then hide the menu.
 */
#include "ui/UIItemMenu.h"

#include <algorithm>

#include "data/DataItem.h"
#include "data/OdinDataItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "player/PlayerData.h"

namespace {

// The caller receives shared ownership, so the inventory stays alive for the whole handler, and
// with it the pieces that FindByGuid points into.
std::shared_ptr<PlayerInventory> Inventory() {
    std::shared_ptr<PlayerInventory> inventory = PlayerData::Instance()._PlayerInventory;
    if (!inventory) engine::Log::Error("UIItemMenu: the player has no inventory");
    return inventory;
}

// The first owned piece of `list` that carries `guid`, null (logged) when none does.
template <class T>
const T* FindByGuid(const std::vector<T>& list, const std::string& guid, const char* kind) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& piece) { return piece._Guid == guid; });
    // The pointer refers to an element inside the vector itself, so it holds only until that
    // vector is changed.
    if (it != list.end()) return &*it;
    engine::Log::Error("UIItemMenu: no owned {0} carries {1}; nothing is equipped", kind, guid);
    return nullptr;
}

// Switches the button's whole object, so a button that is off disappears rather than turning grey.
void SetActive(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(on);
}

}  // namespace

void UIItemMenu::Bind(engine::Button* button, std::function<void()> action) {
    // A button left unassigned is skipped, and the remaining ones still get their listeners.
    if (!button) return;
    // One listener per button however often the menu shows, so a click acts once.
    button->onClick.Remove(this);
    button->onClick.Add(this, std::move(action), this);
}

void UIItemMenu::OnShow(const std::vector<std::any>& showParms) {
    UIWindow::OnShow(showParms);
    Bind(Btn_Equip.get(), [this] { OnClickBtn_EquipArmor().Forget(); });
    Bind(Btn_Check.get(), [this] { OnClickBtn_Check(); });
    Bind(Btn_Ride.get(), [this] { OnClickBtn_Ride(); });
    Bind(Btn_Use.get(), [this] { OnClickBtn_Use(); });
    Bind(Btn_EquipWeapon1.get(), [this] { OnClickBtn_EquipWeapon(0, 0).Forget(); });
    Bind(Btn_EquipWeapon2.get(), [this] { OnClickBtn_EquipWeapon(0, 1).Forget(); });
    engine::Ref<engine::Button>* adornments[] = {&Btn_EquipAdornment1, &Btn_EquipAdornment2,
                                                 &Btn_EquipAdornment3, &Btn_EquipAdornment4};
    // The index is captured by value because the listener runs long after the loop has ended;
    // Btn_EquipAdornment3, for example, passes 2.
    for (int i = 0; i < 4; ++i) Bind(adornments[i]->get(), [this, i] { OnClickEquipAdornment(i).Forget(); });
    _myTransform = transform();
}

// The guid is stored before the lookup. When the item or its definition is not found, the menu
// hides and the previous item's buttons cannot be clicked.
void UIItemMenu::ShowUI(const std::string& itemGuid, const engine::Vector3& position) {
    transform()->set_position(position);
    currItemGuid = itemGuid;
    std::shared_ptr<PlayerInventory> inventory = Inventory();
    const InventoryItem* item = inventory ? FindByGuid(inventory->InventoryItems, itemGuid, "item") : nullptr;
    auto definition = item ? DataItem::Instance().GetItemByID(item->Id) : nullptr;
    if (!definition) {
        // A cell that outlived its item: no button may act on it.
        Hide();
        return;
    }
    // An EQUIPABLE item gets check, ride and both weapon buttons, a NORMAL one gets check and use,
    // and an item of another type gets check alone.
    const bool equipable = definition->ItemType == ItemType::EQUIPABLE;
    SetActive(Btn_Check, true);
    SetActive(Btn_Ride, equipable);
    SetActive(Btn_Use, definition->ItemType == ItemType::NORMAL);
    SetActive(Btn_Equip, false);
    SetActive(Btn_EquipWeapon1, equipable);
    SetActive(Btn_EquipWeapon2, equipable);
    for (auto* b : {&Btn_EquipAdornment1, &Btn_EquipAdornment2, &Btn_EquipAdornment3, &Btn_EquipAdornment4})
        SetActive(*b, false);
    // Comes after the buttons are set, so the panel turns active already showing the choice for
    // this item.
    gameObject()->SetActive(true);
}

void UIItemMenu::Hide() {
    gameObject()->SetActive(false);
}

void UIItemMenu::OnClickBtn_Check() {
    Hide();
}
void UIItemMenu::OnClickBtn_Ride() {
    Hide();
}
void UIItemMenu::OnClickBtn_Use() {
    Hide();
}

engine::Task<> UIItemMenu::OnClickBtn_EquipArmor() {
    if (auto inventory = Inventory())
        if (const Armor* armor = FindByGuid(inventory->ArmorInventory, currItemGuid, "armour"))
            inventory->Equip(armor, -1);
    Hide();
    co_return;
}

// The weapon buttons appear for each EQUIPABLE item, whether or not it is a weapon, so the search
// in WeaponInventory can miss. The miss is logged, nothing is equipped and the menu still closes.
engine::Task<> UIItemMenu::OnClickBtn_EquipWeapon(int idx1, int idx2) {
    if (auto inventory = Inventory())
        if (const Weapon* weapon = FindByGuid(inventory->WeaponInventory, currItemGuid, "weapon"))
            inventory->Equip(weapon, idx1, idx2);
    Hide();
    co_return;
}

engine::Task<> UIItemMenu::OnClickEquipAdornment(int idx1) {
    if (auto inventory = Inventory())
        if (const Accessories* piece = FindByGuid(inventory->AccessoriesInventory, currItemGuid, "adornment"))
            inventory->Equip(piece, idx1);
    Hide();
    co_return;
}

void UIItemMenu::Fields(engine::FieldVisitor& v) {
    UIWindow::Fields(v);
    v("Btn_Equip", Btn_Equip);
    v("Btn_Check", Btn_Check);
    v("Btn_Ride", Btn_Ride);
    v("Btn_Use", Btn_Use);
    v("Btn_EquipWeapon1", Btn_EquipWeapon1);
    v("Btn_EquipWeapon2", Btn_EquipWeapon2);
    v("Btn_EquipAdornment1", Btn_EquipAdornment1);
    v("Btn_EquipAdornment2", Btn_EquipAdornment2);
    v("Btn_EquipAdornment3", Btn_EquipAdornment3);
    v("Btn_EquipAdornment4", Btn_EquipAdornment4);
    v("currItemGuid", currItemGuid);
    v("_myTransform", _myTransform);
}
