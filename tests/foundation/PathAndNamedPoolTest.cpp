/*
 * Covers two components: one that computes points along a quadratic Bezier curve, and a pool that
 * lends out instances by template name. The path tests compare points worked out by hand, first
 * through the static functions and then through a component that reads its ends from two
 * transforms. The pool tests follow an instance from lending to return and reuse, where the number
 * in its name links it to its entry in the pool's lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "foundation/GetPositionByMath.h"
#include "foundation/ObjectPoolManager.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(BezierPathTest, PointsOfBothControlForms) {
    struct Case {
        Vector3 start, end;
        float factor;
        int count;
        std::vector<Vector3> expected;
    };
    // Points are taken at t = i / count for i from 1 to count, so the start is left out and the
    // end is the last point. A count of zero or less gives an empty path. In the first case the
    // control point is (0 + 10) * 0.5 = 5, and t = 0.5 gives 0.5 * 5 + 0.25 * 10 = 5.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 0.5f, 2, {{5, 0, 0}, {10, 0, 0}}},
        {{0, 0, 0}, {0, 0, 4}, 0.5f, 1, {{0, 0, 4}}},
        {{0, 0, 0}, {10, 0, 0}, 0.5f, 0, {}},
        {{0, 0, 0}, {10, 0, 0}, 0.5f, -3, {}},
        // A factor of 0 puts the control point at the origin.
        {{-2, 0, 0}, {2, 0, 0}, 0.0f, 2, {{0, 0, 0}, {2, 0, 0}}},
    };
    for (const Case& c : cases) {
        auto points = GetPositionByMath::Path(c.start, c.end, c.factor, c.count);
        // Has to stop the test on a mismatch, because the loop indexes expected by the size of
        // points.
        ASSERT_EQ(points.size(), c.expected.size());
        for (size_t i = 0; i < points.size(); ++i) ExpectNear(points[i], c.expected[i]);
    }
    // The point form adds the offset to the sum of the ends, not their midpoint.
    auto lifted = GetPositionByMath::Path({-2, 0, 0}, {2, 0, 0}, Vector3{0, 10, 0}, 2);
    ASSERT_EQ(lifted.size(), 2u);
    // The control point is (0, 10, 0), and at t = 0.5 it weighs one half, hence y = 5.
    ExpectNear(lifted[0], {0, 5, 0});
    ExpectNear(lifted[1], {2, 0, 0});
    // The control point is the middle of the three: x = 0.375 * 4 + 0.0625 * 8 = 2 and y = 0.0625
    // * 8 = 0.5.
    ExpectNear(GetPositionByMath::GetBezierPoint(0.25f, {0, 0, 0}, {4, 0, 0}, {8, 8, 0}), {2, 0.5f, 0});
}

class MarkersTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Instance().Register<GetPositionByMath, Behaviour>("GetPositionByMath");
        GameObject* a = world.CreateGameObject("Start");
        GameObject* b = world.CreateGameObject("End");
        b->transform()->set_position({10, 0, 0});
        path = world.CreateGameObject("Path")->AddComponent<GetPositionByMath>();
        path->startPos = a->transform();
        path->endPos = b->transform();
    }
    World world;
    GetPositionByMath* path = nullptr;
};

TEST_F(MarkersTest, TravelTimeAndStoredPath) {
    // The ends are 10 apart, so speed 4 takes 2.5. A zero or negative speed gives 0 instead of an
    // infinite or negative time.
    const std::pair<float, float> cases[] = {{2.0f, 5.0f}, {0.0f, 0.0f}, {-1.0f, 0.0f}, {4.0f, 2.5f}};
    for (auto [speed, seconds] : cases) {
        path->moveSpeed = speed;
        EXPECT_FLOAT_EQ(path->GetTimeForProcess(), seconds) << speed;
    }
    path->segmentNum = 4;
    path->centerOffsetV3 = {-10, 4, 0};
    path->GetPathButton();
    ASSERT_EQ(path->currentPath.size(), 4u);
    // Index 1 of four segments is t = 0.5: x = 0.25 * 10 = 2.5 and y = 0.5 * 4 = 2.
    ExpectNear(path->currentPath[1], {2.5f, 2, 0});  // control point (0, 4, 0)
    ExpectNear(path->currentPath.back(), {10, 0, 0});
    EXPECT_EQ(path->GetStartTf(), path->startPos.get());
    // A missing end marker gives an empty path and a time of 0 rather than a null dereference.
    path->endPos = nullptr;
    EXPECT_TRUE(path->GetPath().empty());
    EXPECT_FLOAT_EQ(path->GetTimeForProcess(), 0.0f);
}

class NamedPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Instance().Register<ObjectPoolManager, Behaviour>("ObjectPoolManager");
        pool = world.CreateGameObject("Pool")->AddComponent<ObjectPoolManager>();
        // The template lives in the template scene, and its name, "Torch", is the key that
        // GetPrefab looks up.
        GameObject* torch = world.CreateGameObject("Torch", nullptr, world.templateScene());
        torch->transform()->set_localPosition({1, 2, 3});
        pool->Prefabs.push_back(torch);
        holder = world.CreateGameObject("Holder")->transform();
        other = world.CreateGameObject("Other")->transform();
        world.Step(1.0f / 60);
    }
    World world;
    ObjectPoolManager* pool = nullptr;
    Transform* holder = nullptr;
    Transform* other = nullptr;
    LogCapture log;
};

TEST_F(NamedPoolTest, LendsNumberedInstancesAndReusesReturnedOnes) {
    GameObject* first = pool->GetPrefab("Torch", holder);
    GameObject* second = pool->GetPrefab("Torch", holder);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "Torch:0");
    EXPECT_EQ(second->name(), "Torch:1");
    EXPECT_EQ(first->transform()->parent(), holder);
    ExpectNear(first->transform()->localPosition(),
               {1, 2, 3});  // a new instance keeps the template's placement

    pool->RecoveryPrefab(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    // True marks an entry as free to lend: number 0 has come back, number 1 is still out.
    EXPECT_EQ(pool->AllPrefabState, (std::vector<bool>{true, false}));

    // Changes the scale so that the reset on reuse is visible. A reused instance gets a zero local
    // position and unit scale, not the template's (1, 2, 3) that a new one keeps.
    first->transform()->set_localScale({3, 3, 3});
    EXPECT_EQ(pool->GetPrefab("Torch", other), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), other);
    ExpectNear(first->transform()->localPosition(), {0, 0, 0});
    ExpectNear(first->transform()->localScale(), {1, 1, 1});
    EXPECT_EQ(pool->AllPrefab.size(), 2u);
}

TEST_F(NamedPoolTest, UnknownNamesAndForeignObjects) {
    EXPECT_EQ(pool->GetPrefab("Lamp", holder), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "不存在预制体，请确认"));
    // A name that only starts like a template's is not that template.
    EXPECT_EQ(pool->GetPrefab("Torc", holder), nullptr);

    GameObject* lent = pool->GetPrefab("Torch", holder);
    // Each name fails in its own way: no separator, no number, not a number, a number never lent,
    // and extra text after a number that is in use. None may be deactivated or moved under the
    // pool.
    const char* names[] = {"Stranger", "Torch:", "Torch:x", "Torch:7", "Torch:0(Clone)"};
    for (const char* name : names) {
        GameObject* stranger = world.CreateGameObject(name, holder);
        pool->RecoveryPrefab(stranger);
        EXPECT_TRUE(stranger->activeSelf()) << name;
        EXPECT_EQ(stranger->transform()->parent(), holder) << name;
    }
    // The single entry is still marked as lent, so "Torch:0(Clone)" did not release the real
    // "Torch:0".
    EXPECT_EQ(pool->AllPrefabState, std::vector<bool>{false});
    EXPECT_TRUE(lent->activeSelf());
}

}  // namespace
