#pragma once
#include <vector>

#include "data/InventoryItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/UICommonItem.h"

// The pop-up listing the items just picked up, one cell each; extra items are not shown.
class ItemPopTipUIPanelView : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> root;
    bool isFirst = true;
    std::vector<engine::Ref<UICommonItem>> ItemGOlist;

    void SetInfo(const std::vector<InventoryItem>& item);
    void Fields(engine::FieldVisitor& v) override;
};
