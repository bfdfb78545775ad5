#include <filesystem>
#include <fstream>

#include "enemy/EnemyTypes.h"
#include "enemy/path/GrimholdTestBuildPath.h"
#include "enemy/path/MosterPath.h"
#include "enemy/path/PatrolPath.h"
#include "enemy/path/PatrolPathManager.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/Seeker.h"

using namespace engine;

namespace {

class PatrolWorld : public ::testing::Test {
protected:
    void SetUp() override { RegisterEnemyTypes(); }
    void TearDown() override { PatrolPathManager::Instance().Paths.clear(); }

    // A route object with children A, B, C, D at x = 0, 1, 2, 3.
    MosterPath* Route(int id, int points = 4) {
        world.BeginBuild();
        GameObject* go = world.CreateGameObject("Route" + std::to_string(id));
        for (int i = 0; i < points; ++i) {
            GameObject* p = world.CreateGameObject(std::string(1, char('A' + i)), go->transform());
            p->transform()->set_position({float(i), 0, 0});
        }
        auto* route = go->AddComponent<MosterPath>();
        route->ID = id;
        world.EndBuild(go);
        return route;
    }
    World world;
};

}  // namespace

// Ranges are end-exclusive, and the end must name a way point, so the last one is never in a range;
// anything else is refused with the logged error.
TEST_F(PatrolWorld, WayPointRanges) {
    MosterPath* route = Route(7);
    struct Case {
        int from, to;
        const char* names;  // nullptr: refused
    } cases[] = {
        {1, 3, "BC"},     {0, 3, "ABC"},   {2, 2, ""},      {3, 1, ""},      {3, 3, ""},
        {-1, 2, nullptr}, {0, 4, nullptr}, {3, 4, nullptr}, {0, 5, nullptr},
    };
    for (const Case& k : cases) {
        LogCapture log;
        auto points = route->GetWayPoints(k.from, k.to);
        if (!k.names) {
            EXPECT_FALSE(points) << k.from << "," << k.to;
            EXPECT_TRUE(log.Contains(LogLevel::Error, "GetWayPoints发生错误:" + std::to_string(k.from) + "," +
                                                          std::to_string(k.to)))
                << log.Dump();
            continue;
        }
        ASSERT_TRUE(points) << k.from << "," << k.to;
        std::string names;
        for (Transform* t : *points) names += t->gameObject()->name();
        EXPECT_EQ(names, k.names) << k.from << "," << k.to;
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
}

// The registry holds the route created last under an id, and never a destroyed one.
TEST_F(PatrolWorld, TheRegistryKeepsTheLatestRouteAndDropsDestroyedOnes) {
    auto& registry = PatrolPathManager::Instance();
    MosterPath* first = Route(1);
    MosterPath* second = Route(1);
    MosterPath* other = Route(2);
    EXPECT_EQ(registry.GetPath(1), second);
    EXPECT_EQ(registry.GetPath(2), other);
    EXPECT_EQ(registry.GetPath(3), nullptr);

    world.DestroyImmediate(first->gameObject());  // replaced already: the entry stays
    EXPECT_EQ(registry.GetPath(1), second);
    world.DestroyImmediate(second->gameObject());
    EXPECT_EQ(registry.GetPath(1), nullptr);
    EXPECT_EQ(registry.Paths.count(1), 0u);
    world.Destroy(other->gameObject());
    world.Step(1 / 60.f);
    EXPECT_EQ(registry.Paths.count(2), 0u);
    EXPECT_EQ(registry.GetPath(2), nullptr);
}

// The cursor walks the range back and forth, each end once a pass; HasWayPoint is true exactly when
// no route is assigned.
TEST_F(PatrolWorld, TheCursorWalksTheRangeBackAndForth) {
    Route(5);
    auto* patrol = world.CreateGameObject("Enemy")->AddComponent<PatrolPath>();
    EXPECT_TRUE(patrol->HasWayPoint());
    EXPECT_EQ(patrol->GetWayPoint(), Vector3::zero());
    patrol->pathId = 5;
    patrol->pathStart = 0;
    patrol->pathEnd = 3;
    EXPECT_FALSE(patrol->HasWayPoint());
    EXPECT_EQ(patrol->path(), PatrolPathManager::Instance().GetPath(5));
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) seen.push_back(patrol->GetWayPoint().x);
    EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 2, 1, 0, 1, 2}));

    // The same walk with the ends given the other way round.
    patrol->currPointIdx = 0;
    patrol->isAdd = true;
    patrol->pathStart = 3;
    patrol->pathEnd = 0;
    seen.clear();
    for (int i = 0; i < 4; ++i) seen.push_back(patrol->GetWayPoint().x);
    EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 2}));

    // A route that went away, or a range beyond the route, gives the zero vector and an error.
    LogCapture log;
    patrol->pathEnd = 9;
    patrol->currPointIdx = 8;
    EXPECT_EQ(patrol->GetWayPoint(), Vector3::zero());
    patrol->pathId = 6;
    EXPECT_EQ(patrol->GetWayPoint(), Vector3::zero());
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Dump();
}

// Scene data names the route, the assignment, the requester and the follower by their registered
// names, with their fields.
TEST_F(PatrolWorld, SceneDataNamesThePathComponents) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("patrol_" + std::to_string(::getpid()) + ".scene.json"))
            .string();
    std::ofstream(file) << R"({"objects": [
      {"name": "Route", "components": [{"type": "MosterPath", "fields": {"ID": 3}}],
       "children": [{"name": "P0", "transform": {"position": [1, 0, 0]}},
                    {"name": "P1", "transform": {"position": [2, 0, 0]}}]},
      {"name": "Enemy", "components": [
        {"type": "PatrolPath", "fields": {"pathId": 3, "pathStart": 0, "pathEnd": 1}},
        {"type": "Seeker"},
        {"type": "GrimholdTest.GrimholdTestBuildPath",
         "fields": {"endReachedDistance": 0.05, "autoRepath": {"mode": 1, "period": 1.5}}}]}]})";
    LogCapture log;
    Scene* scene = world.CreateScene("Patrol");
    world.BeginBuild();
    ASSERT_TRUE(SceneLoader::Build(world, *scene, file));
    world.EndBuild(nullptr);
    for (GameObject* root : scene->GetRootGameObjects()) world.ActivateHierarchy(root);
    std::filesystem::remove(file);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
    MosterPath* route = PatrolPathManager::Instance().GetPath(3);
    ASSERT_TRUE(route);
    ASSERT_EQ(route->wayPoints.size(), 2u);
    auto* patrol = GameObject::Find("Enemy")->GetComponent<PatrolPath>();
    ASSERT_TRUE(patrol);
    EXPECT_EQ(patrol->GetWayPoint(), Vector3(2, 0, 0));
    auto* follower = patrol->GetComponent<GrimholdTest::GrimholdTestBuildPath>();
    ASSERT_TRUE(follower);
    EXPECT_TRUE(follower->seeker);
    EXPECT_FLOAT_EQ(follower->endReachedDistance, 0.05f);
    EXPECT_EQ(follower->autoRepath.mode, RepathPolicy::Mode::EveryNSeconds);
    EXPECT_FLOAT_EQ(follower->autoRepath.period, 1.5f);
}
