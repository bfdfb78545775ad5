#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIMyScrollViewItemBase.h"

// The worker of a recycling scroll view: it makes only as many cells as fit in the view plus a
// margin and, as the content scrolls, moves cells that left the view to the other end, refilled
// with the data item that now belongs there.
class ScrollViewSetter {
public:
    using SetItemData = std::function<TransClassPair(engine::Transform* transform,
                                                     std::shared_ptr<UIMyScrollViewItemInfo> itemData)>;
    using ItemClick = UIMyScrollViewItemBase::ClickAction;

    std::function<void(engine::Vector2)> ShowKeyReward;
    int columnCount = 0, rowCount = 0;
    engine::Ref<engine::Transform> content;
    float parentWidth = 0, parentHeight = 0;
    engine::Ref<engine::Transform> itemTransform;
    float itemWidth = 0, itemHeight = 0;
    int showCount = 0;
    float viewScope = 0;
    float overAllLength = 0;
    float contentStartPos = 0;
    int CurrLevel = 0;
    engine::Ref<engine::Transform> rootTransform;
    SetItemData setItemData;
    std::vector<std::shared_ptr<UIMyScrollViewItemInfo>> dataList;
    std::map<int, TransClassPair> itemDictionary;
    engine::Ref<engine::ScrollRect> scrollRectSW;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    ItemClick onItemClickFunc;
    engine::Ref<UIMyScrollViewItemBase> lastSelectedItem;
    // What this setter lives as long as (its view); its scroll listener goes with it.
    const engine::Object* owner = nullptr;

    void SetParam(std::vector<std::shared_ptr<UIMyScrollViewItemInfo>> list, SetItemData setElement,
                  engine::Transform* root, engine::Transform* itemTemplate, ItemClick onItemClick,
                  int selectedIndex);
    void SetParam(std::vector<std::shared_ptr<UIMyScrollViewItemInfo>> list, SetItemData setElement,
                  engine::Transform* root, engine::Transform* itemTemplate,
                  std::function<void(engine::Vector2)> showKeyReward, int level, int selectedIndex);
    // False (logged) when the view cannot hold a cell.
    bool InitParameter();
    void SetData(int selectedIndex);
    void OnValueChange(engine::Vector2 position);
    int GetShowIndex() const;
    void CorrectCurrlevel(int level);
    void UpdataCacha(std::vector<std::shared_ptr<UIMyScrollViewItemInfo>> list);
    // Drops the cells that no longer exist.
    void ForgetDestroyedCells();

private:
    bool Vertical() const { return scrollRectSW && scrollRectSW->vertical; }
    bool Horizontal() const { return scrollRectSW && scrollRectSW->horizontal; }
    void BindClick(const TransClassPair& pair);
    void OnCellClick(UIMyScrollViewItemBase* cell);
    void Refill(int from, int to, bool vertical);
    engine::ScrollRect* listeningTo_ = nullptr;  // the scroll rect OnValueChange is added to, once
    bool usable_ = false;
};
