/*
 * Checks a canvas node's connection knobs: where they are placed and drawn, how clicks reach their
 * handlers, and how they hold their connections. A stub node supplies just a rectangle and knob
 * storage, and the fixture renders one knob at a time inside a simulated GUI event. Placement,
 * drawing and clicks all go through the knob's Render, so the tests repaint before they click.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemy/AICanvasNode.h"
#include "enemy/NodeKnob.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/imgui/GUISystem.h"

using engine::Rect;
using engine::Vector2;

namespace {

// A canvas node with just a rectangle and its two knobs; the editor operations do nothing.
class TestCanvasNode : public AICanvasNode {
public:
    Rect rect;
    std::shared_ptr<NodeKnob> parentKnob, childrenKnob;
    OnContextClickHandler contextClick;
    OnNodeKnobRemoveHandler removeKnob;

    // The knobs are 30 units in size, and the expected rectangles below are worked out from this
    // number.
    int KNOB_RENDER_HIGHT() const override { return 30; }
    void set_KNOB_RENDER_HIGHT(int) override {}
    std::string title() const override { return "node"; }
    void set_title(const std::string&) override {}
    Rect bounding() const override { return rect; }
    void set_bounding(const Rect& value) override { rect = value; }
    // The knob accessors are backed by real members, so a test can let the node own a knob and
    // drop it again.
    std::shared_ptr<NodeKnob> parent_NodeKnob() const override { return parentKnob; }
    void set_parent_NodeKnob(std::shared_ptr<NodeKnob> value) override { parentKnob = value; }
    std::shared_ptr<NodeKnob> subBehaviors_NodeKnob() const override { return childrenKnob; }
    void set_subBehaviors_NodeKnob(std::shared_ptr<NodeKnob> value) override { childrenKnob = value; }
    OnContextClickHandler& OnContextClick() override { return contextClick; }
    OnNodeKnobRemoveHandler& OnRemoveKnob() override { return removeKnob; }
    bool isDragging() const override { return false; }
    void set_isDragging(bool) override {}
    bool isSelected() const override { return false; }
    void set_isSelected(bool) override {}
    bool isSearch() const override { return false; }
    void set_isSearch(bool) override {}
    OnNodeKnobClickHandler _ParentKnobClickHandle() const override { return {}; }
    void set_ParentKnobClickHandle(OnNodeKnobClickHandler) override {}
    OnNodeKnobClickHandler _SubBehaviorKnobClickHandler() const override { return {}; }
    void set_SubBehaviorKnobClickHandler(OnNodeKnobClickHandler) override {}
    engine::GUIStyle nodeStyle() const override { return {}; }
    void set_nodeStyle(const engine::GUIStyle&) override {}
    void AddKnob(const std::string&, NodeKnobType, float) override {}
    void AddKnobWithEvent(const std::string&, NodeKnobType, int, float) override {}
    void RemoveKnob(NodeKnobType, const std::shared_ptr<NodeKnob>&) override {}
    void RegisterKnobEvent(NodeKnobType, OnNodeKnobClickHandler) override {}
    void Drag(const Vector2&) override {}
    void Render(bool, EnemyBehavior*) override {}
    bool ProcessEvent(engine::Event&) override { return false; }
    void OnNodeGUI(EnemyBehavior*) override {}
    Vector2 OnCreate() override { return {}; }
};

class NodeKnobTest : public ::testing::Test {
protected:
    // The node spans x from 100 to 300 and y from 50 to 130, with its centre at x = 200; the
    // positions in the tests follow from these edges.
    void SetUp() override { node.rect = Rect(100, 50, 200, 80); }
    // One GUI event with `knob` rendered in it.
    void Render(NodeKnob& knob, engine::EventType type, const Vector2& at) {
        engine::Event e(type, at);
        gui.Run(e, [&knob] { knob.Render(0, Rect()); });
    }
    // A click is two separate GUI events at one point, so the knob has to remember the press from
    // the first to the second.
    void Click(NodeKnob& knob, const Vector2& at) {
        Render(knob, engine::EventType::MouseDown, at);
        Render(knob, engine::EventType::MouseUp, at);
    }

    engine::World world;
    // Bound from the world when the fixture is constructed, so the world has to be declared before
    // it.
    engine::GUISystem& gui = world.System<engine::GUISystem>();
    TestCanvasNode node;
};

TEST_F(NodeKnobTest, CreateTakesItsValuesOverTheDefaults) {
    auto knob = NodeKnob::Create("k1", "Children", &node, NodeKnobType::SubBehavior, 12);
    EXPECT_EQ(knob->UID(), "k1");
    EXPECT_EQ(knob->Title(), "Children");
    EXPECT_EQ(knob->AICanvasNode(), &node);
    EXPECT_EQ(knob->KnobType(), NodeKnobType::SubBehavior);
    EXPECT_FLOAT_EQ(knob->LabelOffset(), 12);
    // A new knob has its size but no place yet; it stays at the origin until it is rendered.
    EXPECT_EQ(knob->Bounding(), Rect(0, 0, 30, 30));
    EXPECT_TRUE(knob->Knobs().empty());
}

TEST_F(NodeKnobTest, KnobsSitCentredAboveAndBelowTheirNode) {
    // Centring gives x = 100 + 200 / 2 - 30 / 2 = 185 for each kind. The child knob starts at the
    // node's lower edge, y = 50 + 80 = 130, and the parent knob ends at its upper edge, y = 50 -
    // 30 = 20.
    struct Case {
        NodeKnobType type;
        Rect at;
        std::string caption;
    } cases[] = {
        {NodeKnobType::SubBehavior, {185, 130, 30, 30}, "S"},
        {NodeKnobType::Parent, {185, 20, 30, 30}, "P"},
        // An unknown kind is centred but keeps its height and has no caption.
        {static_cast<NodeKnobType>(7), {185, 0, 30, 30}, ""},
    };
    for (const Case& c : cases) {
        auto knob = NodeKnob::Create("k", "t", &node, c.type, 40);
        Render(*knob, engine::EventType::Repaint, {});
        EXPECT_EQ(knob->Bounding(), c.at) << c.caption;
        // One entry in every round shows that the drawn list holds the latest event alone and
        // doesn't grow over the cases.
        ASSERT_EQ(gui.drawn().size(), 1u);
        EXPECT_EQ(gui.drawn()[0].text, c.caption);
        EXPECT_EQ(gui.drawn()[0].position, c.at);
    }
}

TEST_F(NodeKnobTest, AClickOnTheKnobRaisesOnClickWithIt) {
    auto knob = NodeKnob::Create("k", "t", &node, NodeKnobType::SubBehavior, 40);
    std::vector<NodeKnob*> clicked;
    // The first argument is only a key that identifies the subscriber; the same address takes the
    // handler off again below.
    knob->OnClick.Add(&clicked, [&clicked](NodeKnob* k) { clicked.push_back(k); });
    // Puts the knob at x 185 to 215 and y 130 to 160 before the clicks. The point (190, 140) then
    // lies on it, while (190, 100) falls on the node above it.
    Render(*knob, engine::EventType::Repaint, {});
    Click(*knob, {190, 140});
    Click(*knob, {190, 100});  // on the node, not the knob
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], knob.get());

    knob->OnClick.Remove(&clicked);
    // The same point that counted before must now change nothing, so the list stays at one entry.
    Click(*knob, {190, 140});
    EXPECT_EQ(clicked.size(), 1u);
}

// A click handler that drops the last reference to the knob (the editor removing it).
TEST_F(NodeKnobTest, AHandlerMayRemoveTheKnobItWasCalledFor) {
    // The node holds the only shared pointer to the knob, so the reset inside the handler really
    // does release the last reference while the click is being raised.
    node.childrenKnob = NodeKnob::Create("k", "t", &node, NodeKnobType::SubBehavior, 40);
    int calls = 0;
    node.childrenKnob->OnClick.Add(&calls, [this, &calls](NodeKnob*) {
        ++calls;
        node.childrenKnob.reset();
    });
    // Added after the handler that drops the knob, so it is reached only if the raise carries on
    // once the knob's owner has let go.
    node.childrenKnob->OnClick.Add(&node, [&calls](NodeKnob*) { ++calls; });
    // The owning pointer becomes null during the click, so rendering goes through a plain pointer.
    // It must not be used after the mouse-up event.
    NodeKnob* raw = node.childrenKnob.get();
    Render(*raw, engine::EventType::Repaint, {});
    Render(*raw, engine::EventType::MouseDown, {190, 140});
    Render(*raw, engine::EventType::MouseUp, {190, 140});
    EXPECT_EQ(calls, 2) << "the raise goes on over its snapshot";
    EXPECT_EQ(node.childrenKnob, nullptr);
}

TEST_F(NodeKnobTest, AKnobWithoutACanvasNodeIsAnError) {
    engine::LogCapture log;
    // Creating a knob without a node is accepted. The error comes when it is rendered, names the
    // knob by its id, and nothing is drawn.
    auto knob = NodeKnob::Create("lonely", "t", nullptr, NodeKnobType::Parent, 40);
    Render(*knob, engine::EventType::Repaint, {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NodeKnob lonely has no canvas node"));
    EXPECT_TRUE(gui.drawn().empty());
}

TEST_F(NodeKnobTest, ConnectionsRemoveTheirFirstOccurrenceOnly) {
    auto a = NodeKnob::Create("a", "", &node, NodeKnobType::Parent, 40);
    auto b = NodeKnob::Create("b", "", &node, NodeKnobType::SubBehavior, 40);
    auto c = NodeKnob::Create("c", "", &node, NodeKnobType::SubBehavior, 40);
    // The list is now b, c, b: adding the same knob twice keeps both entries. Removing b once
    // takes the one at index 0 and leaves c, b in order.
    a->AddConnection(b);
    a->AddConnection(c);
    a->AddConnection(b);
    // Removing a knob that was never connected must leave all three entries alone.
    a->RemoveConnection(NodeKnob::Create("d", "", &node, NodeKnobType::Parent, 40));  // not connected
    ASSERT_EQ(a->Knobs().size(), 3u);
    a->RemoveConnection(b);
    ASSERT_EQ(a->Knobs().size(), 2u);
    EXPECT_EQ(a->Knobs()[0].lock(), c);
    EXPECT_EQ(a->Knobs()[1].lock(), b);
    // A connected knob that is gone reads as null; it is no dangling pointer.
    c.reset();
    // Connections are weak references, so they don't keep a knob alive. The expired entry still
    // takes up its place in the list, and readers have to check the result of lock().
    EXPECT_EQ(a->Knobs()[0].lock(), nullptr);
    a->ClearConnection();
    EXPECT_TRUE(a->Knobs().empty());
}

}  // namespace
