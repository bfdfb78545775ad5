#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/SceneLoader.h"
#include "engine/core/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A scene file of `count` objects: flat roots with a name and a transform, as a level's props are
// written. Reading and building should grow linearly with the count.
std::string WriteScene(int count) {
    const fs::path file = fs::temp_directory_path() / ("grimhold_bench_scene_" + std::to_string(::getpid()) +
                                                       "_" + std::to_string(count) + ".scene.json");
    std::ofstream out(file, std::ios::binary);
    out << "{\"objects\": [\n";
    for (int i = 0; i < count; ++i)
        out << (i ? ",\n" : "") << "{\"name\": \"Prop" << i << "\", \"transform\": {\"position\": ["
            << i % 1000 << ", 0, " << i / 1000 << "], \"rotation\": [0, " << i % 360 << ", 0]}}";
    out << "\n]}\n";
    return file.string();
}

void BM_LoadSceneFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string file = WriteScene(count);
    for (auto _ : state) {
        World world;
        Scene* scene = world.CreateScene("Bench");
        if (!SceneLoader::Build(world, *scene, file)) state.SkipWithError("the scene did not load");
    }
    fs::remove(file);
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_LoadSceneFile)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
