#pragma once
#include <any>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// One data item of a scroll view and whether its cell shows it selected.
struct UIMyScrollViewItemInfo {
    std::any mDataBase;
    bool bSelectedState = false;
};

// Base of scroll-view cells (and of the item cell); the caller's fill callback gives it its data.
class UIMyScrollViewItemBase : public engine::Behaviour {
public:
    using ClickAction = std::function<void(UIMyScrollViewItemBase* cell)>;

    std::shared_ptr<UIMyScrollViewItemInfo> ScrollViewItemInfo;
    ClickAction onClickAction;

    void SetCallbackAction(ClickAction action) { onClickAction = std::move(action); }
    virtual void LoadSelfUI(engine::Transform* /*self*/) {}
    virtual void SetInfo(UIMyScrollViewItemInfo* /*t*/) {}
    virtual void SetSelectedState(bool tf) {
        if (ScrollViewItemInfo) ScrollViewItemInfo->bSelectedState = tf;
    }
    virtual bool CanSelect() { return true; }
    virtual void OnClick() {
        if (onClickAction) onClickAction(this);
    }
};

// A cell's transform and its cell component.
struct TransClassPair {
    engine::Ref<engine::Transform> transform;
    engine::Ref<UIMyScrollViewItemBase> itemClass;
    TransClassPair() = default;
    TransClassPair(UIMyScrollViewItemBase* item, engine::Transform* t) : transform(t), itemClass(item) {}
};
