/*
 * Keeps the node rows of one tree level. New nodes come in through RefreshList or straight through
 * HandleEnemyBehaviorByCurrList, which takes a pooled row for a node not yet in the caller's list
 * of nodes already shown. LateRefresh lets the rows of stopped nodes go, and RemoveAll empties the
 * level.
 */
#include "ui/UIAILevelParent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/PoolManager.h"

void UIAILevelParent::Awake() {
    if (ListView* list = AIBehaviorList.get()) {
        // Should the list outlive this object, the Ref reads as empty and the selection is
        // ignored.
        engine::Ref<UIAILevelParent> self(this);
        list->onItemSelected = [self](ListView::ListViewItem* item) {
            if (self) self->OnAIBehaviorSelected(item);
        };
    }
}

void UIAILevelParent::OnAIBehaviorSelected(ListView::ListViewItem* item) {
    if (auto* row = dynamic_cast<UIAIBehavior*>(item)) row->ShowInfo();
}

void UIAILevelParent::RefreshList(const UIAIBehavior::NodeList& aiBehaviors, int level,
                                  std::vector<EnemyBehavior::Ptr>& curBehaviorList) {
    if (!aiBehaviors) return;
    for (const auto& b : *aiBehaviors)
        if (b) HandleEnemyBehaviorByCurrList(b, level, curBehaviorList);
}

void UIAILevelParent::HandleEnemyBehaviorByCurrList(const EnemyBehavior::Ptr& b, int level,
                                                    std::vector<EnemyBehavior::Ptr>& cur) {
    if (!b || b->Level != level) return;
    ListView* list = AIBehaviorList.get();
    if (std::find(cur.begin(), cur.end(), b) != cur.end()) {
        if (!list) return;
        for (auto& item : list->items)
            if (auto* row = dynamic_cast<UIAIBehavior*>(item.get()); row && row->_enemyBehavior == b) {
                // A node already listed gets no second row; its text goes back to the short form,
                // and LateRefresh brings the full one back if the row is selected.
                row->ShowShortInfo();
                return;
            }
        return;
    }
    PoolManager* pools = PoolManager::Instance();
    if (!pools || !_UIAIBehaviorGO || !list) {
        engine::Log::Error("UIAILevelParent: no pool, row template or list for the node rows");
        return;
    }
    UIAIBehavior* row = pools->GetFromPool<UIAIBehavior>(_UIAIBehaviorGO.get(), engine::Vector3::zero(),
                                                         engine::Quaternion::identity());
    if (!row) return;
    row->transform()->SetParent(transform(), false);
    row->gameObject()->SetActive(true);
    row->_enemyBehavior = b;
    row->ShowShortInfo();
    list->AddItem(row);
    // Recorded last, so a node that got no row because something was unavailable is tried again at
    // the next refresh.
    cur.push_back(b);
}

void UIAILevelParent::LateRefresh(const UIAIBehavior::NodeList& running) {
    ListView* list = AIBehaviorList.get();
    if (!list) return;
    // Taken before the loop because rows may leave during it; the loop also checks the current
    // size to stay in bounds.
    const size_t count = list->items.size();
    // A row that gives itself back shifts the later ones down; the one moving into its place waits
    // for the next frame.
    for (size_t i = 0; i < count && i < list->items.size(); ++i)
        if (auto* row = dynamic_cast<UIAIBehavior*>(list->items[i].get())) row->LateRefresh(running);
}

void UIAILevelParent::RemoveAll() {
    ListView* list = AIBehaviorList.get();
    if (!list) return;
    // The pointers are dropped while the rows are still in the list; after RemoveAll they can no
    // longer be reached from here.
    for (auto& item : list->items)
        if (auto* row = dynamic_cast<UIAIBehavior*>(item.get())) row->_enemyBehavior = nullptr;
    list->RemoveAll();
}

void UIAILevelParent::Fields(engine::FieldVisitor& v) {
    ListViewItem::Fields(v);
    v("AIBehaviorList", AIBehaviorList);
    v("_UIAIBehaviorGO", _UIAIBehaviorGO);
}
