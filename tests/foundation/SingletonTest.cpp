/*
 * Exercises two singleton bases: a plain one built on first use, and a component one whose copies
 * compete for the single place when their creation step runs. The component tests share a fixture
 * holding a fresh world and a log capture, and they place copies in different orders, scenes and
 * activity states before asking which one Instance() gives. Statics of both bases outlive a single
 * test, so the last test stays outside the fixture to decide for itself when the outermost world
 * ends and that state is reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/EventCenter.h"
#include "foundation/FoundationTypes.h"
#include "foundation/GameUtil.h"
#include "foundation/MonoSingleton.h"
#include "foundation/Singleton.h"

namespace {

// Never set back, so the check for exactly 1 holds only while nothing earlier in the process has
// caused a second construction.
int plainConstructions = 0;
struct PlainManager : Singleton<PlainManager> {
    PlainManager() { ++plainConstructions; }
    int value = 0;
};

}  // namespace

// Named, not anonymous: the Awake warning shows the namespace.
namespace FoundationTest {
class KeptManager : public MonoSingleton<KeptManager> {
public:
    // A copy destroyed as a duplicate stays at 0, which shows that OnStart was not reached for it.
    int starts = 0;
    int value = 0;

protected:
    void OnStart() override { ++starts; }
};
}  // namespace FoundationTest

namespace {
using FoundationTest::KeptManager;

class OwnAwakeManager : public MonoSingleton<OwnAwakeManager> {
public:
    // Replaces the base's creation step entirely.
    void Awake() override {}
};

// A neighbour component with no part in the singleton rules, used to see that a losing copy takes
// its whole object with it.
class Other : public engine::Behaviour {};

class MonoSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFoundationTypes();
        // Content knows it by its bare name; the Awake warning still shows the namespace.
        engine::TypeRegistry::Instance().Register<KeptManager, engine::Behaviour>("KeptManager");
        engine::TypeRegistry::Instance().Register<Other, engine::Behaviour>("FoundationTest.Other");
    }

    // A copy whose global flag is set before its creation step runs, as scene data would.
    KeptManager* AddCopy(const std::string& name, bool global) {
        engine::GameObject* go = world.CreateGameObject(name);
        // On an active object the creation step runs inside AddComponent, before the caller could
        // set the flag. Switching the object off first delays the step.
        go->SetActive(false);
        auto* m = go->AddComponent<KeptManager>();
        m->global = global;
        // The creation step runs here, so the pointer returned below may belong to a copy that has
        // already lost and been destroyed. Callers test IsAlive() where that can happen.
        go->SetActive(true);
        return m;
    }

    engine::World world;
    // Declared after the world, so it is destroyed first and is no longer there while the world is
    // torn down.
    engine::LogCapture log;
};

TEST(SingletonTest, OneInstancePerTypeConstructedOnce) {
    PlainManager& a = PlainManager::Instance();
    a.value = 7;
    PlainManager& b = PlainManager::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(b.value, 7);
    EXPECT_EQ(plainConstructions, 1);
    // The advert copy of the base keeps state of its own.
    struct Counter {
        int n = 0;
    };
    Singleton<Counter>::Instance().n = 3;
    // The type argument is the same but the template is another one, so the 3 written above does
    // not show here.
    EXPECT_EQ(MyAd::Singleton<Counter>::Instance().n, 0);
    EXPECT_NE(&Singleton<Counter>::Instance(), &MyAd::Singleton<Counter>::Instance());
}

TEST_F(MonoSingletonTest, NullUntilLoadedThenFoundAndCached) {
    // Reading Instance() does not create a component: with no copy in the world it gives null.
    EXPECT_EQ(KeptManager::Instance(), nullptr);
    engine::GameObject* go = world.CreateGameObject("Managers");
    go->SetActive(false);
    auto* m = go->AddComponent<KeptManager>();
    EXPECT_EQ(KeptManager::Instance(), nullptr) << "inactive copies are not found";
    // With the flag off the copy does not register itself, so the Instance() call below has to
    // find it by searching.
    m->global = false;
    go->SetActive(true);
    EXPECT_EQ(KeptManager::Instance(), m);
    EXPECT_EQ(m->starts, 1) << "OnStart runs for an unregistered copy too";
    EXPECT_FALSE(go->keptAcrossLoads());
}

TEST_F(MonoSingletonTest, AwakeWarningNamesTypeAndInstanceId) {
    KeptManager* m = AddCopy("Managers", true);
    std::string expected = "FoundationTest.KeptManager[" + std::to_string(m->GetInstanceID()) + "] Awake";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, expected)) << log.Dump();
}

TEST_F(MonoSingletonTest, LaterGlobalCopyDestroysItsWholeObject) {
    KeptManager* first = AddCopy("First", true);
    first->value = 42;
    EXPECT_TRUE(first->gameObject()->keptAcrossLoads());

    engine::GameObject* go = world.CreateGameObject("Second");
    // Added before the duplicate, because the next AddComponent destroys the object and everything
    // on it.
    auto* other = go->AddComponent<Other>();
    auto* second = go->AddComponent<KeptManager>();
    std::string warning = "FoundationTest.KeptManager[" + std::to_string(second->GetInstanceID()) + "] Awake";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, warning));
    // No world step has run yet: a duplicate is destroyed during its own creation step, not at the
    // end of a frame.
    EXPECT_FALSE(go->IsAlive());
    EXPECT_FALSE(other->IsAlive());
    EXPECT_EQ(second->starts, 0);
    world.Step(1 / 60.f);
    EXPECT_EQ(KeptManager::Instance(), first);
    EXPECT_EQ(first->value, 42);
    EXPECT_EQ(first->starts, 1);
    // Destroying the duplicate raises this flag although the first copy lives on. Instance() above
    // still gives that copy, so the flag alone does not make it null.
    EXPECT_TRUE(KeptManager::applicationIsQuitting());
}

TEST_F(MonoSingletonTest, KeptCopySurvivesLoadOfSceneWithDuplicate) {
    KeptManager* first = AddCopy("Managers", true);
    first->value = 5;
    int built = 0;
    world.sceneBuilder = [&](engine::World& w, engine::Scene& scene) {
        ++built;
        // Built active in the new scene, so its creation step runs at once and meets the copy kept
        // from before the load.
        w.CreateGameObject("Managers", nullptr, &scene)->AddComponent<KeptManager>();
        return true;
    };
    ASSERT_TRUE(world.LoadSceneNow("Next"));
    world.Step(1 / 60.f);
    EXPECT_EQ(built, 1);
    ASSERT_TRUE(first->IsAlive());
    EXPECT_EQ(KeptManager::Instance(), first);
    EXPECT_EQ(first->value, 5);
    EXPECT_EQ(engine::FindObjectsOfType<KeptManager>().size(), 1u);
    // One Awake warning from each copy: the duplicate logs its own before it goes.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(MonoSingletonTest, GlobalCopyYieldsToCachedUnregisteredCopy) {
    KeptManager* local = AddCopy("Local", false);
    // This read puts the unregistered copy in the cache. The global copy made next then finds the
    // place taken and gives way, although it is the one asking to be kept.
    ASSERT_EQ(KeptManager::Instance(), local);
    KeptManager* global = AddCopy("Global", true);
    EXPECT_FALSE(global->IsAlive());
    EXPECT_EQ(global->starts, 0);
    EXPECT_EQ(KeptManager::Instance(), local);
}

TEST_F(MonoSingletonTest, InstanceReadBeforeCreationStepIsThatCopy) {
    // Between BeginBuild and EndBuild the creation step is held back, so the copy can be found and
    // cached before its Awake has run.
    world.BeginBuild();
    engine::GameObject* go = world.CreateGameObject("Managers");
    auto* m = go->AddComponent<KeptManager>();
    EXPECT_EQ(KeptManager::Instance(), m);
    world.EndBuild(go);
    // Awake finds an instance already cached, but it is this very copy. It must register as usual
    // and not destroy itself as a duplicate.
    EXPECT_TRUE(m->IsAlive());
    EXPECT_EQ(m->starts, 1);
    EXPECT_TRUE(go->keptAcrossLoads());
}

TEST_F(MonoSingletonTest, AfterDestroyTheNextCopyRegisters) {
    KeptManager* first = AddCopy("First", true);
    engine::Object::Destroy(first->gameObject());
    // The step lets the requested destruction take place before Instance() is read. The cached
    // pointer must then no longer be handed out.
    world.Step(1 / 60.f);
    EXPECT_EQ(KeptManager::Instance(), nullptr);
    KeptManager* second = AddCopy("Second", true);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(second->starts, 1);
    EXPECT_EQ(KeptManager::Instance(), second);
    EXPECT_TRUE(second->gameObject()->keptAcrossLoads());
}

TEST_F(MonoSingletonTest, OwnCreationStepSkipsRegistration) {
    engine::GameObject* go = world.CreateGameObject("Mission");
    auto* m = go->AddComponent<OwnAwakeManager>();
    // The warning, the registration and the move to the kept scene all belong to the base's Awake,
    // so an override that doesn't call it gets none of them.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_FALSE(go->keptAcrossLoads());
    EXPECT_EQ(OwnAwakeManager::Instance(), m) << "found by the search only";
}

TEST(ProcessStateTest, TheLastWorldsEndResetsStoresHooksAndSingletonStatics) {
    struct Case {
        const char* what;
        std::function<void()> dirty;
        std::function<bool()> isReset;
    };
    // Only its address matters, as the key of the event listener. Being static, it can be used in
    // the lambda without a capture.
    static int sinkListener = 0;
    const Case cases[] = {
        {"plain singleton made afresh at the same address", [] { PlainManager::Instance().value = 9; },
         [] { return PlainManager::Instance().value == 0; }},
        {"event hub emptied", [] { EventCenter::Event_BagInput.Add(&sinkListener, [] {}); },
         [] { return EventCenter::Event_BagInput.IsEmpty(); }},
        {"message sink uninstalled", [] { GameUtil::messageSink = [](const std::vector<std::string>&) {}; },
         [] { return !GameUtil::messageSink; }},
        {"component singleton forgets its instance and the quitting flag",
         [] {
             engine::GameObject* go = engine::World::Get().CreateGameObject("Kept");
             go->AddComponent<KeptManager>();
             engine::Object::DestroyImmediate(go);
             // ASSERT_TRUE needs a function returning void, and on failure it leaves only this
             // lambda, not the test.
             ASSERT_TRUE(KeptManager::applicationIsQuitting());
         },
         [] { return !KeptManager::applicationIsQuitting(); }},
    };
    for (const Case& c : cases) {
        // Read before any world of this round exists, to compare with the address after the reset:
        // references held elsewhere stay usable because the new instance takes the same storage.
        PlainManager* address = &PlainManager::Instance();
        {
            engine::World outer;
            c.dirty();
            { engine::World inner; }
            // For the plain singleton the value goes from 9, still 9 here after the inner world's
            // end, to 0 once the outer one has ended too.
            EXPECT_FALSE(c.isReset()) << c.what << ": an inner world's end leaves the outer one's state";
        }
        // The closing brace above ended the outer world. This counts as the last end only if no
        // other world is alive, so a fixture with a world member would break the check.
        EXPECT_TRUE(c.isReset()) << c.what;
        EXPECT_EQ(&PlainManager::Instance(), address) << c.what;
    }
}

}  // namespace
