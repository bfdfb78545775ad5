/*
 * Fills a fixed set of cells, found under root on the first call, with the given items and then
 * shows the panel.
 */
#include "ui/ItemPopTipUIPanelView.h"

#include "engine/core/GameObject.h"

void ItemPopTipUIPanelView::SetInfo(const std::vector<InventoryItem>& item) {
    if (isFirst) {
        ItemGOlist.clear();
        if (engine::Transform* r = root.get())
            for (engine::Transform* child : r->children())
                if (auto* cell = child->gameObject()->GetComponent<UICommonItem>()) {
                    child->gameObject()->SetActive(false);
                    ItemGOlist.emplace_back(cell);
                }
        isFirst = false;
    }
    for (size_t i = 0; i < ItemGOlist.size(); ++i) {
        UICommonItem* cell = ItemGOlist[i].get();
        if (!cell) continue;
        // With three cells and two items, cells 0 and 1 are filled and shown and cell 2 is hidden,
        // which clears what an earlier call left there.
        if (i < item.size()) {
            cell->SetInfo(item[i], true);
            cell->gameObject()->SetActive(true);
        } else {
            cell->gameObject()->SetActive(false);
        }
    }
    gameObject()->SetActive(true);
}

void ItemPopTipUIPanelView::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("root", root);
    v("isFirst", isFirst);
}
