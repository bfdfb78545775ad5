#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "foundation/IInitable.h"
#include "foundation/PoolManager.h"

using namespace engine;

namespace {

class Arrowish : public Behaviour, public IInitable {
public:
    int inits = 0, deinits = 0;
    void Init() override { ++inits; }
    void DeInit() override { ++deinits; }
};

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Instance().Register<PoolManager, Behaviour>("PoolManager");
        TypeRegistry::Instance().Register<Arrowish, Behaviour>("Arrowish");
        pools = world.CreateGameObject("Managers")->AddComponent<PoolManager>();
        // A template lives outside the play scenes.
        prefab = world.CreateGameObject("Arrow", nullptr, world.templateScene());
        prefab->AddComponent<Arrowish>();
        world.Step(kDt);
    }
    // Physics steps of 0.02 s, enough for `seconds` of refill ticks.
    void Run(float seconds) {
        int frames = static_cast<int>(seconds / kDt + 0.5f);
        world.StepFrames(frames, kDt);
    }
    static constexpr float kDt = 0.02f;
    World world;
    PoolManager* pools = nullptr;
    GameObject* prefab = nullptr;
    LogCapture log;
};

TEST_F(PoolTest, FirstLendsMakeThePoolThenRefillPacesOneCopyPerTick) {
    GameObject* a = pools->GetFromPool(prefab);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(pools->TotalItemsCount, 2);
    EXPECT_EQ(pools->IdleCount("Arrow"), 1u);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->GetComponent<Arrowish>()->inits, 1);
    GameObject* b = pools->GetFromPool(prefab);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(pools->IdleCount("Arrow"), 0u);
    EXPECT_EQ(pools->FillRequestCount(), 1u);
    // The refill timer ticks every 0.6 s of physics time: one copy a tick, three in all. Sample
    // half-way between ticks.
    Run(0.3f);
    std::vector<size_t> idleAfterTicks;
    for (int tick = 0; tick < 4; ++tick) {
        Run(0.6f);
        idleAfterTicks.push_back(pools->IdleCount("Arrow"));
    }
    EXPECT_EQ(idleAfterTicks, (std::vector<size_t>{1, 2, 3, 3}));
    EXPECT_EQ(pools->FillRequestCount(), 0u);
    EXPECT_EQ(pools->ItemInUseCount, 2);
}

TEST_F(PoolTest, ReturnThenLendGivesTheSameCopyAndDoubleReturnChangesNothing) {
    GameObject* a = pools->GetFromPool(prefab, {1, 2, 3}, Quaternion::identity());
    EXPECT_FLOAT_EQ(a->transform()->position().y, 2);
    EXPECT_TRUE(pools->ReturnToPool(a));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->GetComponent<Arrowish>()->deinits, 1);
    EXPECT_TRUE(pools->ReturnToPool(a));  // already idle under the manager
    EXPECT_EQ(a->GetComponent<Arrowish>()->deinits, 1);
    EXPECT_EQ(pools->ItemInUseCount, 0);
    EXPECT_EQ(pools->GetFromPool(prefab), a);
    GameObject* stranger = world.CreateGameObject("Stranger");
    EXPECT_FALSE(pools->ReturnToPool(stranger));
}

TEST_F(PoolTest, BeforeReturnCallbacksRunNewestFirstOnceAndWithoutDuplicates) {
    GameObject* a = pools->GetFromPool(prefab);
    std::vector<std::string> order;
    int keyA = 0, keyB = 0;
    auto add = [&](const void* key, std::string name) {
        return pools->AddBeforeReturnEvent(
            a, {this, key, [&order, name](GameObject*) { order.push_back(name); }});
    };
    EXPECT_TRUE(add(&keyA, "A"));
    EXPECT_TRUE(add(&keyB, "B"));
    EXPECT_TRUE(add(&keyA, "A again"));  // same callback: kept once
    pools->ReturnToPool(a);
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
    pools->GetFromPool(prefab);
    pools->ReturnToPool(a);
    EXPECT_EQ(order.size(), 2u);
    EXPECT_FALSE(pools->AddBeforeReturnEvent(a, {this, &keyA, nullptr}));  // not lent
}

// Only a key given again makes a callback a duplicate: callbacks without a key, or with the same key
// on another target, are entries of their own.
TEST_F(PoolTest, CallbacksWithoutAKeyAreEachTheirOwnEntry) {
    GameObject* a = pools->GetFromPool(prefab);
    int other = 0, key = 0;
    std::vector<std::string> order;
    auto call = [&order](std::string name) { return [&order, name](GameObject*) { order.push_back(name); }; };
    pools->AddBeforeReturnEvent(a, {nullptr, nullptr, call("first")});
    pools->AddBeforeReturnEvent(a, {nullptr, nullptr, call("second")});
    pools->AddBeforeReturnEvent(a, {this, &key, call("keyed")});
    pools->AddBeforeReturnEvent(a, {&other, &key, call("other target")});
    pools->AddBeforeReturnEvent(a, {this, &key, call("keyed again")});
    pools->ReturnToPool(a);
    EXPECT_EQ(order, (std::vector<std::string>{"other target", "keyed", "second", "first"}));
}

// Whatever a callback throws, it is logged, the callbacks added before it still run and the object
// goes back to its pool.
TEST_F(PoolTest, AFailingBeforeReturnCallbackIsLoggedAndTheReturnGoesOn) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        const char* logged;
    } cases[] = {
        {"standard", [] { throw std::runtime_error("cb failed"); }, "cb failed"},
        {"int", [] { throw 42; }, "non-standard exception"},
        {"string", [] { throw std::string("text"); }, "non-standard exception"},
    };
    for (const Case& c : cases) {
        log.Clear();
        GameObject* a = pools->GetFromPool(prefab);
        bool earlierRan = false;
        pools->AddBeforeReturnEvent(a, {nullptr, nullptr, [&earlierRan](GameObject*) { earlierRan = true; }});
        pools->AddBeforeReturnEvent(a, {nullptr, nullptr, [&c](GameObject*) { c.fail(); }});
        EXPECT_TRUE(pools->ReturnToPool(a)) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.name;
        EXPECT_TRUE(earlierRan) << c.name;
        EXPECT_FALSE(a->activeSelf()) << c.name;
        EXPECT_EQ(pools->PrefabOf(a), nullptr) << c.name << ": no longer lent";
        EXPECT_EQ(pools->ItemInUseCount, 0) << c.name;
    }
}

// A callback that returns the object itself leaves one clean return behind it.
TEST_F(PoolTest, ACallbackReturningTheObjectItselfReturnsItOnce) {
    GameObject* a = pools->GetFromPool(prefab);
    pools->AddBeforeReturnEvent(a, {nullptr, nullptr, [this](GameObject* go) { pools->ReturnToPool(go); }});
    EXPECT_TRUE(pools->ReturnToPool(a));
    EXPECT_EQ(pools->ItemInUseCount, 0);
    EXPECT_EQ(pools->GetConfig(prefab)->ItemsInUse(), 0);
    EXPECT_EQ(pools->IdleCount("Arrow"), 2u);
    EXPECT_EQ(a->GetComponent<Arrowish>()->deinits, 1);
}

// A callback that destroys the object outright ends the return: the later callbacks are skipped and
// the copy's place in its pool is given back.
TEST_F(PoolTest, ACallbackDestroyingTheObjectEndsTheReturnCleanly) {
    pools->InitPoolingPrefab(prefab, 1);
    pools->GetConfig(prefab)->MaximumCount = 1;
    GameObject* a = pools->GetFromPool(prefab);
    bool laterRan = false;
    pools->AddBeforeReturnEvent(a, {nullptr, nullptr, [&laterRan](GameObject*) { laterRan = true; }});
    pools->AddBeforeReturnEvent(a, {nullptr, nullptr, [](GameObject* go) { Object::DestroyImmediate(go); }});
    EXPECT_FALSE(pools->ReturnToPool(a));
    EXPECT_FALSE(laterRan);
    EXPECT_EQ(pools->ItemInUseCount, 0);
    EXPECT_EQ(pools->GetConfig(prefab)->ItemsInUse(), 0);
    EXPECT_NE(pools->GetFromPool(prefab), nullptr)
        << "the destroyed copy no longer counts against the maximum";
}

TEST_F(PoolTest, ErrorsForClonesUnknownPoolsAndAFullPool) {
    GameObject* clone = world.Instantiate(prefab);
    EXPECT_EQ(pools->GetFromPool(clone), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefab based objects are only allowed"));
    EXPECT_EQ(pools->GetFromPoolNotInitable("Nothing", Vector3::zero(), Quaternion::identity()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No such pool named Nothing"));

    pools->InitPoolingPrefab(prefab, 2);
    pools->GetConfig(prefab)->MaximumCount = 2;
    pools->GetFromPool(prefab);
    pools->GetFromPool(prefab);
    log.Clear();
    EXPECT_EQ(pools->GetFromPool(prefab), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "PoolManager: pool, named Arrow exceed maximum object count 2"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No such pool named Arrow"));
    EXPECT_EQ(pools->ItemInUseCount, 2);
}

TEST_F(PoolTest, DelayedReturnDoesNotTakeBackACopyLentAgainMeanwhile) {
    GameObject* a = pools->GetFromPool(prefab);
    EXPECT_TRUE(pools->ReturnToPoolWithDelay(a, 1.0f));
    pools->ReturnToPool(a);
    EXPECT_EQ(pools->GetFromPool(prefab), a);  // lent again, to someone else
    Run(1.5f);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pools->PrefabOf(a), prefab);
}

TEST_F(PoolTest, DelayedReturnTakesBackAfterItsDelay) {
    GameObject* a = pools->GetFromPool(prefab);
    pools->ReturnToPoolWithDelay(a, 1.0f);
    Run(0.9f);
    EXPECT_TRUE(a->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(PoolTest, ALentCopyDestroyedElsewhereGivesBackItsPlace) {
    pools->InitPoolingPrefab(prefab, 2);
    pools->GetConfig(prefab)->MaximumCount = 2;
    GameObject* a = pools->GetFromPool(prefab);
    pools->GetFromPool(prefab);
    Object::Destroy(a);
    world.Step(kDt);
    GameObject* c = pools->GetFromPool(prefab);
    EXPECT_NE(c, nullptr);
    EXPECT_EQ(pools->ItemInUseCount, 2);
}

TEST_F(PoolTest, ALentCopyBelongsToTheActiveSceneAndIdleCopiesToTheKeptManager) {
    ASSERT_TRUE(pools->gameObject()->keptAcrossLoads());
    GameObject* a = pools->GetFromPool(prefab);
    ASSERT_NE(a, nullptr);
    // Left in the kept scene, a copy lent in a level would outlive the level's unload.
    EXPECT_FALSE(a->keptAcrossLoads());
    EXPECT_EQ(a->scene(), world.activeScene());
    EXPECT_TRUE(pools->ReturnToPool(a));
    EXPECT_TRUE(a->keptAcrossLoads());
    EXPECT_EQ(pools->GetFromPool(prefab), a);
    EXPECT_EQ(a->scene(), world.activeScene());
}

TEST_F(PoolTest, AStuckRefillDoesNotHoldUpOtherPools) {
    GameObject* other = world.CreateGameObject("Bolt", nullptr, world.templateScene());
    pools->InitPoolingPrefab(prefab, 1);
    pools->GetConfig(prefab)->MaximumCount = 1;
    pools->GetFromPool(prefab);  // Arrow is empty and cannot grow: its request is stuck
    pools->InitPoolingPrefab(other, 1);
    pools->GetFromPool(other);  // Bolt is empty too, queued behind
    Run(2.0f);
    EXPECT_GE(pools->IdleCount("Bolt"), 1u);
}

// Lending and returning the last copy of a pool at its maximum over and over queues nothing, so a
// second pool emptied afterwards regains its copies at the usual pace.
TEST_F(PoolTest, CyclesOfAFullPoolLeaveNoDeadRequests) {
    pools->InitPoolingPrefab(prefab, 2);
    pools->GetConfig(prefab)->MaximumCount = 2;
    GameObject* kept = pools->GetFromPool(prefab);
    for (int i = 0; i < 50; ++i) {
        GameObject* last = pools->GetFromPool(prefab);
        ASSERT_NE(last, nullptr) << i;
        pools->ReturnToPool(last);
    }
    EXPECT_EQ(pools->FillRequestCount(), 0u);
    GameObject* other = world.CreateGameObject("Bolt", nullptr, world.templateScene());
    pools->GetFromPool(other);
    pools->GetFromPool(other);
    EXPECT_EQ(pools->FillRequestCount(), 1u);
    Run(3.0f);
    EXPECT_EQ(pools->IdleCount("Bolt"), 3u);
    EXPECT_EQ(pools->FillRequestCount(), 0u);
    EXPECT_TRUE(kept->activeSelf());
}

// A request whose pool stops being able to grow (its copies all lent meanwhile) is dropped at its
// next tick instead of staying queued.
TEST_F(PoolTest, ARequestWhosePoolCannotGrowIsDropped) {
    pools->InitPoolingPrefab(prefab, 1);
    pools->GetConfig(prefab)->MaximumCount = 3;
    pools->GetFromPool(prefab);
    ASSERT_EQ(pools->FillRequestCount(), 1u);
    pools->GetFromPool(prefab);  // made at once, lent at once: the request stays single
    pools->GetFromPool(prefab);
    EXPECT_EQ(pools->FillRequestCount(), 1u);
    Run(0.7f);
    EXPECT_EQ(pools->FillRequestCount(), 0u);
    EXPECT_EQ(pools->TotalItemsCount, 3);
}

}  // namespace

namespace {

// Every operation that takes a pooled object also takes any component of it, and the typed lend
// takes the template object itself.
TEST_F(PoolTest, ComponentAndTypedFormsActOnTheObject) {
    Arrowish* templateArrow = prefab->GetComponent<Arrowish>();
    pools->InitPoolingPrefab(templateArrow, 3);
    EXPECT_EQ(pools->IdleCount("Arrow"), 3u);
    pools->InitPoolingPrefab(static_cast<Component*>(nullptr), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no template"));

    Arrowish* lent = pools->GetFromPool<Arrowish>(prefab);
    ASSERT_NE(lent, nullptr);
    EXPECT_NE(lent, templateArrow);
    EXPECT_EQ(lent->inits, 1);
    EXPECT_EQ(pools->GetFromPool<Arrowish>(static_cast<GameObject*>(nullptr)), nullptr);

    int ran = 0, key = 0;
    EXPECT_TRUE(pools->AddBeforeReturnEvent(lent, {this, &key, [&ran](GameObject*) { ++ran; }}));
    EXPECT_TRUE(pools->ReturnToPoolWithDelay(lent, 0.1f));
    EXPECT_FALSE(pools->ReturnToPoolWithDelay(static_cast<Component*>(nullptr), 0.1f));
    EXPECT_FALSE(pools->AddBeforeReturnEvent(static_cast<Component*>(nullptr), {this, &key, nullptr}));
    Run(0.2f);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(lent->gameObject()->activeSelf());
    EXPECT_EQ(pools->ItemInUseCount, 0);
}

TEST_F(PoolTest, ItemsInUseAreListedInLendingOrderUpToTheArraySize) {
    GameObject* plain = world.CreateGameObject("Plain", nullptr, world.templateScene());
    GameObject* a = pools->GetFromPool(prefab);
    pools->GetFromPool(plain);  // has no Arrowish: skipped
    GameObject* b = pools->GetFromPool(prefab);
    GameObject* c = pools->GetFromPool(prefab);
    std::vector<Arrowish*> two(2, nullptr);
    EXPECT_EQ(pools->GetItemInUse(two), 2);
    EXPECT_EQ(two, (std::vector<Arrowish*>{a->GetComponent<Arrowish>(), b->GetComponent<Arrowish>()}));
    std::vector<Arrowish*> room(5, nullptr);
    EXPECT_EQ(pools->GetItemInUse(room), 3);
    EXPECT_EQ(room[2], c->GetComponent<Arrowish>());
}

}  // namespace

namespace {

TEST_F(PoolTest, ReturnedUIElementsKeepTheirLocalLayoutOtherObjectsGoToTheOrigin) {
    engine::RegisterUITypes();
    GameObject* cell = world.CreateGameObject("Cell", nullptr, world.templateScene());
    cell->AddComponent<engine::RectTransform>();
    GameObject* list = world.CreateGameObject("List");
    list->transform()->set_position({50, 0, 0});
    struct Case {
        GameObject* tmpl;
        Vector3 world;  // world position once back in the pool from local (7, 8, 0) under the list
    };
    for (Case c : {Case{cell, {7, 8, 0}}, Case{prefab, {0, 0, 0}}}) {
        GameObject* lent = pools->GetFromPool(c.tmpl);
        ASSERT_NE(lent, nullptr);
        lent->transform()->SetParent(list->transform(), false);
        lent->transform()->set_localPosition({7, 8, 0});
        pools->ReturnToPool(lent);
        EXPECT_EQ(lent->transform()->position(), c.world) << c.tmpl->name();
    }
}

}  // namespace
