/*
 * Binds a cell to one owned item and passes its clicks on to the item menu. SetInfo stores the
 * item's guid and whether clicks are allowed, and OnBtnClick reads both later.
 */
#include "ui/UICommonItem.h"

#include "data/DataItem.h"
#include "data/OdinDataItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/UIItemMenu.h"
#include "ui/UIManager.h"

void UICommonItem::FindParts() {
    _transofm = transform();
    // Only unset references are searched for, so parts assigned beforehand win and repeated calls
    // change nothing already found.
    if (!btnClick) btnClick = GetComponentInChildren<engine::Button>(true);
    if (!img_Item) img_Item = GetComponentInChildren<engine::Image>(true);
    if (!amout) amout = GetComponentInChildren<engine::Text>(true);
}

void UICommonItem::Awake() {
    FindParts();
    if (engine::Button* button = btnClick.get()) {
        // Dropping this cell's earlier handler first means one click runs OnBtnClick once.
        button->onClick.Remove(this);
        button->onClick.Add(
            this, [this] { OnBtnClick().Forget(); }, this);
    }
}

void UICommonItem::SetInfo(const InventoryItem& inventoryItem, bool allowClick) {
    // A cell filled before it first wakes (a list cell made inactive) finds its parts now.
    FindParts();
    auto definition = DataItem::Instance().GetItemByID(inventoryItem.Id);
    curritemGuid = inventoryItem._Guid;
    // Guid and amount come from the inventory entry itself, so they are set even when the id has
    // no definition.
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
    // The menu opens 150 units along x from the cell: a cell at x 400 puts it at 550.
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
