/*
 * Declares a cell that is filled through SetInfo and keeps the item's guid for a later click.
 */
#pragma once
#include <functional>
#include <string>

#include "data/InventoryItem.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIMyScrollViewItemBase.h"

// The owned-item cell: icon and amount; a click opens the item menu when the cell allows it.
class UICommonItem : public UIMyScrollViewItemBase {
public:
    engine::Ref<engine::Text> amout;
    engine::Ref<engine::Image> img_Item;
    engine::Ref<engine::Button> btnClick;
    std::function<void()> ClickAct;
    // False until SetInfo allows clicks; the bag clears it again on cells left without an item.
    bool canClick = false;
    // Tells the menu which owned item was clicked; empty until SetInfo runs.
    std::string curritemGuid;
    int Idx = 0;
    engine::Ref<engine::Transform> _transofm;

    void Awake() override;
    using UIMyScrollViewItemBase::SetInfo;
    void SetInfo(const InventoryItem& inventoryItem, bool canClick);
    engine::Task<> OnBtnClick();
    void CloseItemMenu();
    void Fields(engine::FieldVisitor& v) override;

private:
    // Called from both Awake and SetInfo, whichever comes first.
    void FindParts();
};
