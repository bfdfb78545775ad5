#include <benchmark/benchmark.h>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"

using namespace engine;

namespace {

Delegate<int> tick;

// A component with the per-frame hooks a typical game component has: an Update, a delegate
// listener and a task that waits a frame at a time.
class Ticker : public Behaviour {
public:
    int value = 0;
    void Update() override { value += 1; }
    void FixedUpdate() override { value ^= 1; }
    void OnTick(int v) { value += v; }
    void Start() override {
        tick.Add(this, &Ticker::OnTick);
        Loop().Forget();
    }
    Task<> Loop() {
        for (;;) co_await NextFrame();
    }
};

void BM_Frame(benchmark::State& state) {
    World world;
    int count = static_cast<int>(state.range(0));
    // Ten components an object, as characters carry several.
    for (int i = 0; i < count / 10; ++i) {
        GameObject* go = world.CreateGameObject("o");
        for (int j = 0; j < 10; ++j) go->AddComponent<Ticker>();
    }
    world.Step(1 / 60.f);
    for (auto _ : state) {
        world.Step(1 / 60.f);
        tick.Raise(1);
    }
    tick.Clear();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
