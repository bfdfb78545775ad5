#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "enemy/EnemyBehavior.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/ListView.h"

// One running behaviour node of the AI panel: its class name, or its full description while selected.
class UIAIBehavior : public ListView::ListViewItem {
public:
    using NodeList = std::optional<std::vector<EnemyBehavior::Ptr>>;

    EnemyBehavior::Ptr _enemyBehavior;
    engine::Ref<engine::Text> _text;

    void SetInfo(EnemyBehavior::Ptr behavior);
    void ShowShortInfo();
    void ShowInfo();
    // After the frame: a node still running keeps its row (in the look its selection asks for);
    // one that stopped gives its row back.
    void LateRefresh(const NodeList& running);
    void Fields(engine::FieldVisitor& v) override;
};
