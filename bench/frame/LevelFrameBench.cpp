// One frame of the level with every system at work: the player walking and swinging under input,
// the enemies thinking and moving, physics, animation, hit detection, the HUD and the missions.
// The level is reached as in play, from the menu through its start button, so the kept managers and
// the canvas are those of a real run. Extra enemies are copies of the level's own, made as the level
// finishes loading and before its first frame, so they start up as the placed ones do. Reported as a
// percentage of a 60 Hz frame; `registered` counts the enemies the registry drives.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/RunWatch.h"
#include "enemy/AllEnemyManager.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/DeviceState.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kLevel = "Ossery";
// From the menu: the privacy dialog agreed to, the start button once the start-up chain is done,
// then a walk that turns slowly, with a swing now and then.
constexpr const char* kStartScript =
    "4.0 click PrivacyCanvas/QPrivacyPolicy/AgreeBtn\n"
    "4.5 click UICanvas/Level1/UIStart(Clone)/StartBtn\n";

class WalkInput final : public InputSource {
public:
    WalkInput() {
        std::vector<ScriptError> errors;
        start_ = ScriptedInputSource::Parse(kStartScript, errors);
    }
    void Poll(double t, DeviceState& state) override {
        if (start_) start_->Poll(t, state);
        if (t < 8.0) return;
        state.axes["Vertical"] = std::cos(static_cast<float>(t) * 0.3f);
        state.axes["Horizontal"] = std::sin(static_cast<float>(t) * 0.3f);
        if (++frames_ % 90 == 0) state.buttonTaps.push_back("LightAttack");
    }

private:
    std::shared_ptr<ScriptedInputSource> start_;
    int frames_ = 0;
};

// The widest fixed collider: the level's floor, where extra enemies stand.
Bounds FloorBounds(World& world) {
    Bounds best;
    float bestArea = -1;
    for (Collider* c : RunWatch::FixedColliders(world)) {
        const Bounds b = c->bounds();
        const float area = b.size().x * b.size().z;
        if (area > bestArea) {
            bestArea = area;
            best = b;
        }
    }
    return best;
}

// Makes copies of the level's enemies (round robin) until there are `wanted`, on a grid over the floor.
void AddEnemies(World& world, int multiple, int& placed, int& total) {
    std::vector<GameObject*> originals;
    for (SingleEnemyManager* e : world.FindObjectsOfType<SingleEnemyManager>())
        originals.push_back(e->gameObject());
    placed = static_cast<int>(originals.size());
    if (originals.empty()) return;
    const int wanted = placed * multiple;
    const int extra = wanted - placed;
    const Bounds floor = FloorBounds(world);
    const int side = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(extra)))));
    const float margin = 1.5f;
    const float stepX = std::max(0.0f, floor.size().x - 2 * margin) / side;
    const float stepZ = std::max(0.0f, floor.size().z - 2 * margin) / side;
    for (int i = 0; i < extra; ++i) {
        Vector3 at{floor.min().x + margin + (static_cast<float>(i % side) + 0.5f) * stepX,
                   floor.max().y + 0.05f,
                   floor.min().z + margin + (static_cast<float>(i / side) + 0.5f) * stepZ};
        if (world.Instantiate(originals[i % originals.size()], at, Quaternion::identity())) ++total;
    }
    total += placed;
}

void BM_LevelFrame(benchmark::State& state) {
    LogCapture quiet;
    const int multiple = static_cast<int>(state.range(0));
    const std::string data = (std::filesystem::temp_directory_path() / "grimhold-bench-frame").string();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    WorldSettings settings;
    settings.seed = 1;
    settings.persistentDataPath = data;
    if (!GameWorldSettings(CONTENT_DIR, ASSETS_DIR, settings)) {
        state.SkipWithError("the content could not be read");
        return;
    }
    World world(settings);
    SetUpGameWorld(world);
    world.System<InputSystem>().SetSource(std::make_shared<WalkInput>());
    int placed = 0, total = 0;
    bool spawned = false;
    int key = 0;
    world.sceneLoaded.Add(&key, [&](Scene* scene, LoadSceneMode) {
        if (spawned || scene->name() != kLevel) return;
        spawned = true;
        AddEnemies(world, multiple, placed, total);
    });
    if (!world.LoadSceneNow(world.buildScenes.front())) {
        state.SkipWithError("the menu did not load");
        return;
    }
    // Menu start-up, the loading window, the level's start-up and a few seconds of play.
    if (!world.StepUntil([&] { return spawned; }, 60 * 20, kFrame)) {
        state.SkipWithError("the level was not reached from the menu");
        return;
    }
    world.StepFrames(60 * 4, kFrame);
    if (const std::string problem = RunWatch().Check(world); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    AllEnemyManager* registry = world.FindObjectOfType<AllEnemyManager>();
    const int registered = registry ? registry->Count() : 0;
    if (total == 0) {
        state.SkipWithError("the level has no enemies");
        return;
    }
    if (registered < total) {
        // The first error of the start-up says why.
        std::string why = "only " + std::to_string(registered) + " of " + std::to_string(total) +
                          " enemies started and registered";
        for (const LogEntry& e : quiet.entries())
            if (e.level == LogLevel::Error) {
                why += ": " + e.text;
                break;
            }
        state.SkipWithError(why.c_str());
        return;
    }

    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) world.Step(kFrame);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;

    state.counters["enemies"] = total;
    state.counters["registered"] = registered;
    // The time a frame took, in percent of the 16.7 ms a frame has at 60 Hz.
    if (state.iterations() > 0)
        state.counters["pct_of_frame"] =
            100.0 * spent.count() / static_cast<double>(state.iterations()) / (1.0 / 60.0);
}

}  // namespace

// The level's own enemy count, ten times and a hundred times as many.
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
