#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/UIMyScrollViewItemBase.h"

// A cell class of the equipment list that keeps its own transform.
class UIEquipItem : public UIMyScrollViewItemBase {
public:
    engine::Ref<engine::Transform> _myTransform;

    void LoadSelfUI(engine::Transform* self) override { _myTransform = self; }
};
