/*
 * Checks MyScrollView, which keeps a small set of cells and reuses them for a long list, and
 * ListView, which returns removed entries to a pool. Make builds a scroll view, SetParam fills it
 * through the Fill callback, and the tests then move the content by hand, call OnValueChange and
 * compare the keys of itemDictionary with the item indices that should have a cell. Items holds
 * plain integers equal to their index, so the number in Cell::shown tells which record a cell was
 * last filled from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITypes.h"
#include "foundation/PoolManager.h"
#include "ui/GameUITypes.h"
#include "ui/ListView.h"
#include "ui/MyScrollView.h"

using namespace engine;

namespace {

// Counts clicks and remembers the last value written by Fill; shown stays at -1 until then.
// OnClick must pass the call on to the base, or the selection and the listener given to SetParam
// would not hear of it.
struct Cell : UIMyScrollViewItemBase {
    int clicks = 0;
    int shown = -1;
    void OnClick() override {
        ++clicks;
        UIMyScrollViewItemBase::OnClick();
    }
};

// Runs while the program starts, so Cell is known to the registry before a test adds it to an
// object. The returned bool is there just to give the lambda a variable to initialise.
const bool kRegistered = [] {
    TypeRegistry::Instance().Register<Cell, UIMyScrollViewItemBase>("ListViewsTestCell");
    return true;
}();

// A scroll view of `width` x `height` (vertical unless told) with 100 x 100 cells, and a cell template
// with a button.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUITypes();
        RegisterGameUITypes();
    }
    // Each call builds a canvas of its own and overwrites cellTemplate, so the pointer belongs to
    // the latest view. Tests that loop over several views switch off the old canvas, the view's
    // parent, before making the next.
    MyScrollView* Make(float width, float height, bool vertical = true) {
        GameObject* canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>()->referenceResolution = {1000, 1000};
        canvas->AddComponent<RectTransform>();
        GameObject* root = world.CreateGameObject("List", canvas->transform());
        root->AddComponent<RectTransform>()->sizeDelta = {width, height};
        auto* scroll = root->AddComponent<ScrollRect>();
        scroll->horizontal = !vertical;
        scroll->vertical = vertical;
        GameObject* viewport = world.CreateGameObject("Viewport", root->transform());
        auto* vp = viewport->AddComponent<RectTransform>();
        vp->anchorMin = {0, 0};
        vp->anchorMax = {1, 1};
        vp->sizeDelta = {0, 0};
        GameObject* content = world.CreateGameObject("Content", viewport->transform());
        auto* c = content->AddComponent<RectTransform>();
        c->anchorMin = c->anchorMax = c->pivot = {0, 1};
        scroll->content = c;
        scroll->viewport = vp;
        auto* grid = content->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->set_enabled(false);  // the view places its cells itself
        cellTemplate = world.CreateGameObject("CellTemplate");
        cellTemplate->AddComponent<RectTransform>();
        cellTemplate->AddComponent<Image>();
        cellTemplate->AddComponent<Button>();
        cellTemplate->AddComponent<Cell>();
        return root->AddComponent<MyScrollView>();
    }
    // The any_cast needs the exact type int and throws for anything else, so these views must be
    // filled from Items or another vector of int.
    ScrollViewSetter::SetItemData Fill() {
        return [](Transform* t, std::shared_ptr<UIMyScrollViewItemInfo> info) {
            auto* cell = t->gameObject()->GetComponent<Cell>();
            cell->shown = std::any_cast<int>(info->mDataBase);
            return TransClassPair(cell, t);
        };
    }
    static std::vector<int> Items(int n) {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) v.push_back(i);
        return v;
    }
    World world;
    GameObject* cellTemplate = nullptr;
};

TEST_F(ScrollViewTest, KeepsOnlyTheCellsThatFitPlusAMargin) {
    struct Case {
        int items;
        size_t cells;
    };
    // A view of 200 x 300 fits 2 columns and 3 rows, and one spare row makes 4, so at most 2 x 4 =
    // 8 cells exist. Twenty items and nine items both need 8; with three or none, the number of
    // items is the limit.
    for (Case c : {Case{20, 8}, Case{9, 8}, Case{3, 3}, Case{0, 0}}) {
        MyScrollView* view = Make(200, 300);  // 2 columns x 4 rows
        view->SetParam(Items(c.items), Fill(), cellTemplate->transform(), nullptr, -1);
        EXPECT_EQ(view->baseList->columnCount, 2);
        EXPECT_EQ(view->baseList->rowCount, 4);
        EXPECT_EQ(view->classItemList.size(), c.cells) << c.items << " items";
        EXPECT_EQ(view->baseList->itemDictionary.size(), c.cells) << c.items << " items";
        view->gameObject()->transform()->parent()->gameObject()->SetActive(false);
    }
}

TEST_F(ScrollViewTest, CellsSitInRowsAndAPartialLastRowHasItsRoom) {
    MyScrollView* view = Make(200, 300);
    view->SetParam(Items(5), Fill(), cellTemplate->transform(), nullptr, -1);
    ScrollViewSetter& s = *view->baseList;
    EXPECT_FLOAT_EQ(s.overAllLength, 300);  // three rows for five items in two columns
    // Positions are cell centres: item i has x = 50 + 100 * (i % 2) and y = -50 - 100 * (i / 2).
    // Item 4 is alone in the third row at 50, -250.
    const Vector3 expected[] = {{50, -50, 0}, {150, -50, 0}, {50, -150, 0}, {150, -150, 0}, {50, -250, 0}};
    for (int i = 0; i < 5; ++i) {
        Transform* t = s.itemDictionary[i].transform.get();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->localPosition(), expected[i]) << "cell " << i;
        EXPECT_EQ(t->gameObject()->name(), std::to_string(i));
    }
}

TEST_F(ScrollViewTest, ScrollingMovesCellsThatLeftTheViewToTheOtherEnd) {
    MyScrollView* view = Make(200, 300);
    view->SetParam(Items(12), Fill(), cellTemplate->transform(), nullptr, -1);
    ScrollViewSetter& s = *view->baseList;
    Transform* content = s.content.get();
    content->set_localPosition({0, 250, 0});  // two and a half rows up
    s.OnValueChange({0, 0.5f});
    // The first visible index is 5: cells 0 to 3 (above the window, with items 8 to 11) moved down.
    std::vector<int> keys;
    for (auto& [k, pair] : s.itemDictionary) keys.push_back(k);
    // Index 5 is in the row that starts with 4, so that row stays whole. The four freed cells take
    // the items after 7, which keeps the number of cells at eight. The keys come out in ascending
    // order without sorting.
    EXPECT_EQ(keys, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
    // Item 9 has row 9 / 2 = 4 and column 1, hence y -450 and x 150. Name, content and position
    // are checked together, since a reused cell must change all three.
    Transform* moved = s.itemDictionary[9].transform.get();
    EXPECT_EQ(moved->gameObject()->name(), "9");
    EXPECT_EQ(moved->gameObject()->GetComponent<Cell>()->shown, 9);
    EXPECT_FLOAT_EQ(moved->localPosition().y, -450);  // row 4
    EXPECT_FLOAT_EQ(moved->localPosition().x, 150);
    // And back up.
    content->set_localPosition({0, 0, 0});
    s.OnValueChange({0, 1});
    keys.clear();
    for (auto& [k, pair] : s.itemDictionary) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FLOAT_EQ(s.itemDictionary[1].transform->localPosition().y, -50);
}

TEST_F(ScrollViewTest, ClickRuleAndOneScrollListenerPerView) {
    MyScrollView* view = Make(200, 300);
    std::vector<UIMyScrollViewItemBase*> heard;
    auto onClick = [&](UIMyScrollViewItemBase* c) { heard.push_back(c); };
    view->SetParam(Items(3), Fill(), cellTemplate->transform(), onClick, 1);
    ScrollViewSetter& s = *view->baseList;
    Cell* selected = s.itemDictionary[1].transform->gameObject()->GetComponent<Cell>();
    // The last argument of SetParam is the index to select, and filling clicks that cell through
    // the normal path, so the listener has already heard one click before the button is raised.
    EXPECT_EQ(selected->clicks, 1);  // the selected index is clicked while filling
    EXPECT_EQ(s.lastSelectedItem.get(), selected);
    Button* button = selected->GetComponent<Button>();
    button->onClick.Raise();
    EXPECT_EQ(selected->clicks, 2);
    EXPECT_EQ(s.lastSelectedItem.get(), selected);
    EXPECT_EQ(heard.size(), 2u);

    auto* scroll = view->GetComponent<ScrollRect>();
    view->SetParam(Items(4), Fill(), cellTemplate->transform(), onClick, -1);
    view->SetParam(Items(4), Fill(), cellTemplate->transform(), onClick, -1);
    // Two more fills must not stack up scroll listeners, or each scroll would be handled several
    // times.
    EXPECT_EQ(scroll->onValueChanged.Count(), 1u);
    // A new fill destroyed the old cells and forgot them.
    EXPECT_EQ(s.itemDictionary.size(), 4u);
    // Lets a frame pass after the refills. An entry left over from an earlier fill would then
    // refer to a destroyed cell and test false.
    world.Step(1 / 60.f);
    for (auto& [k, pair] : s.itemDictionary) EXPECT_TRUE(pair.transform) << k;
}

TEST_F(ScrollViewTest, AViewTooSmallForACellIsRefused) {
    LogCapture log;
    MyScrollView* view = Make(50, 300);  // narrower than a cell: no column
    view->SetParam(Items(3), Fill(), cellTemplate->transform(), nullptr, -1);
    EXPECT_TRUE(view->classItemList.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "too small"));
}

TEST_F(ScrollViewTest, PlacingTheContentBeforeAnyFillGivesNoNaN) {
    MyScrollView* view = Make(200, 300);
    // The typed empty callback picks the overload that also takes a start level. Twenty items in
    // two columns make 10 rows; the content goes to (10 - 1) * 100 = 900, while CurrLevel is 8,
    // the first row of the last window with three full rows.
    view->SetParam(Items(20), Fill(), cellTemplate->transform(), std::function<void(Vector2)>(), 10, -1);
    ScrollViewSetter& s = *view->baseList;
    Vector3 c = s.content->localPosition();
    EXPECT_FALSE(std::isnan(c.y));
    EXPECT_FLOAT_EQ(c.y, 900);  // (level - 1) rows up
    EXPECT_EQ(s.CurrLevel, 8);
    EXPECT_FALSE(std::isnan(view->GetComponent<ScrollRect>()->verticalNormalizedPosition()));
}

std::vector<int> Keys(const ScrollViewSetter& s) {
    std::vector<int> keys;
    for (auto& [k, pair] : s.itemDictionary) keys.push_back(k);
    return keys;
}

// 300 wide and 200 high: 4 columns of 2 rows, filled column by column, scrolled sideways.
TEST_F(ScrollViewTest, AHorizontalViewFillsByColumnsAndScrollsSideways) {
    MyScrollView* view = Make(300, 200, false);
    view->SetParam(Items(20), Fill(), cellTemplate->transform(), nullptr, -1);
    ScrollViewSetter& s = *view->baseList;
    // The roles swap: 300 / 100 plus one spare gives 4 columns, and 200 / 100 gives 2 rows. Twenty
    // items fill 10 columns, 1000 long, and the content is made one cell wider than that.
    EXPECT_EQ(s.columnCount, 4);
    EXPECT_EQ(s.rowCount, 2);
    EXPECT_FLOAT_EQ(s.overAllLength, 1000);
    EXPECT_EQ(s.content->gameObject()->GetComponent<RectTransform>()->sizeDelta, Vector2(1100, 0));
    // Counting runs down a column first: item 3 has column 3 / 2 = 1 and row 1, so it sits at 150,
    // -150.
    EXPECT_EQ(s.itemDictionary[3].transform->localPosition(), Vector3(150, -150, 0));
    s.content->set_localPosition({-250, 0, 0});  // two and a half columns along
    s.OnValueChange({0.25f, 0});
    EXPECT_EQ(Keys(s), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
    Transform* moved = s.itemDictionary[9].transform.get();
    EXPECT_EQ(moved->gameObject()->GetComponent<Cell>()->shown, 9);
    EXPECT_EQ(moved->localPosition(), Vector3(450, -150, 0));  // column 4, second row
    s.content->set_localPosition({0, 0, 0});
    s.OnValueChange({0, 0});
    EXPECT_EQ(Keys(s), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(s.itemDictionary[1].transform->localPosition(), Vector3(50, -150, 0));
}

// UpdataCacha refills the cells the new list has; scrolling afterwards never reads past a shorter
// list, and the cells that still have a record keep refilling.
TEST_F(ScrollViewTest, UpdataCachaRefillsAndAShorterListIsNeverReadPast) {
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        MyScrollView* view = vertical ? Make(200, 300) : Make(300, 200, false);
        view->SetParam(Items(20), Fill(), cellTemplate->transform(), nullptr, -1);
        ScrollViewSetter& s = *view->baseList;
        // Two items share a row or column of 100, so `cells` items are 50 each: scrollTo(5) moves
        // the content by 250. The value passed to OnValueChange is the same each time; the window
        // follows from the content's position.
        auto scrollTo = [&](float cells) {
            s.content->set_localPosition(vertical ? Vector3(0, 100 * cells / 2, 0)
                                                  : Vector3(-100 * cells / 2, 0, 0));
            s.OnValueChange({0, 0});
        };
        std::vector<int> doubled;
        // The values are 100 + index, so a cell showing 105 proves that item 5 was filled again
        // from the new list and did not just keep its old 5.
        for (int i = 0; i < 20; ++i) doubled.push_back(100 + i);
        view->UpdataCacha(doubled);
        EXPECT_EQ(s.itemDictionary[5].transform->gameObject()->GetComponent<Cell>()->shown, 105);
        EXPECT_EQ(view->classItemList.size(), 8u);

        scrollTo(5);
        scrollTo(13);  // the cells now hold items 12 to 19
        EXPECT_EQ(Keys(s), (std::vector<int>{12, 13, 14, 15, 16, 17, 18, 19}));
        view->UpdataCacha(Items(6));
        scrollTo(0);  // back to the top: items 4 and 5 for 12 and 13, nothing past the list for the rest
        // With eight cells, going back one window takes 8 off an index: 12 becomes 4 and 13
        // becomes 5, but 14 would become 6, past a list that ends at 5. Those cells keep their old
        // keys.
        EXPECT_EQ(Keys(s), (std::vector<int>{4, 5, 14, 15, 16, 17, 18, 19}));
        EXPECT_EQ(s.itemDictionary[5].transform->gameObject()->GetComponent<Cell>()->shown, 5);
        view->gameObject()->transform()->parent()->gameObject()->SetActive(false);
    }
}

TEST_F(ScrollViewTest, SelectItemMarksOnlyThatRecord) {
    MyScrollView* view = Make(200, 300);
    view->SetParam(Items(5), Fill(), cellTemplate->transform(), nullptr, -1);
    struct Case {
        int index;
        int selected;  // which record ends selected, -1 for none
    };
    // Record 0 is selected just before -1 is passed, so that case shows that a negative index
    // clears the selection. Index 5 is one past the last of five records and must select nothing.
    for (Case c : {Case{3, 3}, Case{0, 0}, Case{-1, -1}, Case{5, -1}}) {
        view->SelectItem(c.index);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(view->itemInfoList[i]->bSelectedState, i == c.selected) << c.index << " record " << i;
        // The view's worker reads the same records.
        EXPECT_EQ(view->baseList->dataList[0]->bSelectedState, c.selected == 0);
    }
}

// Keeps the history of selection changes and not just the latest state, so a repeated or missing
// call shows up in the test.
struct Entry : ListView::ListViewItem {
    std::vector<bool> looks;
    void onSelected(bool s) override { looks.push_back(s); }
};

// A plain TEST has no fixture to register the types, so that is done here, before the world
// creates objects that use them.
TEST(ListViewTest, SelectionMovesAndRemovalsReturnToThePools) {
    engine::RegisterUITypes();
    RegisterGameUITypes();
    TypeRegistry::Instance().Register<Entry, ListView::ListViewItem>("ListViewTestEntry");
    TypeRegistry::Instance().Register<PoolManager, Behaviour>("PoolManager");
    World world;
    auto* pools = world.CreateGameObject("Pools")->AddComponent<PoolManager>();
    GameObject* tmpl = world.CreateGameObject("Entry", nullptr, world.templateScene());
    tmpl->AddComponent<Entry>();
    auto* list = world.CreateGameObject("List")->AddComponent<ListView>();
    std::vector<ListView::ListViewItem*> selections;
    list->onItemSelected = [&](ListView::ListViewItem* i) { selections.push_back(i); };
    Entry* e[3];
    // The loop variable is a reference to the pointer, so the pooled entries end up in e and can
    // be clicked and checked later.
    for (auto*& entry : e) {
        entry = pools->GetFromPool(tmpl)->GetComponent<Entry>();
        list->AddItem(entry);
    }
    PointerEventData click;
    e[0]->OnPointerClick(click);
    e[1]->OnPointerClick(click);
    EXPECT_EQ(list->SelectedItem(), e[1]);
    // Selecting the second entry must switch off the first one exactly once. The listener hears
    // just the two selections and not the deselection in between.
    EXPECT_EQ(e[0]->looks, (std::vector<bool>{true, false}));
    EXPECT_EQ(selections.size(), 2u);

    // Indices one below and one past the valid range 0 to 2 are ignored, and the list keeps its
    // three entries.
    for (int bad : {-1, 3}) list->RemoveAt(bad);
    EXPECT_EQ(list->items.size(), 3u);
    list->RemoveAt(0);
    EXPECT_EQ(list->items.size(), 2u);
    EXPECT_FALSE(e[0]->gameObject()->activeSelf());  // back in its pool
    list->RemoveAll();
    EXPECT_TRUE(list->items.empty());
    EXPECT_EQ(list->SelectedItem(), nullptr);
    // One entry came back through RemoveAt and two through RemoveAll. The pool is looked up by the
    // template's name, so the three are counted under "Entry".
    EXPECT_EQ(pools->IdleCount("Entry"), 3u);
}

}  // namespace
