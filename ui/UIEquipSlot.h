#pragma once
#include "data/ItemEnums.h"
#include "data/Weapon.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// One slot of the equipment window: the icon of what it holds, and a click that lists the weapons
// fitting it. `idx1`, `idx2` place it in the inventory's weapon arrangement.
class UIEquipSlot : public engine::Behaviour {
public:
    int idx1 = 0;
    int idx2 = 0;
    Weapon equip;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> icon;
    EquipSlot Slot = EquipSlot::None;

    void Awake() override;
    // Holds `weapon` and shows its definition's icon (unchanged when the item store lacks it).
    void SetUI(const Weapon& weapon);
    engine::Task<> Onclick();
    void Fields(engine::FieldVisitor& v) override;
};
