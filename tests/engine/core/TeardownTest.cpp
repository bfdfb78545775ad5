#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

class Noter : public Behaviour {
public:
    std::string label;
    std::function<void()> onDestroy;
    void Update() override { journal.push_back(label + ".Update"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override {
        journal.push_back(label + ".OnDestroy");
        if (onDestroy) onDestroy();
    }
};

class Teardown : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        world.time().fixedDeltaTime = 1.0f;
        world.sceneBuilder = [this](World&, Scene& scene) {
            if (scene.name() == "Level" && build) build(scene);
            return true;
        };
    }
    GameObject* Make(const std::string& label, Transform* parent = nullptr, Scene* scene = nullptr) {
        GameObject* go = world.CreateGameObject(label, parent, scene);
        go->AddComponent<Noter>()->label = label;
        return go;
    }
    static Noter* Of(GameObject* go) { return go->GetComponent<Noter>(); }
    std::function<void(Scene&)> build;
    World world;
};

TEST_F(Teardown, UnloadRunsHooksRootByRootParentsBeforeChildren) {
    build = [this](Scene& scene) {
        GameObject* a = Make("a", nullptr, &scene);
        GameObject* a1 = Make("a1", a->transform());
        Make("a1x", a1->transform());
        Make("a2", a->transform());
        Make("b", nullptr, &scene);
    };
    world.LoadSceneNow("Level");
    world.Step(1 / 60.f);
    journal.clear();
    world.LoadSceneNow("Other");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "a1.OnDisable", "a1.OnDestroy",
                                                 "a1x.OnDisable", "a1x.OnDestroy", "a2.OnDisable",
                                                 "a2.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(world.FindObjectsOfType<Noter>(true).size(), 0u);
    EXPECT_EQ(world.GetSceneByName("Level"), nullptr);
}

TEST_F(Teardown, HandlersDestroyingOthersDuringUnloadRunEachHookOnce) {
    build = [this](Scene& scene) {
        GameObject* a = Make("a", nullptr, &scene);
        GameObject* b = Make("b", nullptr, &scene);
        GameObject* c = Make("c", nullptr, &scene);
        GameObject* c1 = Make("c1", c->transform());
        // a takes c's child at once, b asks for a (already gone) and c, which is already going.
        Of(a)->onDestroy = [this, c1] { world.DestroyImmediate(c1); };
        Of(b)->onDestroy = [this, a, c] {
            world.DestroyImmediate(a);
            world.Destroy(c);
        };
    };
    world.LoadSceneNow("Level");
    world.Step(1 / 60.f);
    journal.clear();
    world.LoadSceneNow("Other");
    world.Step(1 / 60.f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "c1.OnDisable", "c1.OnDestroy",
                                        "b.OnDisable", "b.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(Teardown, StaleDestroyRequestsAreSkipped) {
    GameObject* parent = Make("p");
    GameObject* child = Make("c", parent->transform());
    GameObject* other = Make("o");
    world.Step(1 / 60.f);
    journal.clear();
    Noter* otherNoter = Of(other);
    world.Destroy(otherNoter);  // component first, then its object at once
    world.Destroy(child);       // child queued, then its parent goes at once
    world.DestroyImmediate(other);
    world.DestroyImmediate(parent);
    world.Step(1 / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"o.OnDisable", "o.OnDestroy", "p.OnDisable", "p.OnDestroy",
                                                 "c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(world.FindObjectsOfType<Noter>(true).size(), 0u);
}

TEST_F(Teardown, SurvivorsKeepTheirOrderAcrossManyDestroys) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 10; ++i) objects.push_back(Make(std::to_string(i)));
    GameObject* holder = Make("h");
    std::vector<GameObject*> children;
    for (const char* name : {"h0", "h1", "h2", "h3", "h4", "h5"})
        children.push_back(Make(name, holder->transform()));
    world.Step(1 / 60.f);
    for (int i = 0; i < 10; i += 2) world.Destroy(objects[static_cast<size_t>(i)]);
    world.Destroy(children[1]);
    world.Destroy(children[4]);
    world.Step(1 / 60.f);
    journal.clear();
    world.Step(1 / 60.f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"1.Update", "3.Update", "5.Update", "7.Update", "9.Update",
                                        "h.Update", "h0.Update", "h2.Update", "h3.Update", "h5.Update"}));
    std::vector<std::string> childNames;
    for (Transform* t : holder->transform()->children()) childNames.push_back(t->gameObject()->name());
    EXPECT_EQ(childNames, (std::vector<std::string>{"h0", "h2", "h3", "h5"}));
    // A component added after the compaction is destroyed from its own slot.
    GameObject* late = Make("late");
    world.Step(1 / 60.f);
    world.DestroyImmediate(objects[9]);
    world.DestroyImmediate(late);
    journal.clear();
    world.Step(1 / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"1.Update", "3.Update", "5.Update", "7.Update", "h.Update",
                                                 "h0.Update", "h2.Update", "h3.Update", "h5.Update"}));
}

}  // namespace
