/*
 * Checks that project settings reach the world and that scenes load from them by name or build
 * index. The fixture applies the test project to its world, after which the tests load scenes at
 * once or through an operation that finishes on a world step. They then look up objects by name to
 * check fields, references and survival across a scene change. The last two tests read project
 * files straight into a ProjectSettings, without a world.
 */
#include <fstream>

#include "TestContent.h"
#include "engine/assets/ProjectSettings.h"

using namespace engine;
using assets_test::ContentTest;
using assets_test::TestMover;

using SceneLoadTest = ContentTest;

TEST_F(SceneLoadTest, ProjectSettingsApplyToTheWorld) {
    // The position in this list is the build index, so TestMenu is 0 and TestLevel is 1 in the
    // tests below.
    EXPECT_EQ(world.buildScenes, (std::vector<std::string>{"TestMenu", "TestLevel"}));
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime, 0.05f);
    EXPECT_EQ(ProjectSettings::Current().NameToLayer("Player"), 9);
    EXPECT_EQ(ProjectSettings::Current().LayerToName(9), "Player");
    EXPECT_EQ(ProjectSettings::Current().NameToLayer("Nope"), -1);
    EXPECT_TRUE(ProjectSettings::Current().HasTag("Player"));
}

TEST_F(SceneLoadTest, AsyncLoadReportsProgressKeepsObjectsAndNamesTheBuildIndex) {
    std::vector<std::pair<std::string, int>> loaded;
    // Notes the name and build index of each loaded scene, writing through a pointer into the
    // test's own vector.
    struct Listener {
        std::vector<std::pair<std::string, int>>* out;
        void OnLoaded(Scene* s, LoadSceneMode) { out->push_back({s->name(), s->buildIndex()}); }
    } listener{&loaded};
    // Added before the first load so that the immediate load is recorded as well as the async one.
    world.sceneLoaded.Add(&listener, &Listener::OnLoaded);

    ASSERT_TRUE(world.LoadSceneNow("TestMenu"));
    GameObject* kept = world.CreateGameObject("Kept");
    world.DontDestroyOnLoad(kept);
    // Held as a Ref because the object is destroyed later and the test has to see it turn null.
    Ref<GameObject> menu = GameObject::Find("Menu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->GetComponent<TestMover>()->awakes, 1);

    auto op = world.LoadSceneAsync(1);
    ASSERT_TRUE(op);
    // Nothing may be finished before the step, so the old scene is still in place at this point.
    EXPECT_FALSE(op->isDone());
    EXPECT_LT(op->progress(), 1.0f);
    world.Step(1 / 60.f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(loaded, (std::vector<std::pair<std::string, int>>{{"TestMenu", 0}, {"TestLevel", 1}}));

    EXPECT_FALSE(menu);  // single mode replaced the old scene
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_EQ(world.activeScene()->name(), "TestLevel");

    GameObject* level = GameObject::Find("Level");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->layer(), 9);
    EXPECT_EQ(level->tag(), "Player");
    EXPECT_FLOAT_EQ(level->transform()->position().y, 2.0f);
    auto* mover = level->GetComponent<TestMover>();
    EXPECT_EQ(mover->awakes, 1);
    EXPECT_FLOAT_EQ(mover->speed, 4.0f);
    // Inactive children are still reachable by path.
    EXPECT_EQ(mover->target.get(), level->transform()->Find("Goal")->gameObject());

    // The template instance with its overrides; references run both ways between the two.
    GameObject* rig = GameObject::Find("Rig");
    ASSERT_TRUE(rig);
    auto* rigMover = rig->GetComponent<TestMover>();
    EXPECT_FLOAT_EQ(rigMover->speed, 9.0f);
    // Level and Rig refer to each other, so whichever is created first points at an object that
    // does not exist yet. References can only be resolved once both are there.
    EXPECT_EQ(rigMover->other.get(), mover);
    EXPECT_EQ(mover->other.get(), rigMover);
    EXPECT_EQ(rigMover->target.get(), rig->transform()->Find("Pivot/Camera")->gameObject());
    EXPECT_FALSE(rig->transform()->Find("Pivot/Camera")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(rig->transform()->position().y, 5.0f);
    ASSERT_TRUE(rigMover->config);
    EXPECT_EQ(rigMover->config->hp, 7);
    ASSERT_TRUE(mover->prefab);
    // A prefab field points at the object in the template scene, not at a live copy in the active
    // scene.
    EXPECT_EQ(mover->prefab->scene(), world.templateScene());
}

TEST_F(SceneLoadTest, UnknownSceneIsAnError) {
    LogCapture log;
    EXPECT_FALSE(world.LoadSceneAsync("Nowhere"));
    // With two build scenes the valid indexes are 0 and 1. A bad index gives null and one error,
    // just like a bad name.
    EXPECT_FALSE(world.LoadSceneAsync(7));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(ProjectFileTest, TheGameProjectFileReadsCleanly) {
    engine::LogCapture log;
    ProjectSettings settings;
    ASSERT_TRUE(ProjectSettings::Load(std::string(GAME_CONTENT_DIR) + "/project.json", settings))
        << log.Dump();
    EXPECT_EQ(settings.scenes, (std::vector<std::string>{"MainMenu", "Ossery"}));
    EXPECT_EQ(settings.NameToLayer("Character"), 9);
}

TEST(ProjectFileTest, FaultyEntriesAreNamedAndTheRestIsRead) {
    auto file = std::filesystem::temp_directory_path() / "grimhold_bad_project.json";
    // Holds four faults beside good entries: a number among the scene names, layer number 40, a
    // negative time step and an unknown key.
    std::ofstream(file)
        << R"({"scenes": ["A", 3], "layers": {"Big": 40, "Ok": 3}, "physics": {"fixedDeltaTime": -1}, "extra": 1})";
    engine::LogCapture log;
    ProjectSettings settings;
    // Load returns false if anything was wrong, yet still fills in the entries it could read.
    EXPECT_FALSE(ProjectSettings::Load(file.string(), settings));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4) << log.Dump();
    for (const char* field : {"scenes[1]", "layers.Big", "physics.fixedDeltaTime", "extra"})
        EXPECT_TRUE(log.Contains(field)) << field;
    EXPECT_EQ(settings.scenes, std::vector<std::string>{"A"});
    EXPECT_EQ(settings.NameToLayer("Ok"), 3);
    // The refused value of -1 leaves the default of 0.02 in place.
    EXPECT_FLOAT_EQ(settings.fixedDeltaTime, 0.02f);
    std::filesystem::remove(file);
}
