/*
 * Tests that handles and delegates cope with the destruction of what they point at. Destroy makes
 * a Ref read null at once, while the object's memory goes only when the world steps, so tests look
 * both before and after a Step. The delegate tests use listeners that write numbers into the
 * fixture's log, from which the order, target and method of each call can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Stands outside the engine's class tree, so Ref<IMarker> tests a handle to a type that does not
// derive from Object.
struct IMarker {
    virtual ~IMarker() = default;
};

class Listener : public Behaviour, public IMarker {
public:
    // Not owned, and written through without a check, so it must be set before a handler runs. The
    // fixture's Make does that; the RefTest cases leave it null and call no handler.
    std::vector<int>* log = nullptr;
    int id = 0;
    // Listener 2 with value 3 logs 203, and Other would log -203. Values must stay below 100 for
    // the id to remain readable.
    void OnValue(int v) { log->push_back(id * 100 + v); }
    void Other(int v) { log->push_back(-(id * 100 + v)); }
};

TEST(RefTest, ReadsNullFromDestroyCallOnwardForObjectComponentAndInterface) {
    World world;
    GameObject* go = world.CreateGameObject("a");
    auto* l = go->AddComponent<Listener>();
    Ref<GameObject> goRef = go;
    Ref<Listener> compRef = l;
    // Converts to the second base, whose address usually differs from that of the component, yet
    // the handle must follow the same lifetime.
    Ref<IMarker> ifaceRef = static_cast<IMarker*>(l);
    Ref<Component> baseRef = compRef;
    ASSERT_TRUE(goRef && compRef && ifaceRef && baseRef);
    // Destroying the object takes its components along, so their handles go null as well.
    Object::Destroy(go);
    // Memory is still there until the frame ends, but every handle already reads null.
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(ifaceRef);
    EXPECT_FALSE(baseRef);
    world.Step(1 / 60.f);
    EXPECT_EQ(compRef.get(), nullptr);
}

TEST(RefTest, AssigningADestroyedTargetGivesNull) {
    World world;
    GameObject* go = world.CreateGameObject("a");
    Object::Destroy(go);
    // The world has not stepped, so go still points at existing memory. The handle notices the
    // destroyed state as it is set.
    Ref<GameObject> late = go;
    EXPECT_EQ(late, nullptr);
}

TEST(RefTest, AHandleStaysNullWhenItsTargetsPlaceGoesToNewObjects) {
    World world;
    std::vector<Ref<GameObject>> oldObjects;
    std::vector<Ref<Listener>> oldComponents;
    // Several objects make it likelier that the allocator hands freed places to the new ones.
    for (int i = 0; i < 8; ++i) {
        GameObject* go = world.CreateGameObject("old");
        oldComponents.emplace_back(go->AddComponent<Listener>());
        oldObjects.emplace_back(go);
    }
    for (auto& r : oldObjects) Object::Destroy(r.get());
    world.Step(1 / 60.f);  // their memory goes; what comes next takes their places
    std::vector<Ref<GameObject>> newObjects;
    for (int i = 0; i < 8; ++i) {
        GameObject* go = world.CreateGameObject("new");
        go->AddComponent<Listener>();
        newObjects.emplace_back(go);
    }
    for (size_t i = 0; i < oldObjects.size(); ++i) {
        EXPECT_EQ(oldObjects[i].get(), nullptr) << i;
        // get() is null both for a handle that lost its target and for one never set; expired() is
        // true only for the first.
        EXPECT_TRUE(oldObjects[i].expired()) << i;
        EXPECT_EQ(oldComponents[i].get(), nullptr) << i;
        ASSERT_NE(newObjects[i].get(), nullptr) << i;
        EXPECT_EQ(newObjects[i]->name(), "new");
        EXPECT_FALSE(newObjects[i].expired());
    }
    EXPECT_FALSE(Ref<GameObject>().expired()) << "a handle never set does not expire";
}

TEST(RefTest, ALifeTokenFollowsTheObjectWheneverItIsAskedFor) {
    World world;
    GameObject* early = world.CreateGameObject("early");
    GameObject* late = world.CreateGameObject("late");
    // Shared ownership lets the token outlive the object, so it can still be read after the step
    // below has freed it.
    std::shared_ptr<LifeToken> before = early->token();
    EXPECT_EQ(before->object, early);
    Object::Destroy(early);
    Object::Destroy(late);
    EXPECT_EQ(before->object, nullptr) << "cleared at the destroy call";
    // First asked for after Destroy, so the token has to start out cleared.
    EXPECT_EQ(late->token()->object, nullptr) << "made after the destroy call";
    world.Step(1 / 60.f);
    EXPECT_EQ(before->object, nullptr) << "and after the memory went";
}

class DelegateTest : public ::testing::Test {
protected:
    World world;
    std::vector<int> log;
    // The world owns the listener, so the returned pointer is good only until its object is
    // destroyed and the frame ends.
    Listener* Make(int id) {
        std::string name = "l";
        name += std::to_string(id);
        auto* l = world.CreateGameObject(name)->AddComponent<Listener>();
        l->log = &log;
        l->id = id;
        return l;
    }
};

TEST_F(DelegateTest, AddKeepsDuplicatesInOrderAndRemoveTakesTheLastMatch) {
    Delegate<int> d;
    Listener* a = Make(1);
    Listener* b = Make(2);
    d.Add(a, &Listener::OnValue);
    d.Add(b, &Listener::OnValue);
    d.Add(a, &Listener::OnValue);
    d.Add(a, &Listener::Other);
    d.Raise(5);
    EXPECT_EQ(log, (std::vector<int>{105, 205, 105, -105}));
    log.clear();
    // Of the two equal entries the later one goes, leaving a, b, a's Other. Removing the earlier
    // one would log 201 before 101.
    EXPECT_TRUE(d.Remove(a, &Listener::OnValue));
    d.Raise(1);
    EXPECT_EQ(log, (std::vector<int>{101, 201, -101}));
    // Same method on another target, or another method on the same target, is a different handler.
    EXPECT_FALSE(d.Remove(b, &Listener::Other));
    EXPECT_EQ(d.Count(), 3u);
}

TEST_F(DelegateTest, RaiseRunsOverASnapshotSoHandlersMayAddAndRemove) {
    Delegate<> d;
    int first = 0, added = 0;
    int keyAdded = 0;
    // The address of first serves as the key under which the handler can be removed, since lambdas
    // cannot be compared.
    d.Add(&first, [&] {
        ++first;
        d.Add(&keyAdded, [&] { ++added; });
        d.Remove(&first);
    });
    d.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0);  // added during the raise: runs from the next raise on
    // Only the handler added during the first raise is left, so first stays at 1.
    d.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1);
}

TEST_F(DelegateTest, ListenerOfDestroyedObjectIsNeverCalled) {
    Delegate<int> d;
    Listener* a = Make(1);
    Listener* b = Make(2);
    d.Add(a, &Listener::OnValue);
    d.Add(b, &Listener::OnValue);
    // The handler is never removed by hand, so the delegate itself has to notice that its target
    // is gone.
    Object::Destroy(a->gameObject());
    world.Step(1 / 60.f);  // memory gone
    d.Raise(3);
    EXPECT_EQ(log, (std::vector<int>{203}));
}

TEST_F(DelegateTest, EmptyDelegateRaisesNothingAndClearEmpties) {
    Delegate<int> d;
    d.Raise(1);
    EXPECT_TRUE(d.IsEmpty());
    d.Add(Make(1), &Listener::OnValue);
    d.Clear();
    d.Raise(1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
