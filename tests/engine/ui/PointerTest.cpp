/*
 * Builds small scenes of rectangles on a canvas and drives PointerEventSystem with scripted
 * presses, moves and drags. A raycast picks the top-most object at a point, and pointer events go
 * from there to the handlers. The hit cases start from the same two overlapping rectangles and
 * change what lies on top or what may catch the ray. The later tests put widgets on such
 * rectangles and check their state and callbacks. Positions are in canvas units, with y growing
 * upwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UITestUtil.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/PointerEventSystem.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

// Back (300..700) under Front (400..600), both centred on the canvas; Front is the later sibling.
struct Scene {
    World world;
    GameObject* canvas;
    GameObject* back;
    GameObject* front;
    Scene() {
        canvas = MakeCanvas(world);
        back = MakeRect(world, "Back", canvas, {500, 500}, {400, 400});
        front = MakeRect(world, "Front", canvas, {500, 500}, {200, 200});
    }
    // Gives an empty string when nothing is hit, so a failing case prints names instead of
    // pointers.
    std::string HitAt(Vector2 p) {
        GameObject* hit = world.System<PointerEventSystem>().Raycast(p);
        return hit ? hit->name() : "";
    }
};

struct HitCase {
    const char* name;
    // Changes the scene after it is built; null leaves it as it is.
    std::function<void(Scene&)> setup;
    Vector2 point;
    const char* expected;
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, FindsTheTopMostBlockingRect) {
    const HitCase& c = GetParam();
    Scene s;
    // Calling an empty std::function throws, so cases without a setup have to be skipped here.
    if (c.setup) c.setup(s);
    EXPECT_EQ(s.HitAt(c.point), c.expected);
}

// Adds another CanvasGroup on each call, so a case that sets two fields on one group must keep the
// pointer it gets.
CanvasGroup* Group(GameObject* go) {
    return go->AddComponent<CanvasGroup>();
}

// (500, 500) lies in both rectangles and (320, 320) only in Back. Cases that take Front out of
// play expect Back and not an empty name, which shows that the ray goes on to what lies beneath. A
// rectangle's maximum edge does not belong to it: x = 600 is already outside Front.
INSTANTIATE_TEST_SUITE_P(
    Rects, HitTest,
    ::testing::Values(
        HitCase{"OverlapTakesTheLaterSibling", nullptr, {500, 500}, "Front"},
        HitCase{"OnlyTheLowerRectThere", nullptr, {320, 320}, "Back"},
        HitCase{"OutsideEverything", nullptr, {50, 50}, ""},
        HitCase{"MaximumEdgeIsOutside", nullptr, {600, 500}, "Back"},
        HitCase{"DrawOrderFollowsSiblingOrder",
                [](Scene& s) { s.front->transform()->SetAsFirstSibling(); },
                {500, 500},
                "Back"},
        HitCase{"InactiveObject", [](Scene& s) { s.front->SetActive(false); }, {500, 500}, "Back"},
        HitCase{
            "InactiveParent",
            [](Scene& s) {
                GameObject* holder = MakeRect(s.world, "Holder", s.canvas, {500, 500}, {1000, 1000}, false);
                s.front->transform()->SetParent(holder->transform(), false);
                // Centres Front on Holder, so that it would still cover (500, 500) if Holder were
                // active. Without this the case could pass merely because Front had moved away.
                s.front->GetComponent<RectTransform>()->set_anchoredPosition({0, 0});
                s.front->GetComponent<RectTransform>()->anchorMin = {0.5f, 0.5f};
                s.front->GetComponent<RectTransform>()->anchorMax = {0.5f, 0.5f};
                // Front's own active flag stays on; being under an inactive parent must be enough
                // to take it out.
                holder->SetActive(false);
            },
            {500, 500},
            "Back"},
        HitCase{"GroupLetsRaysThrough",
                [](Scene& s) { Group(s.front)->blocksRaycasts = false; },
                {500, 500},
                "Back"},
        HitCase{"TransparentGroup", [](Scene& s) { Group(s.front)->alpha = 0; }, {500, 500}, "Back"},
        HitCase{"HalfTransparentGroupStillBlocks",
                [](Scene& s) { Group(s.front)->alpha = 0.5f; },
                {500, 500},
                "Front"},
        HitCase{"NonInteractableGroupStillBlocks",
                [](Scene& s) { Group(s.front)->interactable = false; },
                {500, 500},
                "Front"},
        HitCase{"DisabledGroupDoesNothing",
                [](Scene& s) {
                    CanvasGroup* g = Group(s.front);
                    g->blocksRaycasts = false;
                    // With the group enabled this setup would let the ray through to Back; a
                    // disabled group must have no say.
                    g->set_enabled(false);
                },
                {500, 500},
                "Front"},
        HitCase{"GroupOnParentAppliesToChildren",
                [](Scene& s) {
                    // Positions count from the parent's lower-left corner, so (100, 100) is
                    // Front's centre and the child covers the tested point. It would be hit if the
                    // group on Front did not reach down to it.
                    MakeRect(s.world, "Child", s.front, {100, 100}, {50, 50});
                    Group(s.front)->blocksRaycasts = false;
                },
                {500, 500},
                "Back"},
        HitCase{"ChildGroupIgnoringParents",
                [](Scene& s) {
                    GameObject* child = MakeRect(s.world, "Child", s.front, {100, 100}, {50, 50});
                    Group(s.front)->blocksRaycasts = false;
                    // Cuts the child off from Front's group, so it blocks the ray although Front
                    // itself still lets rays through.
                    Group(child)->ignoreParentGroups = true;
                },
                {500, 500},
                "Child"},
        HitCase{"NotARaycastTarget",
                [](Scene& s) { s.front->GetComponent<Image>()->raycastTarget = false; },
                {500, 500},
                "Back"},
        HitCase{"TransparentColourStillCatches",
                [](Scene& s) { s.front->GetComponent<Image>()->color.a = 0; },
                {500, 500},
                "Front"},
        HitCase{"DisabledGraphic",
                [](Scene& s) { s.front->GetComponent<Image>()->set_enabled(false); },
                {500, 500},
                "Back"},
        HitCase{"HigherCanvasDrawsAbove",
                [](Scene& s) {
                    // The order of 5 puts this canvas above the scene's own, so Cover wins over
                    // Front.
                    GameObject* top = MakeCanvas(s.world, "Top", 5);
                    MakeRect(s.world, "Cover", top, {500, 500}, {100, 100});
                },
                {500, 500},
                "Cover"},
        HitCase{"LowerCanvasDrawsBelow",
                [](Scene& s) {
                    // This canvas is created after the scene's own yet must lie beneath it: the
                    // sorting order decides, not the order of creation.
                    GameObject* under = MakeCanvas(s.world, "Under", -1);
                    MakeRect(s.world, "Cover", under, {500, 500}, {100, 100});
                },
                {500, 500},
                "Front"},
        HitCase{"ScaledRect",
                [](Scene& s) {
                    // Scaling by 2 around the centre makes Front cover 300 to 700, which takes in
                    // (320, 320).
                    s.front->transform()->set_localScale({2, 2, 1});
                },
                {320, 320},
                "Front"},
        HitCase{"StretchedAnchors",
                [](Scene& s) {
                    auto* rt = s.front->GetComponent<RectTransform>();
                    rt->anchorMin = {0, 0};
                    rt->anchorMax = {1, 1};
                    // With anchors on opposite corners, sizeDelta is added to the size of the 1000
                    // x 1000 canvas: 900 a side, centred, so from 50 to 950. (60, 60) is just
                    // inside.
                    rt->sizeDelta = {-100, -100};
                    rt->set_anchoredPosition({0, 0});
                },
                {60, 60},
                "Front"}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST(RectTransformTest, AnchorsAndPivotPlaceTheRect) {
    World world;
    GameObject* canvas = MakeCanvas(world);
    GameObject* go = world.CreateGameObject("R", canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {1, 1};  // the canvas's upper-right corner
    rt->pivot = {1, 1};
    rt->sizeDelta = {200, 100};
    rt->set_anchoredPosition({-10, -20});
    Rect r = rt->CanvasRect();
    // Anchor and pivot are both the upper-right corner, so the offset places that corner at (990,
    // 980). Taking off the size of 200 x 100 gives the lower-left corner at (790, 880).
    EXPECT_FLOAT_EQ(r.x, 790);
    EXPECT_FLOAT_EQ(r.y, 880);
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_FLOAT_EQ(r.height, 100);
}

// A receiver whose method is found through its registered name, not through a handler interface.
struct Counter : Component {
    int clicks = 0;
    void Hit() { ++clicks; }
};

TEST(PointerTest, ButtonClicksOnlyWhenReachableAndInteractable) {
    Scene s;
    auto* button = s.back->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add(&clicks, [&] { ++clicks; });
    PointerEventSystem& ui = s.world.System<PointerEventSystem>();

    // This point is over Back alone, so the press reaches the button.
    ui.Click({320, 320});
    EXPECT_EQ(clicks, 1);
    // Front covers the middle and takes no clicks: the button beneath is not pressed.
    ui.Click({500, 500});
    EXPECT_EQ(clicks, 1);
    // A click on a child of the button reaches the button.
    MakeRect(s.world, "Label", s.back, {50, 50}, {40, 40});
    ui.Click({320, 320});
    EXPECT_EQ(clicks, 2);

    button->interactable = false;
    ui.Click({320, 320});
    EXPECT_EQ(clicks, 2);
    button->interactable = true;
    // The button's own flag is on again, so it is the group two levels of control above it, on the
    // canvas, that stops this click. Either flag is enough to do so.
    Group(s.canvas)->interactable = false;
    ui.Click({320, 320});
    EXPECT_EQ(clicks, 2);
}

TEST(PointerTest, NonInteractableButtonOnTopSwallowsTheClick) {
    Scene s;
    auto* below = s.back->AddComponent<Button>();
    auto* above = s.front->AddComponent<Button>();
    int belowClicks = 0, aboveClicks = 0;
    below->onClick.Add(&belowClicks, [&] { ++belowClicks; });
    above->onClick.Add(&aboveClicks, [&] { ++aboveClicks; });
    // The button no longer reacts but its rectangle still catches the ray, so the click ends there
    // and must not fall through to the button below.
    above->interactable = false;
    s.world.System<PointerEventSystem>().Click({500, 500});
    EXPECT_EQ(aboveClicks, 0);
    EXPECT_EQ(belowClicks, 0);
}

TEST(PointerTest, ReleaseElsewhereOrAfterADragIsNoClick) {
    Scene s;
    auto* button = s.front->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add(&clicks, [&] { ++clicks; });
    PointerEventSystem& ui = s.world.System<PointerEventSystem>();
    ui.PointerDown({500, 500});
    // Released over Back, which is not the object that was pressed, so no click is raised.
    ui.PointerUp({320, 320});
    EXPECT_EQ(clicks, 0);
    ui.PointerDown({500, 500});
    // A shift of 2 units stays under the drag threshold and still counts as a click.
    ui.PointerUp({502, 500});
    EXPECT_EQ(clicks, 1);
}

// Writes the name of each event into a single list, so that the order across the different handler
// interfaces can be compared.
struct EventLog : Behaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
    std::vector<std::string> events;
    Vector2 dragged;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        events.push_back("drag");
        // Adds up the deltas, so the test can tell how much of the movement was reported as
        // dragging.
        dragged = dragged + e.delta;
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
};

TEST(PointerTest, DragEventsInOrderAfterTheThreshold) {
    Scene s;
    auto* log = s.front->AddComponent<EventLog>();
    PointerEventSystem& ui = s.world.System<PointerEventSystem>();
    ui.PointerDown({450, 500});
    ui.PointerMove({455, 500});  // under the threshold: no drag yet
    ui.PointerMove({470, 500});
    ui.PointerMove({490, 500});
    ui.PointerUp({490, 500});
    // No move came before the press, so the press itself brings "enter". The move to 470 crosses
    // the threshold and gives both "begin" and the first "drag"; on release, "up" comes before
    // "end".
    const std::vector<std::string> expected = {"enter", "down", "begin", "drag", "drag", "up", "end"};
    EXPECT_EQ(log->events, expected);
    // 15 from 455 to 470 plus 20 from 470 to 490. The first 5 units, moved before the drag began,
    // are in no event.
    EXPECT_FLOAT_EQ(log->dragged.x, 35);  // the drag carries each move's delta
    // Outside both rectangles, so the pointer leaves Front.
    ui.PointerMove({50, 50});
    EXPECT_EQ(log->events.back(), "exit");
}

TEST(PointerTest, SliderFollowsPressAndDrag) {
    Scene s;
    auto* slider = s.back->AddComponent<Slider>();
    slider->maxValue = 10;
    std::vector<float> heard;
    slider->onValueChanged.Add(&heard, [&](float v) { heard.push_back(v); });
    PointerEventSystem& ui = s.world.System<PointerEventSystem>();
    // Back spans 300 to 700, so pressing at 400 gives (400 - 300) / 400 = 0.25 of 10, which is
    // 2.5. Moving on to 800 passes the end and the value stops at 10.
    ui.Drag({400, 320}, {800, 320});  // from a quarter of the way to past the end
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // The first value heard comes from the press itself, before any dragging.
    EXPECT_FLOAT_EQ(heard.front(), 2.5f);
    slider->wholeNumbers = true;
    // Values set from code follow the same rules: 3.6 is rounded to 4, and -5 below is held at the
    // minimum, 0.
    slider->set_value(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    slider->set_value(-5);
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST(PointerTest, TogglesInAGroupKeepOneOn) {
    World world;
    GameObject* canvas = MakeCanvas(world);
    auto* group = canvas->AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        // The toggles are centred at x = 100, 300 and 500, so a click at (300, 100) hits the
        // second one.
        GameObject* go = MakeRect(world, "T", canvas, {100.f + 200 * i, 100}, {100, 100});
        toggles[i] = go->AddComponent<Toggle>();
        toggles[i]->isOn = i == 0;
        toggles[i]->group = group;
        toggles[i]->OnEnable();  // registered after the group field was set
    }
    PointerEventSystem& ui = world.System<PointerEventSystem>();
    // Turning the second toggle on must turn the first one off through the group they share.
    ui.Click({300, 100});
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[1]->isOn);
    ui.Click({300, 100});  // the last one on stays on
    EXPECT_TRUE(toggles[1]->isOn);
    // Now a click on the toggle that is on may turn it off and leave the group with none on.
    group->allowSwitchOff = true;
    ui.Click({300, 100});
    EXPECT_FALSE(toggles[1]->isOn);
}

TEST(PointerTest, ScrollRectDragStaysInsideTheContent) {
    World world;
    GameObject* canvas = MakeCanvas(world);
    GameObject* view = MakeRect(world, "View", canvas, {500, 500}, {200, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    // Allows vertical scrolling only, so the content's x must stay 0 throughout.
    scroll->horizontal = false;
    GameObject* content = world.CreateGameObject("Content", view->transform());
    auto* rt = content->AddComponent<RectTransform>();
    // Anchor and pivot at the upper left make an offset of 0 mean the top of the content. A
    // growing y moves the content up and shows its lower part; with 600 in a view of 200, y can go
    // from 0 to 400.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = {200, 600};
    scroll->content = rt;
    std::vector<float> heard;
    scroll->onValueChanged.Add(&heard, [&](Vector2 v) { heard.push_back(v.y); });
    world.Step(1 / 60.f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top

    world.System<PointerEventSystem>().Drag({500, 450}, {500, 650});  // content moves up 200 of its 400 slack
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 200);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 0);
    world.Step(1 / 60.f);
    // There is one report in all, so the first step, with the content still at rest, must not have
    // raised one.
    ASSERT_EQ(heard.size(), 1u);
    // 1 is the top and 0 the bottom, so 200 of 400 is 1 - 0.5 = 0.5.
    EXPECT_FLOAT_EQ(heard[0], 0.5f);

    // A further 450 up from 200 would be 650, so the content must stop at its limit of 400.
    world.System<PointerEventSystem>().Drag({500, 450}, {500, 900});
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 400);
    scroll->set_verticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 0);
}

TEST(PointerTest, ContentListenersAreCalledByName) {
    LogCapture log;
    Scene s;
    auto& registry = TypeRegistry::Instance();
    // Binds the name "Hit" to the method, which is how the calls listed on the button below find
    // it.
    registry.Register<Counter>("PointerTestCounter").Message("Hit", &Counter::Hit);
    GameObject* receiver = s.world.CreateGameObject("Receiver");
    auto* counter = receiver->AddComponent<Counter>();
    auto* button = s.front->AddComponent<Button>();
    button->onClickCalls.push_back({receiver, "Hit"});
    // A call without a target must only give a warning; the valid call listed before it still
    // runs, once.
    button->onClickCalls.push_back({nullptr, "Hit"});
    s.world.System<PointerEventSystem>().Click({500, 500});
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "target object is missing"));
}

}  // namespace
