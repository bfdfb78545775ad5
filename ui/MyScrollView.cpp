/*
 * Wraps the caller's fill callback so that the cells it fills are recorded in classItemList, which
 * ClearAllItem later walks to destroy them.
 */
#include "ui/MyScrollView.h"

#include "engine/core/GameObject.h"

void MyScrollView::SelectItem(int index) {
    for (size_t i = 0; i < itemInfoList.size(); ++i)
        itemInfoList[i]->bSelectedState = static_cast<int>(i) == index;
}

void MyScrollView::ClearAllItem() {
    for (auto& [key, pair] : classItemList)
        if (engine::Transform* t = pair.transform.get()) engine::Object::Destroy(t->gameObject());
    classItemList.clear();
    if (baseList) baseList->ForgetDestroyedCells();
}

ScrollViewSetter::SetItemData MyScrollView::Collecting(ScrollViewSetter::SetItemData fill) {
    engine::Ref<MyScrollView> self(this);
    return [self, fill](engine::Transform* t, std::shared_ptr<UIMyScrollViewItemInfo> info) {
        TransClassPair pair = fill ? fill(t, info) : TransClassPair();
        // A callback may return a pair without a transform; the cell is then recorded under its
        // own transform, or ClearAllItem could not destroy it.
        if (self && t)
            self->classItemList[t] = pair.transform ? pair : TransClassPair(pair.itemClass.get(), t);
        return pair;
    };
}
