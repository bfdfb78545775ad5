#pragma once
// Runs the runner on a scene under an input script and reads back its output and dump.
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

struct PlayResult {
    int code = -1;
    std::string output;
    nlohmann::json dump;
};

inline std::string Work(const std::string& name) {
    return std::string(E2E_WORK_DIR) + "/" + name;
}

// Runs the runner on `scene` with `script` for `frames` frames; the dump and the output are read back.
inline PlayResult Play(const std::string& name, const std::string& script, int frames,
                       const std::string& scene = "Ossery", int every = 0) {
    std::ofstream(Work(name + ".txt")) << script;
    std::string dump = Work(name + ".json"), out = Work(name + ".log");
    std::remove(dump.c_str());
    std::string cmd =
        std::string(GRIMHOLD_EXE) + " play --scene " + scene + " --input " + Work(name + ".txt") +
        " --frames " + std::to_string(frames) + " --seed 1 --data-dir " + Work(name + "-data") + " --dump " +
        dump + (every > 0 ? " --dump-every " + std::to_string(every) : std::string()) + " > " + out + " 2>&1";
    PlayResult r;
    int status = std::system(cmd.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    r.output = text.str();
    std::ifstream in(dump);
    if (in) r.dump = nlohmann::json::parse(in, nullptr, false);
    return r;
}

inline const nlohmann::json* Object(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

inline const nlohmann::json& Component(const nlohmann::json& dump, const std::string& path,
                                       const std::string& type) {
    static const nlohmann::json none;
    const nlohmann::json* o = Object(dump, path);
    if (!o || !(*o)["components"].contains(type)) return none;
    return (*o)["components"][type];
}

struct Vec {
    float x = 0, y = 0, z = 0;
};

inline Vec Position(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* o = Object(dump, path);
    if (!o) return {};
    const auto& p = (*o)["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

// The dumps taken every few frames, then the final one.
inline std::vector<nlohmann::json> Samples(const nlohmann::json& dump) {
    std::vector<nlohmann::json> out;
    if (dump.contains("history"))
        for (const auto& h : dump["history"]) out.push_back(h);
    out.push_back(dump);
    return out;
}

// The horror level's state as the dump shows it: the baby's states waiting, eating and failed.
inline constexpr int kWait = 0, kEat = 3, kFail = 2;
inline constexpr const char* kSettlement = "UICanvas/Level1/UISettlement(Clone)";

inline int BabyState(const nlohmann::json& dump) {
    return Component(dump, "Baby", "DomonBaby")["currentState"];
}

inline int MissionIdx(const nlohmann::json& dump) {
    return Component(dump, "MissionManager", "MissionManager")["currentMissionIdx"];
}

// The settlement window's outcome text while it is shown, else empty.
inline std::string Outcome(const nlohmann::json& dump) {
    const nlohmann::json* window = Object(dump, kSettlement);
    if (!window || !(*window)["active"].get<bool>() ||
        Component(dump, kSettlement, "CanvasGroup")["alpha"].get<float>() < 1)
        return "";
    return Component(dump, std::string(kSettlement) + "/Content", "Text")["text"];
}

inline float Distance(Vec a, Vec b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

}  // namespace e2e
