/*
 * Clicking a slot asks the window manager for the equipment window and, once it is there, has it
 * list the weapons for the slot's kind. Awake finds the button and icon among the children and
 * wires the click, while SetUI swaps the weapon and icon.
 */
#include "ui/UIEquipSlot.h"

#include "data/DataItem.h"
#include "data/OdinDataItem.h"
#include "engine/core/GameObject.h"
#include "ui/UIEquip.h"
#include "ui/UIManager.h"

void UIEquipSlot::Awake() {
    button = GetComponentInChildren<engine::Button>(true);
    icon = GetComponentInChildren<engine::Image>(true);
    if (engine::Button* b = button.get()) {
        b->onClick.Clear();
        b->onClick.Add(
            this, [this] { Onclick().Forget(); }, this);
    }
}

void UIEquipSlot::SetUI(const Weapon& weapon) {
    equip = weapon;
    auto definition = DataItem::Instance().GetItemByID(equip.EquipId);
    if (!definition) return;
    if (engine::Image* image = icon.get()) image->sprite = definition->Icon;
}

engine::Task<> UIEquipSlot::Onclick() {
    // The slot may be destroyed during the await, so the Ref is tested before Slot is read.
    engine::Ref<UIEquipSlot> self(this);
    UIEquip* window = co_await UIManager::Instance().Show<UIEquip>();
    if (window && self) window->ShowEquipListBySlot(static_cast<int>(Slot));
}

void UIEquipSlot::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("idx1", idx1);
    v("idx2", idx2);
    v("button", button);
    v("icon", icon);
    v("Slot", Slot);
}
