#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class Marker : public Behaviour {
public:
    int value = 0;
    void OnDestroy() override { value = -1; }
};

// Loads a scene of `count` objects (flat roots and small hierarchies, one component each besides
// the transform), then unloads it by loading an empty scene. Both halves should grow linearly.
void BM_LoadUnloadScene(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    world.sceneBuilder = [count](World& w, Scene& scene) {
        if (scene.name() != "Big") return true;
        for (int i = 0; i < count; i += 4) {
            GameObject* root = w.CreateGameObject("root", nullptr, &scene);
            root->AddComponent<Marker>();
            for (int j = 1; j < 4 && i + j < count; ++j)
                w.CreateGameObject("child", root->transform(), &scene)->AddComponent<Marker>();
        }
        return true;
    };
    for (auto _ : state) {
        world.LoadSceneNow("Big");
        world.Step(1 / 60.f);
        world.LoadSceneNow("Empty");
        world.Step(1 / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_LoadUnloadScene)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Destroys `count` root objects one by one in a frame, as gameplay code does.
void BM_DestroyManyRoots(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    std::vector<GameObject*> objects;
    for (auto _ : state) {
        state.PauseTiming();
        objects.clear();
        for (int i = 0; i < count; ++i) {
            objects.push_back(world.CreateGameObject("o"));
            objects.back()->AddComponent<Marker>();
        }
        world.Step(1 / 60.f);
        state.ResumeTiming();
        for (GameObject* go : objects) world.Destroy(go);
        world.Step(1 / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_DestroyManyRoots)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
