#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "ui/UIWindow.h"

// The small button panel beside a clicked bag cell: check, ride, use, and equip the item in a hand
// or adornment slot. It has no registry entry, so the window manager never opens it in play.
class UIItemMenu : public UIWindow {
public:
    engine::Ref<engine::Button> Btn_Equip, Btn_Check, Btn_Ride, Btn_Use, Btn_EquipWeapon1, Btn_EquipWeapon2,
        Btn_EquipAdornment1, Btn_EquipAdornment2, Btn_EquipAdornment3, Btn_EquipAdornment4;
    std::string currItemGuid;
    engine::Ref<engine::Transform> _myTransform;

    void OnShow(const std::vector<std::any>& parms) override;
    // Places the menu at `position` for the owned item `itemGuid` and shows the buttons its kind allows.
    void ShowUI(const std::string& itemGuid, const engine::Vector3& position);

    void OnClickBtn_Check();
    void OnClickBtn_Ride();
    void OnClickBtn_Use();
    engine::Task<> OnClickBtn_EquipArmor();
    engine::Task<> OnClickBtn_EquipWeapon(int idx1, int idx2);
    engine::Task<> OnClickEquipAdornment(int idx1);
    void Fields(engine::FieldVisitor& v) override;

private:
    void Bind(engine::Button* button, std::function<void()> action);
    void Hide();
};
