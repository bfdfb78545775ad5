/*
 * Shows the player's weapons in fixed slots and, for a chosen slot type, a scrolling list of the
 * weapons that fit. OnShow fills the slots and starts on the base panel; ShowEquipListBySlot
 * filters the inventory, hands the result to the scroll view and swaps the panels. The scroll view
 * then calls SetEnementInfo back for its cells, which are drawn with the same item cell as the
 * bag.
 */
#include "ui/UIEquip.h"

#include "data/DataEquip.h"
#include "engine/core/Log.h"
#include "foundation/EventCenter.h"
#include "player/PlayerData.h"
#include "ui/UICommonItem.h"
#include "ui/UIItemMenu.h"
#include "ui/UIManager.h"

void UIEquip::OnShow(const std::vector<std::any>& showParms) {
    UIWindow::OnShow(showParms);
    InitEquipSlotByData();
    if (basePanel) basePanel->SetActive(true);
    if (showEqiuipPanel) showEqiuipPanel->SetActive(false);
    EventCenter::Event_KeyCodeEsc.Push([] { UIManager::Instance().Close(typeid(UIEquip)); }, this);
}

void UIEquip::OnHide() {
    // Matches the push made in OnShow, so the two must stay paired.
    EventCenter::Event_KeyCodeEsc.Pop();
    UIManager::Instance().Close(typeid(UIItemMenu));
}

void UIEquip::InitEquipSlotByData() {
    std::shared_ptr<PlayerInventory> inventory = PlayerData::Instance()._PlayerInventory;
    if (!inventory) {
        engine::Log::Error("UIEquip: the player has no inventory to show");
        return;
    }
    // The weapon's index in its list is what matches decides on; a null entry is passed over and
    // its slot is not touched.
    auto fill = [&](const std::vector<const Weapon*>& weapons, auto matches) {
        for (size_t i = 0; i < weapons.size(); ++i) {
            if (!weapons[i]) continue;
            for (auto& slot : allEquipArr)
                if (UIEquipSlot* s = slot.get(); s && matches(*s, static_cast<int>(i))) s->SetUI(*weapons[i]);
        }
    };
    // The two lists use different slot keys: index 2 here goes to the slot with idx1 2 and idx2
    // -1, while index 1 of GetRightWeapon goes to idx1 0 and idx2 1.
    fill(inventory->GetWeaponItems(),
         [](const UIEquipSlot& s, int i) { return s.idx2 == -1 && s.idx1 == i; });
    fill(inventory->GetRightWeapon(), [](const UIEquipSlot& s, int i) { return s.idx1 == 0 && s.idx2 == i; });
}

void UIEquip::ShowEquipListBySlot(int slot) {
    std::vector<Weapon> fitting;
    if (std::shared_ptr<PlayerInventory> inventory = PlayerData::Instance()._PlayerInventory) {
        for (const Weapon& w : inventory->WeaponInventory) {
            auto definition = DataEquip::Instance().GetEquipableConfigByID(w.EquipId);
            // A weapon whose id has no definition has no known slot and is left out.
            if (definition && static_cast<int>(definition->Slot) == slot) fitting.push_back(w);
        }
    } else {
        engine::Log::Error("UIEquip: the player has no inventory to list");
    }
    // Without an inventory the list is empty, but the panels still switch.
    ShowList(fitting);
    if (basePanel) basePanel->SetActive(false);
    if (showEqiuipPanel) showEqiuipPanel->SetActive(true);
}

void UIEquip::ShowList(const std::vector<Weapon>& list) {
    MyScrollView* view = myScrollView.get();
    if (!view) {
        engine::Log::Error("UIEquip: no scroll view for the weapon list");
        return;
    }
    // The scroll view keeps the callback, which may run after this window is gone; it then returns
    // an empty pair.
    engine::Ref<UIEquip> self(this);
    view->SetParam<Weapon>(
        list,
        [self](engine::Transform* cell, std::shared_ptr<UIMyScrollViewItemInfo> record) {
            return self ? self->SetEnementInfo(cell, std::move(record)) : TransClassPair();
        },
        item.get(), nullptr, -1);
}

TransClassPair UIEquip::SetEnementInfo(engine::Transform* cell,
                                       std::shared_ptr<UIMyScrollViewItemInfo> record) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, and a
    // default Weapon is used then.
    const Weapon* found = record ? std::any_cast<Weapon>(&record->mDataBase) : nullptr;
    const Weapon weapon = found ? *found : Weapon();
    MyScrollView* view = myScrollView.get();
    if (!cell || !view) return TransClassPair();
    TransClassPair pair;
    // Scroll cells are reused for other records, so the component found for a cell is cached by
    // its transform and looked up only once.
    auto known = view->classItemList.find(cell);
    if (known != view->classItemList.end() && known->second.itemClass) {
        pair = known->second;
    } else {
        UICommonItem* component = cell->gameObject()->GetComponent<UICommonItem>();
        // A cell template without the component gets one added here; SetInfo then finds its parts
        // by itself.
        if (!component) component = cell->gameObject()->AddComponent<UICommonItem>();
        pair = TransClassPair(component, cell);
        view->classItemList[cell] = pair;
    }
    // The cell shows the weapon as an owned stack of one; the list itself takes no clicks.
    if (auto* cellItem = dynamic_cast<UICommonItem*>(pair.itemClass.get())) {
        InventoryItem shown(weapon.EquipId, 1, weapon.Level);
        // Carries over the weapon's own guid, so the cell refers to this very weapon and not just
        // to its kind.
        shown._Guid = weapon._Guid;
        cellItem->SetInfo(shown, false);
    }
    return pair;
}

void UIEquip::Fields(engine::FieldVisitor& v) {
    UIWindow::Fields(v);
    v("item", item);
    v("itemRoot", itemRoot);
    v("myScrollView", myScrollView);
    v("isFirstInitSroll", isFirstInitSroll);
    v("allEquipArr", allEquipArr);
    v("basePanel", basePanel);
    v("showEqiuipPanel", showEqiuipPanel);
}
