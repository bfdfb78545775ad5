#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "ui/ListView.h"
#include "ui/UIAIBehavior.h"

// One tree level of the AI panel: the rows of the running nodes at that level.
class UIAILevelParent : public ListView::ListViewItem {
public:
    engine::Ref<ListView> AIBehaviorList;
    engine::Ref<UIAIBehavior> _UIAIBehaviorGO;

    void Awake() override;
    void OnAIBehaviorSelected(ListView::ListViewItem* item);
    // Gives every node of `aiBehaviors` at `level` a row, once: `curBehaviorList` holds the nodes
    // that have had one since the panel was shown.
    void RefreshList(const UIAIBehavior::NodeList& aiBehaviors, int level,
                     std::vector<EnemyBehavior::Ptr>& curBehaviorList);
    void HandleEnemyBehaviorByCurrList(const EnemyBehavior::Ptr& b, int level,
                                       std::vector<EnemyBehavior::Ptr>& cur);
    void LateRefresh(const UIAIBehavior::NodeList& running);
    // Every row back to the pool, holding no node any more.
    void RemoveAll();
    void Fields(engine::FieldVisitor& v) override;
};
