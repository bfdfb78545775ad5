#include <filesystem>
#include <memory>

#include "NavTestUtil.h"
#include "app/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

using namespace navtest;

namespace {

class ShippedScenes : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() / ("grimhold_nav_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        settings.persistentDataPath = dataDir.string();
        ASSERT_TRUE(GameWorldSettings(CONTENT_DIR, ASSETS_DIR, settings));
        world = std::make_unique<World>(settings);
        SetUpGameWorld(*world);
    }
    void TearDown() override {
        world.reset();
        std::filesystem::remove_all(dataDir);
    }
    WorldSettings settings;
    std::filesystem::path dataDir;
    std::unique_ptr<World> world;
};

}  // namespace

// Every shipped scene with walkable ground loads the mesh the build baked for it, unchanged: the
// baker sees the same ground as the game.
TEST_F(ShippedScenes, LoadTheirBakedMeshesWithoutRebuilding) {
    std::vector<std::string> scenes = settings.buildScenes;
    scenes.insert(scenes.end(), settings.extraScenes.begin(), settings.extraScenes.end());
    int withMesh = 0;
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        LogCapture log;
        ASSERT_TRUE(world->LoadSceneNow(name));
        NavSystem& nav = world->System<NavSystem>();
        EXPECT_EQ(nav.rebuildCount(), 0);
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "Navigation mesh")) << log.Dump();
        bool baked = FileUtil::Exists(NavSystem::BakedFile(ASSETS_DIR, name));
        EXPECT_EQ(nav.MeshFor(world->activeScene()) != nullptr, baked);
        if (baked) ++withMesh;
    }
    EXPECT_GE(withMesh, 2);
}

// On the level's own mesh, paths lead round its walls and blocks: every leg is clear at the
// agent's height.
TEST_F(ShippedScenes, OsseryPathsGoRoundItsWalls) {
    ASSERT_TRUE(world->LoadSceneNow("Ossery"));
    auto mesh = world->System<NavSystem>().MeshFor(world->activeScene());
    ASSERT_TRUE(mesh);
    Physics::SyncTransforms();
    const std::pair<Vector3, Vector3> trips[] = {
        {{0, 0, 1}, {0, 0, -6}},       // round the back wall
        {{0, 0, 1}, {-20, 0, -20}},    // across the yard
        {{-30, 0, 30}, {30, 0, -30}},  // corner to corner
        {{0, 0, 1}, {0, 0, 12}},       // over the wood and stone floors and the meadow
    };
    for (const auto& [from, to] : trips) {
        std::vector<Vector3> corners;
        std::string error;
        ASSERT_EQ(mesh->FindPath(from, to, corners, error), NavQueryStatus::Found)
            << from << " -> " << to << ": " << error;
        EXPECT_LT(Vector3::Distance(corners.back(), to), 0.5f) << corners.back();
        for (size_t i = 1; i < corners.size(); ++i) {
            RaycastHit hit;
            EXPECT_FALSE(Physics::Linecast(corners[i - 1] + Vector3(0, 1.0f, 0),
                                           corners[i] + Vector3(0, 1.0f, 0), hit, 1 << 0,
                                           QueryTriggerInteraction::Ignore))
                << from << " -> " << to << " leg " << i << " " << corners[i - 1] << " " << corners[i]
                << " hits " << (hit.collider ? hit.collider->gameObject()->name() : "?") << " at "
                << hit.point;
        }
    }
}
