#include <gtest/gtest.h>

#include "UITestUtil.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PointerEventSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

// A 400 x 300 panel with its lower-left corner at (100, 100), so its upper-left is (100, 400).
struct Panel {
    World world;
    GameObject* panel;
    std::vector<GameObject*> cells;
    explicit Panel(int children) {
        GameObject* canvas = MakeCanvas(world);
        panel = MakeRect(world, "Panel", canvas, {300, 250}, {400, 300}, false);
        for (int i = 0; i < children; ++i)
            cells.push_back(MakeRect(world, "Cell", panel, {0, 0}, {30 + 10.f * i, 20}, false));
    }
    // Upper-left corner of cell i, relative to the panel's upper-left corner (y down).
    Vector2 Corner(int i) const {
        Rect r = RectTransform::CanvasRectOf(cells[static_cast<size_t>(i)]);
        return {r.x - 100, 400 - r.yMax()};
    }
};

struct GridCase {
    const char* name;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Constraint constraint;
    int count;
    int children;
    std::vector<Vector2> corners;
};

class GridLayout : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridLayout, PlacesCellsInOrder) {
    const GridCase& c = GetParam();
    Panel p(c.children);
    auto* grid = p.panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding = {20, 0, 30, 0};
    grid->startAxis = c.axis;
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    p.world.System<PointerEventSystem>().LayoutAll();
    for (size_t i = 0; i < c.corners.size(); ++i) {
        Vector2 at = p.Corner(static_cast<int>(i));
        EXPECT_NEAR(at.x, c.corners[i].x, 1e-3) << "cell " << i;
        EXPECT_NEAR(at.y, c.corners[i].y, 1e-3) << "cell " << i;
        EXPECT_FLOAT_EQ(RectTransform::CanvasRectOf(p.cells[i]).width, 100) << "cell " << i;
    }
}

using Axis = GridLayoutGroup::Axis;
using Constraint = GridLayoutGroup::Constraint;
INSTANTIATE_TEST_SUITE_P(Grids, GridLayout,
                         ::testing::Values(
                             // Three columns, five cells: the partial last row is laid out too.
                             GridCase{"FixedColumnsPartialRow",
                                      Axis::Horizontal,
                                      Constraint::FixedColumnCount,
                                      3,
                                      5,
                                      {{20, 30}, {130, 30}, {240, 30}, {20, 85}, {130, 85}}},
                             // Fill columns first with two rows.
                             GridCase{"FixedRowsVerticalAxis",
                                      Axis::Vertical,
                                      Constraint::FixedRowCount,
                                      2,
                                      5,
                                      {{20, 30}, {20, 85}, {130, 30}, {130, 85}, {240, 30}}},
                             // (400 - 20 + 10) / 110 = 3 columns fit.
                             GridCase{"FlexibleFitsTheWidth",
                                      Axis::Horizontal,
                                      Constraint::Flexible,
                                      0,
                                      4,
                                      {{20, 30}, {130, 30}, {240, 30}, {20, 85}}},
                             // A count of 0 read from content acts as 1, never a division by zero.
                             GridCase{"ZeroCountActsAsOne",
                                      Axis::Horizontal,
                                      Constraint::FixedColumnCount,
                                      0,
                                      2,
                                      {{20, 30}, {20, 85}}}),
                         [](const ::testing::TestParamInfo<GridCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(GridLayoutTest, RefusesAColumnCountBelowOne) {
    LogCapture log;
    Panel p(0);
    auto* grid = p.panel->AddComponent<GridLayoutGroup>();
    grid->set_constraintCount(4);
    grid->set_constraintCount(0);
    EXPECT_EQ(grid->constraintCount, 4);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(GridLayoutTest, InactiveChildrenTakeNoCell) {
    Panel p(3);
    auto* grid = p.panel->AddComponent<GridLayoutGroup>();
    grid->constraint = Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    p.cells[0]->SetActive(false);
    p.world.System<PointerEventSystem>().LayoutAll();
    EXPECT_FLOAT_EQ(p.Corner(1).y, 0);
    EXPECT_FLOAT_EQ(p.Corner(2).y, 100);
}

TEST(LineLayoutTest, VerticalStacksChildrenWithTheirOwnHeights) {
    Panel p(3);
    p.cells[1]->GetComponent<RectTransform>()->sizeDelta = {30, 40};
    auto* column = p.panel->AddComponent<VerticalLayoutGroup>();
    column->spacing = 5;
    column->padding = {10, 10, 7, 0};
    p.world.System<PointerEventSystem>();
    p.world.Step(1 / 60.f);  // laid out at the end of the frame
    EXPECT_FLOAT_EQ(p.Corner(0).y, 7);
    EXPECT_FLOAT_EQ(p.Corner(1).y, 32);
    EXPECT_FLOAT_EQ(p.Corner(2).y, 77);
    EXPECT_FLOAT_EQ(p.Corner(2).x, 10);
    column->childControlCross = true;
    p.world.System<PointerEventSystem>().LayoutAll();
    EXPECT_FLOAT_EQ(RectTransform::CanvasRectOf(p.cells[0]).width, 380);
}

TEST(LineLayoutTest, HorizontalRowsUpChildrenWithTheirOwnWidths) {
    Panel p(3);  // widths 30, 40, 50
    auto* row = p.panel->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 2;
    p.world.System<PointerEventSystem>().LayoutAll();
    EXPECT_FLOAT_EQ(p.Corner(0).x, 0);
    EXPECT_FLOAT_EQ(p.Corner(1).x, 32);
    EXPECT_FLOAT_EQ(p.Corner(2).x, 74);
    EXPECT_FLOAT_EQ(p.Corner(2).y, 0);
}

TEST(LineLayoutTest, NestedGroupsLayOutParentsFirst) {
    Panel p(0);
    GameObject* inner = MakeRect(p.world, "Inner", p.panel, {0, 0}, {100, 100}, false);
    GameObject* leaf = MakeRect(p.world, "Leaf", inner, {0, 0}, {10, 10}, false);
    p.panel->AddComponent<VerticalLayoutGroup>()->padding = {50, 0, 60, 0};
    inner->AddComponent<VerticalLayoutGroup>()->padding = {5, 0, 5, 0};
    p.world.System<PointerEventSystem>().LayoutAll();
    Rect r = RectTransform::CanvasRectOf(leaf);
    EXPECT_FLOAT_EQ(r.x, 100 + 55);
    EXPECT_FLOAT_EQ(r.yMax(), 400 - 65);
}

// The layout remembers the groups it found: one added later is laid out, one destroyed is not
// touched again, and a group switched off and on again is skipped, then laid out.
TEST(LineLayoutTest, GroupsAddedOrDestroyedAfterALayoutAreSeen) {
    Panel p(2);
    auto& pointer = p.world.System<PointerEventSystem>();
    pointer.LayoutAll();  // no group yet
    auto* column = p.panel->AddComponent<VerticalLayoutGroup>();
    column->padding = {0, 0, 9, 0};
    pointer.LayoutAll();
    EXPECT_FLOAT_EQ(p.Corner(0).y, 9);

    GameObject* other = MakeRect(p.world, "Other", p.panel, {0, 0}, {100, 100}, false);
    GameObject* leaf = MakeRect(p.world, "Leaf", other, {0, 0}, {10, 10}, false);
    other->AddComponent<VerticalLayoutGroup>()->padding = {3, 0, 4, 0};
    pointer.LayoutAll();
    EXPECT_FLOAT_EQ(RectTransform::CanvasRectOf(leaf).x, 100 + 3);
    Object::Destroy(other);
    p.world.Step(1 / 60.f);
    pointer.LayoutAll();  // the destroyed group is not reached (the sanitizer build would see it)
    EXPECT_FLOAT_EQ(p.Corner(0).y, 9);

    column->set_enabled(false);
    column->padding = {0, 0, 20, 0};
    pointer.LayoutAll();
    EXPECT_FLOAT_EQ(p.Corner(0).y, 9);
    column->set_enabled(true);
    pointer.LayoutAll();
    EXPECT_FLOAT_EQ(p.Corner(0).y, 20);
}

}  // namespace

// A canvas inside another that keeps a scaler of its own lays its children out in its reference
// units, scaled to the rectangle it fills; without the scaler it lays out in its parent's units.
TEST(NestedCanvasTest, AScalingCanvasLaysOutInItsOwnReferenceUnits) {
    World world;
    GameObject* screen = uitest::MakeCanvas(world);
    screen->GetComponent<Canvas>()->referenceResolution = {1920, 1080};
    struct Case {
        bool scales;
        float match;
        Rect expected;  // of a 200 x 50 rectangle at (640, 100) of the inner canvas
    } cases[] = {
        {true, 1, Rect(810, 112.5f, 300, 75)},  // by the height: 1080 / 720 = 1.5
        {true, 0, Rect(810, 112.5f, 300, 75)},  // by the width: 1920 / 1280 = 1.5 too
        {false, 1, Rect(540, 75, 200, 50)},     // the parent's units
    };
    for (const Case& c : cases) {
        GameObject* inner = world.CreateGameObject("Inner", screen->transform());
        auto* rt = inner->AddComponent<RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        auto* canvas = inner->AddComponent<Canvas>();
        canvas->referenceResolution = {1280, 720};
        canvas->scaleInParent = c.scales;
        canvas->matchWidthOrHeight = c.match;
        GameObject* link = uitest::MakeRect(world, "Link", inner, {640, 100}, {200, 50});
        const Rect r = RectTransform::CanvasRectOf(link);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
        Object::DestroyImmediate(inner);
    }
}
