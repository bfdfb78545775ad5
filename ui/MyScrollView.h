/*
 * Turns a caller's typed list into shared item records and hands them to a ScrollViewSetter, which
 * makes and recycles the cells. SetParam starts a fill from nothing: old cells are destroyed, the
 * records rebuilt and the setter made on first use. UpdataCacha swaps the records under the cells
 * that already exist. The fill callback is wrapped on the way, so cells the setter fills land in
 * classItemList, the record that ClearAllItem works from.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "ui/ScrollViewSetter.h"

// A recycling grid inside a scroll rectangle ("Viewport/Content" under this object), filled from a
// list through the caller's fill callback.
class MyScrollView : public engine::Behaviour {
public:
    std::map<engine::Transform*, TransClassPair> classItemList;
    std::vector<std::shared_ptr<UIMyScrollViewItemInfo>> itemInfoList;
    std::function<void()> ChangeY1;
    std::function<void(float, float)> ChangeY;
    std::unique_ptr<ScrollViewSetter> baseList;

    template <class T>
    void SetParam(const std::vector<T>& list, ScrollViewSetter::SetItemData setElement,
                  engine::Transform* cell, ScrollViewSetter::ItemClick onItemClick, int selectedIndex) {
        engine::Log::Message("SetParam");
        // Has to come before Rebuild, which empties classItemList: after that the old cells could
        // no longer be found and would stay under the content.
        ClearAllItem();
        engine::Log::Message("SetParam11");
        Rebuild(list);
        MakeSetter();
        baseList->SetParam(itemInfoList, Collecting(std::move(setElement)), transform(), cell,
                           std::move(onItemClick), selectedIndex);
    }
    template <class T>
    void SetParam(const std::vector<T>& list, ScrollViewSetter::SetItemData setElement,
                  engine::Transform* cell, std::function<void(engine::Vector2)> showKeyReward, int level,
                  int selectedIndex) {
        ClearAllItem();
        Rebuild(list);
        MakeSetter();
        baseList->SetParam(itemInfoList, Collecting(std::move(setElement)), transform(), cell,
                           std::move(showKeyReward), level, selectedIndex);
    }
    template <class T>
    void UpdataCacha(const std::vector<T>& list) {
        Rebuild(list);
        // Before the first SetParam there is no setter, so only the records change.
        if (baseList) baseList->UpdataCacha(itemInfoList);
    }
    void SelectItem(int index);
    // Destroys every cell made so far.
    void ClearAllItem();
    void OnDestroy() override { ClearAllItem(); }

private:
    void MakeSetter() {
        if (baseList) return;
        baseList = std::make_unique<ScrollViewSetter>();
        // Must be set before the setter's SetParam, which registers its scroll listener with this
        // owner.
        baseList->owner = this;
    }
    template <class T>
    void Rebuild(const std::vector<T>& list) {
        classItemList.clear();
        itemInfoList.clear();
        for (const T& element : list) {
            auto info = std::make_shared<UIMyScrollViewItemInfo>();
            info->mDataBase = element;
            itemInfoList.push_back(info);
        }
    }
    // Keeps every cell the caller's callback fills in classItemList.
    ScrollViewSetter::SetItemData Collecting(ScrollViewSetter::SetItemData fill);
};
