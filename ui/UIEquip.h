#pragma once
#include <any>
#include <memory>
#include <vector>

#include "data/Weapon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/MyScrollView.h"
#include "ui/UIEquipSlot.h"
#include "ui/UIWindow.h"

// The equipment window: the slots with what the player wears, and the scrolling list of the owned
// weapons that fit a clicked slot. It has no registry entry, so the window manager never opens it in
// play.
class UIEquip : public UIWindow {
public:
    engine::Ref<engine::Transform> item;  // the list's cell template
    engine::Ref<engine::RectTransform> itemRoot;
    engine::Ref<MyScrollView> myScrollView;
    bool isFirstInitSroll = true;
    std::vector<engine::Ref<UIEquipSlot>> allEquipArr;
    engine::Ref<engine::GameObject> basePanel;
    engine::Ref<engine::GameObject> showEqiuipPanel;

    void OnShow(const std::vector<std::any>& parms) override;
    void OnHide() override;
    void InitEquipSlotByData();
    void ShowEquipListBySlot(int slot);
    void ShowList(const std::vector<Weapon>& list);
    TransClassPair SetEnementInfo(engine::Transform* cell, std::shared_ptr<UIMyScrollViewItemInfo> record);
    void Fields(engine::FieldVisitor& v) override;
};
