#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "ui/ListView.h"

class SingleEnemyManager;

// One enemy of the AI panel, shown by its object's name.
class UIAIItem : public ListView::ListViewItem {
public:
    engine::Ref<SingleEnemyManager> EnemyManager;
    engine::Ref<engine::Text> _Text;
    engine::Color NormalColor = engine::Color::white();

    void SetInfo(SingleEnemyManager* obj);
    void Fields(engine::FieldVisitor& v) override;
};
