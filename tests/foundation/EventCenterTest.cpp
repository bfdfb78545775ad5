/*
 * Raises EventCenter's static events and runs its stack of escape actions. Listeners and windows
 * append text to one shared list, so comparing the whole list checks the order of calls as well as
 * their number. Events call every listener still attached, while the escape key runs just the top
 * entry of its stack and leaves its removal to the action itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "foundation/EventCenter.h"

namespace {

// Global so that windows and lambdas without captures can write to it; SetUp empties it before
// each test.
std::vector<std::string> calls;

class Listener : public engine::Behaviour {
public:
    void OnBag() { calls.push_back(name() + ".bag"); }
    void OnLock(bool locked) { calls.push_back(name() + (locked ? ".lock" : ".unlock")); }
    void OnEnemyDie(engine::Transform* enemy) {
        calls.push_back(name() + ".die:" + enemy->gameObject()->name());
    }
};

// A window that pushes its closing action when shown and pops the top entry when hidden.
struct Window {
    std::string name;
    bool open = false;
    void Show() {
        open = true;
        // The action captures this, so the window must stay alive and in place for as long as its
        // entry is on the stack.
        EventCenter::Event_KeyCodeEsc.Push([this] { Hide(); });
    }
    void Hide() {
        calls.push_back(name + ".close");
        open = false;
        // Raising the event does not remove the entry, so the window does it here, while its own
        // action is still running. Pop takes whatever is on top, which is this window's entry only
        // if windows close newest first.
        EventCenter::Event_KeyCodeEsc.Pop();
    }
};

class EventCenterTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Listener* MakeListener(const std::string& name) {
        return world.CreateGameObject(name)->AddComponent<Listener>();
    }
    engine::World world;
};

TEST_F(EventCenterTest, RaisingWithoutListenersDoesNothing) {
    EventCenter::Event_BagInput();
    EventCenter::Event_LockCamera(true);
    // A null enemy is fine here because nobody listens; OnEnemyDie would dereference it.
    EventCenter::WhenEnemyDie(nullptr);
    EventCenter::OnPlayerGetFood();
    EventCenter::DoEvent_KeyCodeEsc();
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventCenterTest, ListenersRunInOrderAddedAndLeaveByTargetAndMethod) {
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    EventCenter::Event_LockCamera.Add(a, &Listener::OnLock);
    EventCenter::Event_LockCamera.Add(b, &Listener::OnLock);
    EventCenter::Event_LockCamera(true);
    // Removal matches the pair of target and method, so b stays attached although it uses the same
    // method.
    EventCenter::Event_LockCamera.Remove(a, &Listener::OnLock);
    EventCenter::Event_LockCamera(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.lock", "b.lock", "b.unlock"}));

    calls.clear();
    engine::GameObject* enemy = world.CreateGameObject("Enemy");
    EventCenter::WhenEnemyDie.Add(b, &Listener::OnEnemyDie);
    EventCenter::WhenEnemyDie(enemy->transform());
    EXPECT_EQ(calls, (std::vector<std::string>{"b.die:Enemy"}));
}

TEST_F(EventCenterTest, RemoveThenAddKeepsAtMostOneHandler) {
    Listener* bag = MakeListener("bag");
    for (int shown = 0; shown < 3; ++shown) {
        // The first pass removes a handler that was never added, which must be harmless. After
        // three passes a single raise gives one call.
        EventCenter::UpDateBagUI.Remove(bag, &Listener::OnBag);
        EventCenter::UpDateBagUI.Add(bag, &Listener::OnBag);
    }
    EventCenter::UpDateBagUI();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventCenterTest, DestroyedListenerIsNeverCalled) {
    Listener* gone = MakeListener("gone");
    Listener* kept = MakeListener("kept");
    EventCenter::Event_BagInput.Add(gone, &Listener::OnBag);
    EventCenter::Event_BagInput.Add(kept, &Listener::OnBag);
    engine::Object::Destroy(gone->gameObject());
    EventCenter::Event_BagInput();  // same frame: handles already read null
    world.Step(1 / 60.f);           // memory gone
    EventCenter::Event_BagInput();
    // One "kept.bag" per raise: the destroyed listener drops out both before and after the frame
    // step, without any call to Remove.
    EXPECT_EQ(calls, (std::vector<std::string>{"kept.bag", "kept.bag"}));
}

TEST_F(EventCenterTest, EscapeClosesWindowsNewestFirstThenRunsCanvasAction) {
    EventCenter::Event_KeyCodeEsc.Push([] { calls.push_back("canvas.toggleSystem"); });
    Window bag{"bag"}, equip{"equip"};
    bag.Show();
    equip.Show();
    // The stack holds canvas, bag, equip. The first press hides equip, whose Pop exposes bag; the
    // second hides bag; the third runs the canvas action, which pops nothing, so one entry
    // remains.
    EventCenter::DoEvent_KeyCodeEsc();
    EventCenter::DoEvent_KeyCodeEsc();
    EventCenter::DoEvent_KeyCodeEsc();
    EXPECT_EQ(calls, (std::vector<std::string>{"equip.close", "bag.close", "canvas.toggleSystem"}));
    EXPECT_FALSE(bag.open);
    EXPECT_FALSE(equip.open);
    EXPECT_EQ(EventCenter::Event_KeyCodeEsc.Count(), 1u) << "the canvas's action is never popped";
}

TEST_F(EventCenterTest, EscapeRunsTopWithoutRemovingIt) {
    int runs = 0;
    EventCenter::Event_KeyCodeEsc.Push([&] { ++runs; });
    EventCenter::DoEvent_KeyCodeEsc();
    EventCenter::DoEvent_KeyCodeEsc();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(EventCenter::Event_KeyCodeEsc.Count(), 1u);
}

TEST_F(EventCenterTest, EscapeOnEmptyNullOrOrphanedTopDoesNothing) {
    EscapeActionStack& stack = EventCenter::Event_KeyCodeEsc;
    EventCenter::DoEvent_KeyCodeEsc();
    EXPECT_FALSE(stack.Pop()) << "a hide handler popping an empty stack is harmless";

    int runs = 0;
    stack.Push([&] { ++runs; });
    // A null entry on top hides the action below it: the key press does not fall through, so runs
    // stays 0.
    stack.Push(nullptr);
    EventCenter::DoEvent_KeyCodeEsc();
    EXPECT_EQ(runs, 0);

    stack.Pop();
    Listener* window = MakeListener("window");
    // The second argument ties the action to an object. Once that object is destroyed the action
    // no longer runs, but its entry stays, so the count is 2 with the first action still below it.
    stack.Push([&] { ++runs; }, window);
    engine::Object::Destroy(window->gameObject());
    world.Step(1 / 60.f);
    EventCenter::DoEvent_KeyCodeEsc();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(stack.Count(), 2u);
}

}  // namespace
