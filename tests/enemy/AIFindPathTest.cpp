/*
 * Checks how a path-following agent asks for, takes, holds and releases paths, using one agent and
 * its Seeker on a small flat navmesh. A Teleport whose second argument is true starts a request to
 * the agent's destination, and the answer arrives during the next world step. Some tests skip the
 * Seeker and hand a path made by hand to OnPathComplete. Claims show who holds a path: the agent
 * claims the one it follows and must give it up when that path is replaced, cleared or failed, or
 * when the agent is disabled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "enemy/AIFindPath.h"
#include "enemy/EnemyTypes.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Matrix4x4.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/Seeker.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Exposes the velocity the navmesh clamp corrects.
class ProbeFindPath : public AIFindPath {
public:
    void SetVelocity(const Vector2& v) { velocity2D_ = v; }
};

// A 20 x 20 walkable floor around the origin (x and z from -10 to 10), top at y = 0.
class AIFindPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::NavGeometry floor;
        // A box 1 high centred at y = -0.5 spans -1 to 0, which puts its top at the height the
        // agent stands on.
        floor.AddBox(engine::Matrix4x4::identity(), {0, -0.5f, 0}, {20, 1, 20});
        std::string error;
        auto mesh = engine::NavMesh::Build(floor, engine::NavMeshSettings{}, 0, error);
        ASSERT_NE(mesh, nullptr) << error;
        engine::GameObject* go = world.CreateGameObject("Agent");
        // The mesh is set for one scene, so the object has to exist first to tell which scene that
        // is.
        world.System<engine::NavSystem>().SetMesh(go->scene(), mesh);
        seeker = go->AddComponent<engine::Seeker>();
        agent = go->AddComponent<ProbeFindPath>();
    }
    // Places the agent and asks for a path to `destination`, then lets it arrive.
    void PathFrom(const Vector3& from, const Vector3& to) {
        // The destination must be set before the teleport, because the request is made inside it.
        // The assertions below leave only this helper when they fail; the calling test goes on.
        agent->destination = to;
        agent->Teleport(from, true);
        ASSERT_TRUE(agent->pathPending());
        world.Step(1 / 60.0f);
        ASSERT_FALSE(agent->pathPending());
    }

    // Declared before the world, so it is destroyed after it and is still capturing while the
    // world is torn down.
    engine::LogCapture log;
    engine::World world;
    engine::Seeker* seeker = nullptr;
    ProbeFindPath* agent = nullptr;
};

TEST_F(AIFindPathTest, NeverAsksForPathsOrMovesByItself) {
    agent->destination = {5, 0, 5};
    // Switching the search on has no effect: the getter still says false, and 120 steps, two
    // seconds, bring neither a request nor movement. Without a path the remaining distance is
    // infinite.
    agent->set_canSearch(true);
    EXPECT_FALSE(agent->canSearch());
    for (int i = 0; i < 120; ++i) world.Step(1 / 60.0f);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(seeker->GetCurrentPath(), nullptr);
    EXPECT_EQ(agent->transform()->position(), Vector3::zero());
    EXPECT_EQ(log.Count("cannot drive movement"), 1) << "said once, and no failure escapes the frame";
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    EXPECT_FALSE(agent->reachedDestination());
}

TEST_F(AIFindPathTest, TakesAPathAndKeepsItsPlaceOnIt) {
    PathFrom({-6, 0, 0}, {6, 0, 0});
    ASSERT_TRUE(agent->hasPath());
    ASSERT_NE(agent->path, nullptr);
    EXPECT_TRUE(agent->path->ClaimedBy(agent));
    // From x = -6 to x = 6 is 12 m, and the steering target 2 m ahead lies at x = -4. The
    // tolerance allows for ends that are not exactly the points asked for.
    EXPECT_NEAR(agent->remainingDistance(), 12, 0.3f);
    EXPECT_NEAR(agent->steeringTarget().x, -4, 0.3f) << "looks 2 m ahead";
    EXPECT_FALSE(agent->reachedEndOfPath);
    EXPECT_FALSE(agent->reachedDestination());

    std::vector<Vector3> rest;
    // Starts as true so that the check for false proves the call wrote it.
    bool stale = true;
    agent->GetRemainingPath(rest, stale);
    EXPECT_FALSE(stale);
    ASSERT_GE(rest.size(), 3u);
    EXPECT_EQ(rest.front(), agent->position());
    EXPECT_NEAR((rest.back() - Vector3(6, 0, 0)).magnitude(), 0, 0.3f);

    // A new path replaces the old one, whose claim goes.
    engine::NavPathPtr old = agent->path;
    PathFrom({-6, 0, 0}, {0, 0, 6});
    EXPECT_FALSE(old->ClaimedBy(agent));
    EXPECT_TRUE(agent->path->ClaimedBy(agent));
}

// Others may ask the agent's Seeker: the agent takes those paths too, while it is enabled.
TEST_F(AIFindPathTest, TakesPathsOthersAskItsSeekerFor) {
    // The false argument moves the agent without a request, so the path it gets can only come from
    // the call on the Seeker.
    agent->Teleport({-6, 0, 0}, false);
    seeker->StartPath({-6, 0, 0}, {0, 0, 6});
    world.Step(1 / 60.0f);
    ASSERT_TRUE(agent->hasPath());
    EXPECT_NEAR((agent->interpolator.endPoint() - Vector3(0, 0, 6)).magnitude(), 0, 0.3f);

    agent->set_enabled(false);
    seeker->set_enabled(true);
    seeker->StartPath({-6, 0, 0}, {6, 0, 0});
    world.Step(1 / 60.0f);
    // Shows that the request was answered, so the agent has no path because it ignored the answer
    // while disabled.
    EXPECT_TRUE(seeker->IsDone());
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(AIFindPathTest, ArrivalIsWithinTheEndDistance) {
    agent->endReachedDistance = 0.5f;
    // The agent stands about 0.22 m from its goal, the root of 0.2² + 0.1², which is inside the
    // 0.5 m set above.
    PathFrom({2, 0, 2}, {2.2f, 0, 2.1f});
    EXPECT_TRUE(agent->reachedEndOfPath);
    EXPECT_TRUE(agent->reachedDestination());

    // Only the height changes, so this shows that a goal 5 m overhead does not count as reached.
    agent->destination = {2.2f, 5, 2.1f};  // the same spot, far above
    EXPECT_FALSE(agent->reachedDestination());
}

TEST_F(AIFindPathTest, FailedAndSinglePointPathsAndLettingGo) {
    PathFrom({-6, 0, 0}, {6, 0, 0});
    // This extra reference keeps the path alive after the agent drops it, so its claim count can
    // still be read.
    engine::NavPathPtr good = agent->path;
    // A failure clears the current path and keeps no claim on either.
    auto failed = engine::NavPath::Construct({0, 0, 0}, {100, 0, 100});
    failed->Fail("unreachable");
    agent->OnPathComplete(failed);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->path, nullptr);
    EXPECT_EQ(failed->claimCount(), 0);
    EXPECT_EQ(good->claimCount(), 0);

    agent->Teleport({1, 0, 1}, false);
    // From (1, 1) to (4, 5) is 3 along x and 4 along z, hence the remaining distance of 5.
    auto single = engine::NavPath::Construct({4, 0, 5}, {4, 0, 5});
    single->Succeed({{4, 0, 5}});
    agent->OnPathComplete(single);
    ASSERT_TRUE(agent->hasPath()) << "one point makes a path to it";
    EXPECT_NEAR(agent->remainingDistance(), 5, 1e-3f);
    EXPECT_EQ(agent->steeringTarget(), Vector3(4, 0, 5));

    agent->set_enabled(false);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(single->claimCount(), 0) << "released when the agent is disabled";
    agent->set_enabled(true);
    // A path released once can be handed over again; this time ClearPath, not disabling, must
    // release it.
    agent->OnPathComplete(single);
    agent->ClearPath();
    EXPECT_EQ(single->claimCount(), 0);
}

TEST_F(AIFindPathTest, ClampingKeepsPositionsOnTheMeshAndStopsVelocityOffIt) {
    bool changed = true;
    EXPECT_EQ(agent->ClampToNavmesh({13, 0, 0}, changed), Vector3(13, 0, 0));
    EXPECT_FALSE(changed) << "only when constrained";

    agent->constrainInsideGraph = true;
    // 3 points out over the edge at x = 10 and 1 runs along it, so the clamp must remove the first
    // and keep the second.
    agent->SetVelocity({3, 1});
    Vector3 clamped = agent->ClampToNavmesh({13, 0.7f, 0}, changed);
    EXPECT_TRUE(changed);
    EXPECT_LT(clamped.x, 10.01f);
    EXPECT_GT(clamped.x, 8.5f) << "the nearest point, inside the agent's margin from the edge";
    EXPECT_FLOAT_EQ(clamped.y, 0.7f) << "the height is the agent's own";
    EXPECT_NEAR(agent->velocity2D().x, 0, 1e-4f) << "no more velocity off the mesh";
    EXPECT_FLOAT_EQ(agent->velocity2D().y, 1);

    Vector3 inside = agent->ClampToNavmesh({1, 0, 1}, changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(inside, Vector3(1, 0, 1));
    // x = 13 was 3 m past the edge and was pulled back; 60 is 50 m past it, too far for the
    // search, so the position counts as unchanged.
    agent->ClampToNavmesh({60, 0, 0}, changed);
    EXPECT_FALSE(changed) << "beyond the search distance nothing is near";
}

// A disabled agent can still ask (Teleport does); destroyed then, it has no disable left to cancel.
TEST_F(AIFindPathTest, AnAgentGoneBeforeItsAnswerIsNotCalled) {
    agent->set_enabled(false);
    agent->destination = {6, 0, 0};
    agent->Teleport({-6, 0, 0}, true);
    ASSERT_FALSE(seeker->IsDone());
    EXPECT_FALSE(agent->pathPending()) << "its answer cannot reach a disabled agent";
    // The request is still open here, so its answer comes due in the steps below, when the agent
    // is gone; calling it then would use a destroyed object.
    world.Destroy(agent);
    world.Step(1 / 60.0f);
    world.Step(1 / 60.0f);
    EXPECT_TRUE(seeker->IsDone());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Content refers to the type by its name as a string, so the name must be registered together with
// a function that creates the component.
TEST_F(AIFindPathTest, ContentNamesIt) {
    RegisterEnemyTypes();
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find("AIFindPath");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->create);
}

}  // namespace
