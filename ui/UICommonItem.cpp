#include "ui/UICommonItem.h"

#include "data/DataItem.h"
#include "data/OdinDataItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/UIItemMenu.h"
#include "ui/UIManager.h"

void UICommonItem::Awake() {
    _transofm = transform();
    btnClick = GetComponentInChildren<engine::Button>(true);
    if (engine::Button* button = btnClick.get())
        button->onClick.Add(
            this, [this] { OnBtnClick().Forget(); }, this);
    img_Item = GetComponentInChildren<engine::Image>(true);
    amout = GetComponentInChildren<engine::Text>(true);
}

void UICommonItem::SetInfo(const InventoryItem& inventoryItem, bool allowClick) {
    auto definition = DataItem::Instance().GetItemByID(inventoryItem.Id);
    curritemGuid = inventoryItem._Guid;
    if (engine::Text* text = amout.get()) text->set_text(std::to_string(inventoryItem.Amout));
    if (!definition) {
        // The previous item's icon must not stand for an unknown one.
        if (engine::Image* image = img_Item.get()) image->sprite.reset();
        return;
    }
    if (definition->Icon)
        if (engine::Image* image = img_Item.get()) image->sprite = definition->Icon;
    canClick = allowClick;
}

engine::Task<> UICommonItem::OnBtnClick() {
    if (!canClick) co_return;
    UIItemMenu* menu = co_await UIManager::Instance().Show<UIItemMenu>();
    if (menu) menu->ShowUI(curritemGuid, transform()->position() + engine::Vector3(150, 0, 0));
}

void UICommonItem::CloseItemMenu() {
    engine::Log::Message("CloseItemMenu");
    UIManager::Instance().Close(typeid(UIItemMenu));
}

void UICommonItem::Fields(engine::FieldVisitor& v) {
    UIMyScrollViewItemBase::Fields(v);
    v("amout", amout);
    v("img_Item", img_Item);
    v("btnClick", btnClick);
    v("canClick", canClick);
    v("curritemGuid", curritemGuid);
    v("Idx", Idx);
}
