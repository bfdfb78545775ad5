/*
 * Lays out a window of cells over a data list and reuses them while the content scrolls. Both
 * SetParam forms store their inputs, measure the view in InitParameter and create cells in
 * SetData; the one with a level first picks the starting index in CorrectCurrlevel. Scroll events
 * then reach OnValueChange, which works out the first visible item and lets Refill move cells that
 * fell outside the window. itemDictionary ties this together: its key is the data index a cell
 * shows now, and a move shifts that key by showCount.
 */
#include "ui/ScrollViewSetter.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void ScrollViewSetter::SetParam(std::vector<std::shared_ptr<UIMyScrollViewItemInfo>> list,
                                SetItemData setElement, engine::Transform* root,
                                engine::Transform* itemTemplate, ItemClick onItemClick, int selectedIndex) {
    setItemData = std::move(setElement);
    dataList = std::move(list);
    itemTransform = itemTemplate;
    rootTransform = root;
    onItemClickFunc = std::move(onItemClick);
    lastSelectedItem = nullptr;
    if (!InitParameter()) return;
    SetData(selectedIndex);
}

void ScrollViewSetter::SetParam(std::vector<std::shared_ptr<UIMyScrollViewItemInfo>> list,
                                SetItemData setElement, engine::Transform* root,
                                engine::Transform* itemTemplate,
                                std::function<void(engine::Vector2)> showKeyReward, int level,
                                int selectedIndex) {
    (void)selectedIndex;  // this form always fills without a selection
    setItemData = std::move(setElement);
    dataList = std::move(list);
    itemTransform = itemTemplate;
    rootTransform = root;
    ShowKeyReward = std::move(showKeyReward);
    lastSelectedItem = nullptr;
    if (!InitParameter()) return;
    // Runs after InitParameter, which supplies rowCount and notes contentStartPos before the
    // content is moved, and before SetData, which starts filling at CurrLevel.
    CorrectCurrlevel(level);
    SetData(-1);
}

bool ScrollViewSetter::InitParameter() {
    usable_ = false;
    engine::Transform* root = rootTransform.get();
    if (!root) return false;
    content = root->Find("Viewport/Content");
    scrollRectSW = root->gameObject()->GetComponent<engine::ScrollRect>();
    if (engine::Transform* tmpl = itemTransform.get()) tmpl->gameObject()->SetActive(false);
    gridLayoutGroup = content ? content->gameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!content || !scrollRectSW || !gridLayoutGroup || !itemTransform) {
        engine::Log::Error(
            "ScrollViewSetter: {0} needs a scroll rect, Viewport/Content with a grid and a cell template",
            root->Path());
        return false;
    }
    itemWidth = gridLayoutGroup->cellSize.x;
    itemHeight = gridLayoutGroup->cellSize.y;
    engine::Vector2 size = engine::RectTransform::CanvasRectOf(root->gameObject()).size();
    parentWidth = size.x;
    parentHeight = size.y;
    if (itemWidth <= 0 || itemHeight <= 0) {
        engine::Log::Error("ScrollViewSetter: {0} has an empty cell size", root->Path());
        return false;
    }
    engine::Vector3 c = content->localPosition();
    if (Vertical()) {
        contentStartPos = c.y;
        viewScope = parentHeight;
        columnCount = static_cast<int>(parentWidth / itemWidth);
        // Takes one or two rows more than fit whole, as a margin for scrolling. A 500 high view
        // with 100 high cells gives (500 - 50) / 100 + 2 = 6.5, cut to 6 rows; at 560 it is 7.1,
        // so 7. Columns count only what fits whole: 320 / 100 gives 3.
        rowCount = static_cast<int>((parentHeight - 0.5f * itemHeight) / itemHeight + 2);
        gridLayoutGroup->startAxis = engine::GridLayoutGroup::Axis::Horizontal;
        gridLayoutGroup->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    } else if (Horizontal()) {
        contentStartPos = c.x;
        viewScope = parentWidth;
        columnCount = static_cast<int>((parentWidth - 0.5f * itemWidth) / itemWidth + 2);
        rowCount = static_cast<int>(parentHeight / itemHeight);
        gridLayoutGroup->startAxis = engine::GridLayoutGroup::Axis::Vertical;
        gridLayoutGroup->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    }
    // A view narrower (or lower) than one cell has no column (row): nothing could be laid out.
    if (columnCount < 1 || rowCount < 1) {
        engine::Log::Error("ScrollViewSetter: {0} is too small for a {1} x {2} cell", root->Path(), itemWidth,
                           itemHeight);
        return false;
    }
    gridLayoutGroup->constraintCount = Vertical() ? columnCount : rowCount;
    // Also the step by which Refill shifts a cell's index: being a whole number of rows and
    // columns, it leaves the cell in its own column (row).
    showCount = columnCount * rowCount;
    // One listener per scroll rect, however often the view is filled.
    if (listeningTo_ != scrollRectSW.get()) {
        listeningTo_ = scrollRectSW.get();
        scrollRectSW->onValueChanged.Add(
            this, [this](engine::Vector2 v) { OnValueChange(v); }, owner ? owner : root->gameObject());
    }
    usable_ = true;
    return true;
}

void ScrollViewSetter::OnCellClick(UIMyScrollViewItemBase* cell) {
    UIMyScrollViewItemBase* last = lastSelectedItem.get();
    // For a different cell CanSelect decides whether the selection moves, while OnClick runs
    // either way. The first click, or another on the same cell, takes the else branch without
    // asking CanSelect.
    if (last && last != cell) {
        if (cell->CanSelect()) {
            last->SetSelectedState(false);
            lastSelectedItem = cell;
        }
        cell->OnClick();
    } else {
        lastSelectedItem = cell;
        cell->OnClick();
    }
}

void ScrollViewSetter::BindClick(const TransClassPair& pair) {
    engine::Transform* t = pair.transform.get();
    UIMyScrollViewItemBase* cell = pair.itemClass.get();
    if (!t || !cell) return;
    if (auto* button = t->gameObject()->GetComponent<engine::Button>()) {
        // The same cell is bound again at each refill; without clearing, one click would run the
        // handler several times.
        button->onClick.Clear();
        engine::Ref<UIMyScrollViewItemBase> ref(cell);
        button->onClick.Add(
            this,
            [this, ref] {
                if (ref) OnCellClick(ref.get());
            },
            cell);
    }
    cell->SetCallbackAction(onItemClickFunc);
}

void ScrollViewSetter::SetData(int selectedIndex) {
    if (!usable_ || !setItemData) return;
    const int n = static_cast<int>(dataList.size());
    const bool vertical = Vertical();
    int lines = vertical ? columnCount : rowCount;
    // Whole rows (columns): a partial last one still needs its room.
    overAllLength = (vertical ? itemHeight : itemWidth) * static_cast<float>((n + lines - 1) / lines);
    auto* contentRect = content->gameObject()->GetComponent<engine::RectTransform>();
    if (contentRect)
        contentRect->sizeDelta =
            vertical ? engine::Vector2(0, overAllLength) : engine::Vector2(overAllLength + itemWidth, 0);
    int p = CurrLevel;
    const int outer = vertical ? rowCount : columnCount, inner = vertical ? columnCount : rowCount;
    for (int i = 0; i < outer && p < n; ++i) {
        for (int t = 0; t < inner && p < n; ++t, ++p) {
            engine::GameObject* copy = engine::World::Get().Instantiate(itemTransform->gameObject());
            TransClassPair pair = setItemData(copy->transform(), dataList[static_cast<size_t>(p)]);
            BindClick(pair);
            copy->transform()->SetParent(content.get(), false);
            copy->SetActive(true);
            if (auto* rt = copy->GetComponent<engine::RectTransform>())
                rt->anchorMin = rt->anchorMax = {0, 1};
            copy->transform()->set_localScale(engine::Vector3::one());
            float x, y;
            if (vertical) {
                // The row of data index p (the cells of one row share a height).
                x = itemWidth * t + 0.5f * itemWidth;
                // With 3 columns and 100 high cells, index 7 is in row 2, so its centre is at
                // -(200 + 50) = -250.
                y = -(itemHeight * static_cast<float>(p / columnCount) + 0.5f * itemHeight);
            } else {
                x = itemWidth * i + 0.5f * itemWidth;
                y = -(itemHeight * t + 0.5f * itemHeight);
            }
            copy->transform()->set_localPosition({x, y, 0});
            copy->set_name(std::to_string(p));
            itemDictionary[p] = pair;
            // Preselection raises the button's own click, so it takes the same path as a user's
            // click and needs the binding done above. An index that gets no cell here, -1
            // included, selects nothing.
            if (p == selectedIndex)
                if (auto* button = copy->GetComponent<engine::Button>()) button->onClick.Raise();
        }
    }
}

// Gives the 1-based number of the first item in the leading visible line, measured from
// contentStartPos. With a start of 0, 3 columns and 100 high cells, y = 250 gives 2 * 3 + 1 = 7,
// which is data index 6.
int ScrollViewSetter::GetShowIndex() const {
    if (!content || itemWidth <= 0 || itemHeight <= 0) return 1;
    engine::Vector3 c = content->localPosition();
    if (Vertical()) return static_cast<int>((c.y - contentStartPos) / itemHeight) * columnCount + 1;
    return static_cast<int>((contentStartPos - c.x) / itemWidth) * rowCount + 1;
}

// Moves one cell by a whole window and fills it with the record at its new index. With 3 columns,
// 6 rows and 100 high cells, going from 0 to 18 puts it at y = -(50 + 600) = -650, the centre of
// row 6; going from 18 to 0 brings it back to -50.
void ScrollViewSetter::Refill(int from, int to, bool vertical) {
    // After UpdataCacha with a shorter list a cell's next index may lie past the data: no record
    // belongs there, so the cell stays as it is.
    if (to < 0 || to >= static_cast<int>(dataList.size())) return;
    TransClassPair pair = itemDictionary[from];
    itemDictionary.erase(from);
    engine::Transform* t = pair.transform.get();
    if (!t) return;
    TransClassPair filled = setItemData(t, dataList[static_cast<size_t>(to)]);
    // Keeps the earlier pair when the callback names no transform, or the cell would be lost to
    // the next move.
    if (!filled.transform) filled = pair;
    BindClick(filled);
    engine::Vector3 p = t->localPosition();
    bool forward = to > from;
    if (vertical) {
        int row = from / columnCount;
        float y = forward ? -(0.5f * itemHeight + itemHeight * static_cast<float>(rowCount + row))
                          : -(0.5f * itemHeight + itemHeight * static_cast<float>(row - rowCount));
        t->set_localPosition({p.x, y, 0});
    } else {
        int column = from / rowCount;
        float x = forward ? 0.5f * itemWidth + itemWidth * static_cast<float>(columnCount + column)
                          : 0.5f * itemWidth + itemWidth * static_cast<float>(column - columnCount);
        t->set_localPosition({x, p.y, p.z});
    }
    itemDictionary[to] = filled;
    t->gameObject()->set_name(std::to_string(to));
}

void ScrollViewSetter::OnValueChange(engine::Vector2 position) {
    if (ShowKeyReward) ShowKeyReward(position);
    if (!usable_) return;
    const int n = static_cast<int>(dataList.size());
    // Pulling the content back past its start can give a number below 1; clamping treats that as
    // the first item.
    const int c = std::max(1, GetShowIndex());
    auto pass = [&](bool vertical) {
        // Keys are gathered first because Refill erases and inserts in itemDictionary, which would
        // upset the loop over it. With c = 7, showCount 18 and 30 items, keys 0 to 5 move on to 18
        // to 23, while keys from 24 up would move back.
        std::vector<int> forward, backward;
        for (const auto& [k, pair] : itemDictionary) {
            if (k < c - 1 && k + showCount < n) forward.push_back(k);
            if (k >= showCount + c - 1) backward.push_back(k);
        }
        for (int k : forward)
            if (itemDictionary.count(k)) Refill(k, k + showCount, vertical);
        for (int k : backward)
            if (itemDictionary.count(k)) Refill(k, k - showCount, vertical);
    };
    if (Vertical()) pass(true);
    if (Horizontal()) pass(false);
}

// Chooses the first index to fill so that the wanted level has about half a window before it. In a
// one-column view with 6 rows, 30 items and 100 high cells, level 2 starts at 0 with the content
// unmoved; level 10 puts the content at 900 and starts at 7; level 28 starts at 24, the last full
// window.
void ScrollViewSetter::CorrectCurrlevel(int level) {
    if (!Vertical() || !content) return;
    float h = gridLayoutGroup ? gridLayoutGroup->cellSize.y : itemHeight;
    const int r = rowCount, n = static_cast<int>(dataList.size());
    // The scroll rect's position follows the content's: moving the content is all that is needed,
    // and nothing here divides by the length of a view not filled yet.
    if (level <= r / 2) {
        CurrLevel = 0;
    } else if (level < n - r / 2) {
        content->set_localPosition({0, h * level - h, 0});
        CurrLevel = level - r / 2;
    } else {
        content->set_localPosition({0, h * (n - r + 1) + 70, 0});
        // A list shorter than the window would give a negative start, and SetData indexes dataList
        // with it.
        CurrLevel = std::max(0, n - r);
    }
}

void ScrollViewSetter::UpdataCacha(std::vector<std::shared_ptr<UIMyScrollViewItemInfo>> list) {
    dataList = std::move(list);
    if (!setItemData) return;
    // Cells are refilled in place under their present index, and the returned pair isn't used, so
    // the click bindings made earlier stay. Cells past the end of a shorter list aren't refilled.
    for (auto& [index, pair] : itemDictionary)
        if (index >= 0 && index < static_cast<int>(dataList.size()) && pair.transform)
            setItemData(pair.transform.get(), dataList[static_cast<size_t>(index)]);
}

void ScrollViewSetter::ForgetDestroyedCells() {
    // Relies on a Ref reading as empty once its object is destroyed, so the owner destroys the
    // cells before calling this.
    for (auto it = itemDictionary.begin(); it != itemDictionary.end();)
        it = it->second.transform ? std::next(it) : itemDictionary.erase(it);
    if (!lastSelectedItem) lastSelectedItem = nullptr;
}
