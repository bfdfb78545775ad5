#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

TEST(SceneTest, SingleLoadReplacesSceneObjectsButKeepsKeptOnes) {
    World world;
    world.buildScenes = {"Menu", "Level"};
    world.sceneBuilder = [](World& w, Scene& scene) {
        w.CreateGameObject(scene.name() + "Root");
        return true;
    };
    ASSERT_TRUE(world.LoadSceneNow("Menu"));
    GameObject* kept = world.CreateGameObject("Manager");
    Object::DontDestroyOnLoad(kept);
    Ref<GameObject> menuRoot = GameObject::Find("MenuRoot");
    ASSERT_TRUE(menuRoot);

    int loadedIndex = -1;
    int key = 0;
    world.sceneLoaded.Add(&key, [&](Scene* s, LoadSceneMode) { loadedIndex = s->buildIndex(); });
    auto op = world.LoadSceneAsync("Level");
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->isDone());
    world.Step(1 / 60.f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(loadedIndex, 1);
    EXPECT_FALSE(menuRoot);
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
    EXPECT_NE(GameObject::Find("Manager"), nullptr);
    EXPECT_EQ(world.activeScene()->name(), "Level");
}

TEST(SceneTest, UnknownSceneIsRefusedWithAnError) {
    World world;
    world.buildScenes = {"Menu"};
    EXPECT_EQ(world.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(world.LoadSceneAsync(5), nullptr);
    EXPECT_FALSE(world.LoadSceneNow("Nowhere"));
}

}  // namespace
