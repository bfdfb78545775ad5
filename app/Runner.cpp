#include "app/Runner.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/GameSetup.h"
#include "app/StateDump.h"
#include "data/OwnedItemServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"

namespace fs = std::filesystem;

namespace {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/grimhold";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/grimhold";
    return "grimhold-data";
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteJson(const std::string& path, const nlohmann::json& json) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << json.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

int RunGame(const RunOptions& options) {
    // The input script is checked before anything runs: a bad line stops the run before its first frame.
    std::shared_ptr<engine::ScriptedInputSource> script;
    if (!options.inputFile.empty()) {
        std::string text;
        if (!ReadFile(options.inputFile, text)) {
            std::fprintf(stderr, "error: cannot read input script '%s'\n", options.inputFile.c_str());
            return 2;
        }
        std::vector<engine::ScriptError> errors;
        script = engine::ScriptedInputSource::Parse(text, errors);
        if (!script) {
            for (auto& e : errors)
                std::fprintf(stderr, "error: %s: %s\n", options.inputFile.c_str(), e.ToString().c_str());
            return 2;
        }
    }
    std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "error: cannot create data folder '%s': %s\n", dataDir.c_str(),
                     ec.message().c_str());
        return 2;
    }
    std::string contentDir = options.contentDir.empty() ? GRIMHOLD_DEFAULT_CONTENT : options.contentDir;
    std::string assetsDir =
        options.contentDir.empty() ? GRIMHOLD_DEFAULT_ASSETS : options.contentDir + "/../assets";

    engine::WorldSettings settings;
    settings.seed = options.seed;
    settings.persistentDataPath = dataDir;
    if (!GameWorldSettings(contentDir, assetsDir, settings)) {
        std::fprintf(stderr, "error: cannot read the content in '%s'\n", contentDir.c_str());
        return 1;
    }
    engine::World world(settings);
    OwnedItemServices::SeedGuids(options.seed);
    SetUpGameWorld(world);
    auto& input = world.System<engine::InputSystem>();
    if (script) input.SetSource(script);

    std::string scene = options.scene;
    if (scene.empty()) {
        if (world.buildScenes.empty()) {
            std::fprintf(stderr, "error: the project lists no scenes\n");
            return 1;
        }
        scene = world.buildScenes.front();
    } else if (world.BuildIndexOf(scene) < 0) {
        std::fprintf(stderr, "error: unknown scene '%s'\n", scene.c_str());
        return 2;
    }
    if (!world.LoadSceneNow(scene)) {
        std::fprintf(stderr, "error: scene '%s' failed to load\n", scene.c_str());
        return 1;
    }

    int frames =
        options.frames
            ? *options.frames
            : static_cast<int>(std::ceil((options.seconds ? *options.seconds : 10.0) / options.dt - 1e-9));
    nlohmann::json dumps = nlohmann::json::array();
    float dt = static_cast<float>(options.dt);
    for (int i = 0; i < frames && !world.quitRequested(); ++i) {
        world.Step(dt);
        if (options.dumpEvery > 0 && world.time().frameCount % options.dumpEvery == 0)
            dumps.push_back(DumpWorld(world));
    }
    world.Quit();

    if (!options.dumpFile.empty()) {
        nlohmann::json dump = DumpWorld(world);
        if (options.dumpEvery > 0) dump["history"] = dumps;
        if (!WriteJson(options.dumpFile, dump)) {
            engine::Log::Error("cannot write the dump to {0}", options.dumpFile);
            return 1;
        }
    }
    return 0;
}
