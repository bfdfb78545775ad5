#include "app/Runner.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/GameSetup.h"
#include "app/OutputFile.h"
#include "app/RandomInputSource.h"
#include "app/RunWatch.h"
#include "app/StateDump.h"
#include "data/OwnedItemServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/core/World.h"
#include "engine/host/HostBridge.h"
#include "engine/host/LoopbackHost.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/PointerEventSystem.h"
#include "game/ArchiveManager.h"

namespace fs = std::filesystem;

namespace {

// Far above any real script; an endless or huge input is refused instead of filling memory.
constexpr size_t kMaxScriptBytes = 16u << 20;
// Errors of one script shown before the rest are only counted.
constexpr size_t kMaxShownErrors = 10;
// The scene object the host's messages go to, and the picture the loopback host's adverts show.
constexpr const char* kHostMessageObject = "ClientIdeMessage";
constexpr const char* kLoopbackAdvertPicture = "Resources/Host/LoopbackAdvert.png";

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/grimhold";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/grimhold";
    return "grimhold-data";
}

// Messages go to standard error, outside text in them made printable.
void Fail(const std::string& message) {
    std::fprintf(stderr, "error: %s\n", engine::PrintableText(message).c_str());
}

void ReportScriptErrors(const std::string& file, const std::vector<engine::ScriptError>& errors,
                        size_t total) {
    for (size_t i = 0; i < errors.size() && i < kMaxShownErrors; ++i)
        Fail(file + ": " + errors[i].ToString());
    if (total > kMaxShownErrors)
        Fail(file + ": " + std::to_string(total - kMaxShownErrors) + " more errors not shown (" +
             std::to_string(total) + " in all)");
}

// Whether the dump can be written: something other than a regular file (a terminal, a pipe) that we
// may write, or a file whose folder we may write in (the dump is made beside it and renamed over
// it). Checked before the run so that a long run is not wasted.
bool DumpWritable(const std::string& path, std::string& error) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (fs::exists(st)) {
        if (fs::is_directory(st)) {
            error = "it is a folder";
            return false;
        }
        if (::access(path.c_str(), W_OK) != 0) {
            error = std::strerror(errno);
            return false;
        }
        if (!fs::is_regular_file(st)) return true;
    }
    fs::path folder = fs::canonical(path, ec).parent_path();
    if (ec) folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec)) {
        error = "its folder '" + folder.string() + "' does not exist";
        return false;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = "its folder '" + folder.string() + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

bool WriteJson(const std::string& path, const nlohmann::json& json, std::string& error) {
    OutputFile out;
    if (!out.Open(path, error)) return false;
    out.Write(json.dump(1) + "\n");
    return out.Commit(error);
}

// Whether `path` names a file the game keeps in `dataDir`: an archive, the stored settings, or one
// of their temporary or kept-aside copies. The runner's own output must never replace one.
bool GameDataFile(const std::string& path, const std::string& dataDir) {
    const fs::path p(path);
    fs::path folder = p.parent_path();
    if (folder.empty()) folder = ".";
    if (!engine::FileUtil::SamePath(folder.string(), dataDir)) return false;
    const std::string name = p.filename().string();
    const std::string& archive = ArchiveManager::SaveFileExtensions;
    return name.rfind(engine::PlayerPrefs::kFileName, 0) == 0 ||
           (name.size() > archive.size() &&
            name.compare(name.size() - archive.size(), archive.size(), archive) == 0) ||
           name.find(archive + ".") != std::string::npos;
}

}  // namespace

int RunGame(const RunOptions& options) {
    // The input script is checked before anything runs: a bad line stops the run before its first frame.
    std::shared_ptr<engine::ScriptedInputSource> script;
    if (!options.inputFile.empty()) {
        std::string text, error;
        if (!engine::FileUtil::ReadAll(options.inputFile, kMaxScriptBytes, text, error)) {
            Fail("cannot read the input script: " + error);
            return 2;
        }
        std::vector<engine::ScriptError> errors;
        size_t total = 0;
        script = engine::ScriptedInputSource::Parse(text, errors, kMaxShownErrors, total);
        if (!script) {
            ReportScriptErrors(options.inputFile, errors, total);
            return 2;
        }
    }
    if (!options.contentDir.empty() && !fs::is_directory(options.contentDir)) {
        Fail("content folder '" + options.contentDir + "' does not exist");
        return 2;
    }
    if (!options.dumpFile.empty()) {
        std::string error;
        if (!DumpWritable(options.dumpFile, error)) {
            Fail("cannot write the dump to '" + options.dumpFile + "': " + error);
            return 2;
        }
    }
    std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        Fail("cannot create data folder '" + dataDir + "': " + ec.message());
        return 2;
    }
    for (const auto& [option, file] :
         {std::pair{"--dump", options.dumpFile}, {"--record", options.recordFile}})
        if (!file.empty() && GameDataFile(file, dataDir)) {
            Fail(std::string(option) + " names '" + file + "', a file the game keeps in its data folder '" +
                 dataDir + "'");
            return 2;
        }
    std::string contentDir = options.contentDir.empty() ? GRIMHOLD_DEFAULT_CONTENT : options.contentDir;
    std::string assetsDir =
        options.contentDir.empty() ? GRIMHOLD_DEFAULT_ASSETS : options.contentDir + "/../assets";

    const int contentErrorsBefore = engine::Log::contentErrorCount();
    engine::WorldSettings settings;
    settings.seed = options.seed;
    settings.persistentDataPath = dataDir;
    if (!GameWorldSettings(contentDir, assetsDir, settings)) {
        Fail("cannot read the content in '" + contentDir + "'");
        return 1;
    }
    engine::World world(settings);
    OwnedItemServices::SeedGuids(options.seed);
    SetUpGameWorld(world);
    auto& input = world.System<engine::InputSystem>();
    auto& host = world.System<engine::HostBridge>();
    if (options.host == "loopback")
        host.SetHost(std::make_shared<engine::LoopbackHost>(
            kHostMessageObject,
            "file://" + fs::absolute(contentDir).lexically_normal().string() + "/" + kLoopbackAdvertPicture));
    // Generated input goes through the same script machinery as a file's, so its record replays it.
    std::string inputName = options.inputFile;
    OutputFile record;
    const bool recording = options.randomInput && !options.recordFile.empty();
    std::shared_ptr<engine::InputSource> source = script;
    if (options.randomInput) {
        RandomInputSource::Record toRecord;
        if (recording) {
            std::string error;
            if (!record.Open(options.recordFile, error)) {
                Fail("cannot write the input record to '" + options.recordFile + "': " + error);
                return 2;
            }
            toRecord = [&record](const std::string& line) { record.Write(line + "\n"); };
        }
        auto random = std::make_shared<RandomInputSource>(*options.randomInput, input.settings(),
                                                          kHostMessageObject, std::move(toRecord));
        script = random->scriptPtr();
        source = random;
        inputName = options.recordFile.empty() ? "random input " + std::to_string(*options.randomInput)
                                               : options.recordFile;
    }
    if (script) {
        script->hostMessage = [&host](const engine::ScriptEvent& e) { host.Post(e.name, e.method, e.arg); };
        // Names are known only now, from the project's input settings.
        std::vector<engine::ScriptError> errors;
        if (!script->CheckNames(input.settings(), errors)) {
            ReportScriptErrors(options.inputFile, errors, errors.size());
            return 2;
        }
        script->clickTargetExists = [](const std::string& path) {
            // Inactive objects too: the UI then says why they cannot be pressed.
            return engine::PointerEventSystem::FindPath(engine::World::Get(), path) != nullptr;
        };
        input.SetSource(source);
    }

    std::string scene = options.scene;
    if (scene.empty()) {
        if (world.buildScenes.empty()) {
            Fail("the project lists no scenes");
            return 1;
        }
        scene = world.buildScenes.front();
    } else if (!world.CanLoadScene(scene)) {
        Fail("unknown scene '" + scene + "'");
        return 2;
    }
    if (!world.LoadSceneNow(scene)) {
        Fail("scene '" + scene + "' failed to load");
        return 1;
    }

    int status = 0;
    const int frames = options.FrameCount();
    nlohmann::json dumps = nlohmann::json::array();
    RunWatch watch;
    const float dt = static_cast<float>(options.dt);
    for (int i = 0; i < frames && !world.quitRequested(); ++i) {
        world.Step(dt);
        if (options.dumpEvery > 0 && world.time().frameCount % options.dumpEvery == 0)
            dumps.push_back(DumpWorld(world));
        if (script && !script->failures().empty()) {
            for (const engine::ScriptError& e : script->failures()) Fail(inputName + ": " + e.ToString());
            status = 1;
            break;
        }
        // A record that cannot be written makes the run worthless to replay: it ends now.
        if (record.failed()) break;
        if (options.watch) {
            if (std::string problem = watch.Check(world); !problem.empty()) {
                Fail("frame " + std::to_string(world.time().frameCount) + " (unscaled time " +
                     std::to_string(world.time().unscaledTime) + " s): " + problem);
                status = 1;
                break;
            }
        }
    }
    world.Quit();
    // A click the UI could not carry out (an inactive object, nothing to press) fails the run.
    if (auto* ui = world.FindSystem<engine::PointerEventSystem>(); ui && !ui->failure().empty()) {
        Fail(inputName + ": " + ui->failure());
        status = 1;
    }

    if (recording) {
        // Kept also when the run failed: that is the run to replay.
        std::string error;
        if (!record.Commit(error)) {
            Fail("cannot write the input record to '" + options.recordFile + "': " + error);
            status = 1;
        }
    }
    if (!options.dumpFile.empty()) {
        nlohmann::json dump = DumpWorld(world);
        if (options.dumpEvery > 0) dump["history"] = dumps;
        std::string error;
        if (!WriteJson(options.dumpFile, dump, error)) {
            Fail("cannot write the dump to '" + options.dumpFile + "': " + error);
            status = 1;
        }
    }
    // The game logs a content error and goes on; the run still ends as a failure.
    if (const int n = engine::Log::contentErrorCount() - contentErrorsBefore; n > 0) {
        Fail(std::to_string(n) + (n == 1 ? " content error" : " content errors") +
             " during the run (see the log)");
        status = 1;
    }
    return status;
}
