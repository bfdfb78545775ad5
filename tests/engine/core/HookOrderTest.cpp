/*
 * Pins down when and in what order a World calls component hooks, by having behaviours append
 * entries such as "r.Awake" to one shared journal that each test compares with an expected
 * sequence. The journal is global and outlives a test's world, so the fixture empties it before
 * each test, and tests empty it again to look at a single frame. Other tests count physics steps
 * in a frame, or the frame-start turns of world systems. Many set the fixed step to one second,
 * which keeps FixedUpdate entries out of short frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Kept outside the components so that entries, OnDestroy included, can still be read after their
// writer is gone.
std::vector<std::string> journal;

class Recorder : public Behaviour {
public:
    std::string label = "r";
    // Label "c" and hook "OnDisable" give "c.OnDisable". The label is read at the time of the
    // call, so hooks that run inside AddComponent still carry the default "r".
    void Note(const char* hook) {
        std::string entry = label;
        entry += '.';
        entry += hook;
        journal.push_back(entry);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class HookOrder : public ::testing::Test {
protected:
    // The fixture gives each test a new world, but not a new journal.
    void SetUp() override { journal.clear(); }
    World world;
};

TEST_F(HookOrder, CreationRunsAwakeEnableThenStartBeforeFirstUpdate) {
    GameObject* go = world.CreateGameObject("a");
    go->AddComponent<Recorder>();
    // Both hooks have run by the time AddComponent returns, while Start waits for the first step.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();
    world.time().fixedDeltaTime = 1.0f;  // no physics step in this frame
    world.Step(1 / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
    journal.clear();
    world.Step(1 / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Update", "r.LateUpdate"}));
}

TEST_F(HookOrder, FixedUpdateRunsOncePerFixedStepOfScaledTime) {
    GameObject* go = world.CreateGameObject("a");
    go->AddComponent<Recorder>();
    world.time().fixedDeltaTime = 0.02f;
    world.StepFrames(60, 1 / 60.f);  // one second
    int fixed = 0;
    for (auto& e : journal) fixed += e == "r.FixedUpdate";
    // One second holds 1 / 0.02 = 50 fixed steps. The comparison is exact, so a step gained or
    // lost to rounding in the accumulated time fails here.
    EXPECT_EQ(fixed, 50);
    journal.clear();
    // With scaled time standing still, further frames add nothing towards the next fixed step.
    Time::set_timeScale(0);
    world.StepFrames(10, 1 / 60.f);
    for (auto& e : journal) EXPECT_NE(e, "r.FixedUpdate");
}

// Components with some of the frame hooks or none, mixed: the walks pass the hookless by, and
// those with hooks keep theirs, in creation order, as the list closes up over destroyed ones.
class UpdateOnly : public Behaviour {
public:
    std::string label;
    void Update() override { journal.push_back(label + ".Update"); }
};
class LateOnly : public Behaviour {
public:
    std::string label;
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
};
class Hookless : public Behaviour {};

TEST_F(HookOrder, HooksKeepTheirOrderAsHooklessAndDestroyedComponentsLeave) {
    // The five frames below add up to about 0.083 seconds, under one fixed step, so the Recorders
    // log no FixedUpdate.
    world.time().fixedDeltaTime = 1.0f;
    std::vector<GameObject*> spare;
    // Gives each component an object of its own. Only hookless objects go into spare, so spare[0]
    // is h1 and spare[1] is h2.
    const auto add = [&](const char* kind, const std::string& label) {
        GameObject* go = world.CreateGameObject(label);
        if (std::string(kind) == "u") go->AddComponent<UpdateOnly>()->label = label;
        if (std::string(kind) == "l") go->AddComponent<LateOnly>()->label = label;
        if (std::string(kind) == "r") go->AddComponent<Recorder>()->label = label;
        if (std::string(kind) == "h") {
            go->AddComponent<Hookless>();
            spare.push_back(go);
        }
        return go;
    };
    add("h", "h1");
    add("u", "u1");
    GameObject* gone = add("r", "r1");
    add("h", "h2");
    add("l", "l1");
    add("r", "r2");
    world.Step(1 / 60.f);
    world.Step(1 / 60.f);
    // Destroyed at the end of a frame: the world's list closes up before the next.
    Object::Destroy(gone);
    // h1 leaves the front of the creation order and r1 the middle, so the list closes up over a
    // component without hooks and one with them.
    Object::Destroy(spare[0]);
    world.Step(1 / 60.f);
    // Created after the list has closed up, u2 must still come behind r2. The step that follows
    // takes its first frame before the journal is cleared.
    add("u", "u2");
    world.Step(1 / 60.f);
    journal.clear();
    world.Step(1 / 60.f);
    // The Update pass ends before the LateUpdate pass begins, and each keeps creation order: u1,
    // r2, u2, then l1, r2.
    EXPECT_EQ(journal, (std::vector<std::string>{"u1.Update", "r2.Update", "u2.Update", "l1.LateUpdate",
                                                 "r2.LateUpdate"}));
}

TEST(PhysicsCatchUp, IsCappedSoALongFrameOrTinyStepCannotStall) {
    struct Case {
        float fixedDeltaTime;
        float frame;
        int steps;  // physics steps in that first frame
    };
    // Where no cap applies, the count is the frame time over the fixed step: 0.1 / 0.02 = 5, and
    // (1/60) / 0.001 = 16.7, which gives 16 whole steps. A third of a second at 0.001 would ask
    // for 333 steps, and 50 run.
    const Case cases[] = {
        {0.02f, 0.1f, 5},  // catches up as usual
        {0.001f, 1 / 60.f, 16},
        {0.001f, 1.0f, 50},      // a long frame (clamped to a third of a second) is capped
        {1e-12f, 1 / 60.f, 50},  // a step too small to ever catch up
        {1e6f, 1 / 60.f, 0},
    };
    // Runs one frame and counts its FixedUpdate entries. The count equals the physics steps only
    // while the world holds a single Recorder.
    auto stepsIn = [](World& world, float frame) {
        journal.clear();
        world.Step(frame);
        int fixed = 0;
        for (auto& e : journal) fixed += e == "r.FixedUpdate";
        return fixed;
    };
    for (const Case& c : cases) {
        // A new world for each row keeps leftover physics time from reaching the next one.
        World world;
        world.CreateGameObject("a")->AddComponent<Recorder>();
        world.time().fixedDeltaTime = c.fixedDeltaTime;
        // One step of tolerance allows for rounding where the quotient is close to a whole number,
        // as in 0.1 / 0.02.
        EXPECT_NEAR(stepsIn(world, c.frame), c.steps, 1) << c.fixedDeltaTime << " " << c.frame;
    }
    // After a capped frame the backlog is dropped: the next frame steps only its own time.
    World world;
    world.CreateGameObject("a")->AddComponent<Recorder>();
    world.time().fixedDeltaTime = 0.001f;
    // About 333 steps are due and 50 run. If the other 283 were kept, the next frame would hit the
    // cap again instead of running about 16.
    stepsIn(world, 1.0f);
    EXPECT_NEAR(stepsIn(world, 1 / 60.f), 16, 1);
}

TEST_F(HookOrder, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* go = world.CreateGameObject("a");
    // Deactivating comes before AddComponent, because on an active object Awake and OnEnable would
    // run inside that call.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    EXPECT_TRUE(journal.empty());
    world.Step(1 / 60.f);
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    // Both hooks run within SetActive itself, without a step in between.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    EXPECT_TRUE(r->awoken());
}

TEST_F(HookOrder, DisabledBehaviourAwakesButGetsNoEnableOrUpdate) {
    GameObject* go = world.CreateGameObject("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    // Disabled while the object is still inactive, so activation finds the component already
    // disabled and runs Awake alone.
    r->set_enabled(false);
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake"}));
    world.Step(1 / 60.f);
    // Start is held back too, and appears only after the component is enabled.
    EXPECT_EQ(journal.size(), 1u);
    r->set_enabled(true);
    world.time().fixedDeltaTime = 1.0f;
    world.Step(1 / 60.f);
    // The journal was not cleared, so the single r.Awake at the front also shows that enabling
    // does not repeat it.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(HookOrder, DisablingParentDisablesChildrenAndEnablingReenables) {
    GameObject* parent = world.CreateGameObject("p");
    GameObject* child = world.CreateGameObject("c", parent->transform());
    child->AddComponent<Recorder>()->label = std::string(1, 'c');
    // Drops the creation entries, which were logged as "r." before the label became "c".
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    // activeSelf is the object's own flag and activeInHierarchy also depends on its parents, so
    // deactivating the parent changes only the second.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // Setting the child's own flag while its parent is inactive changes nothing visible.
    child->SetActive(true);
    EXPECT_EQ(journal.size(), 1u);
    parent->SetActive(true);
    EXPECT_EQ(journal.back(), "c.OnEnable");
}

TEST_F(HookOrder, DestroyIsDeferredToFrameEndWithDisableThenDestroy) {
    GameObject* go = world.CreateGameObject("a");
    go->AddComponent<Recorder>();
    world.Step(1 / 60.f);
    journal.clear();
    Object::Destroy(go);
    EXPECT_TRUE(journal.empty());
    world.time().fixedDeltaTime = 1.0f;
    world.Step(1 / 60.f);
    // Destroyed at once for hooks: no Update, then the handlers at the end of the frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(HookOrder, ComponentAddedDuringUpdateStartsNextFrame) {
    // Adds one Recorder from inside the Update pass. The done flag keeps later frames from adding
    // more.
    struct Spawner : Behaviour {
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            gameObject()->AddComponent<Recorder>()->label = "late";
        }
    };
    GameObject* go = world.CreateGameObject("a");
    go->AddComponent<Spawner>();
    world.time().fixedDeltaTime = 1.0f;
    // The new component gets neither Start, Update nor LateUpdate in the frame that adds it.
    world.Step(1 / 60.f);
    // Awake and OnEnable ran inside AddComponent, before the label was set.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();
    world.Step(1 / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(HookOrder, QuitCallsOnApplicationQuitOnceOnEnabledComponents) {
    struct Quitter : Behaviour {
        int calls = 0;
        void OnApplicationQuit() override { ++calls; }
    };
    auto* a = world.CreateGameObject("a")->AddComponent<Quitter>();
    auto* b = world.CreateGameObject("b")->AddComponent<Quitter>();
    b->set_enabled(false);
    world.Quit();
    // The second call must leave the count at 1.
    world.Quit();
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 0);
}

}  // namespace

namespace {

// Systems that count their frame-start turns; the first creates the others during its turn, as a
// click that starts the world's first task creates the task scheduler.
template <int N>
class CountingSystem : public WorldSystem {
public:
    explicit CountingSystem(World& world) : world_(world) {}
    // Each N is a separate type, hence a separate system, and also its place in the order: -1 goes
    // before the creating system, 1 to 4 after it.
    int Order() const override { return N; }
    void PreFrame() override {
        ++turns;
        if constexpr (N == 0) {
            // Asking for a system creates it the first time and returns the same one later, so
            // these calls extend the set of systems while it is being walked, and do so only in
            // the first frame.
            world_.System<CountingSystem<-1>>();
            world_.System<CountingSystem<1>>();
            world_.System<CountingSystem<2>>();
            world_.System<CountingSystem<3>>();
            world_.System<CountingSystem<4>>();
        }
    }
    int turns = 0;

private:
    World& world_;
};

TEST(WorldSystems, ASystemMadeDuringTheFrameStartTakesItsTurnsFromTheNextFrame) {
    World world;
    auto& first = world.System<CountingSystem<0>>();
    world.Step(1 / 60.f);
    EXPECT_EQ(first.turns, 1);
    EXPECT_EQ(world.System<CountingSystem<-1>>().turns, 0);
    // Order 4 comes after the running system, so a walk that picked up new entries would already
    // have given it a turn.
    EXPECT_EQ(world.System<CountingSystem<4>>().turns, 0);
    world.Step(1 / 60.f);
    // Exactly two turns: systems placed around this one neither repeat its turn nor skip it.
    EXPECT_EQ(first.turns, 2);
    EXPECT_EQ(world.System<CountingSystem<-1>>().turns, 1);
    EXPECT_EQ(world.System<CountingSystem<4>>().turns, 1);
}

}  // namespace
