#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

// Runs under generated input: the same seed gives the same input and the same run, and the written
// input replays that run; the watch stops a run at the first frame a character has fallen out.
namespace {

namespace fs = std::filesystem;

std::string Work(const std::string& name) {
    return std::string(E2E_WORK_DIR) + "/" + name;
}

std::string Read(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// Runs the runner with `args`, its dump going to <name>.json and its output to <name>.log.
int PlayRun(const std::string& name, const std::string& args) {
    const std::string dump = Work(name + ".json");
    std::remove(dump.c_str());
    fs::remove_all(Work(name + "-data"));
    const std::string cmd = std::string(GRIMHOLD_EXE) + " play " + args + " --data-dir " +
                            Work(name + "-data") + " --dump " + dump + " > " + Work(name + ".log") + " 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RandomPlay, TheSameSeedMakesTheSameInputAndRunAndTheRecordReplaysIt) {
    const std::string common = " --seed 9 --seconds 20 --watch";
    for (const char* name : {"random-a", "random-b"})
        ASSERT_EQ(PlayRun(name, std::string("--random-input 9 --record ") + Work(name) + ".txt" + common), 0)
            << Read(Work(name) + ".log");
    ASSERT_EQ(PlayRun("random-c", "--random-input 10 --record " + Work("random-c.txt") + common), 0)
        << Read(Work("random-c.log"));
    ASSERT_EQ(PlayRun("random-replay", "--input " + Work("random-a.txt") + common), 0)
        << Read(Work("random-replay.log"));

    const std::string script = Read(Work("random-a.txt"));
    EXPECT_EQ(script, Read(Work("random-b.txt")));
    EXPECT_NE(script, Read(Work("random-c.txt")));
    const std::string dump = Read(Work("random-a.json"));
    ASSERT_FALSE(dump.empty());
    EXPECT_EQ(dump, Read(Work("random-b.json")));
    EXPECT_EQ(dump, Read(Work("random-replay.json")));
    EXPECT_EQ(Read(Work("random-a.log")), Read(Work("random-replay.log")));

    // Every kind of line is made; every click reached the control it named.
    for (const char* kind : {" axis ", " press ", " hold ", " key ", " virtual ", " click ", " host "})
        EXPECT_NE(script.find(kind), std::string::npos) << kind << " missing from:\n" << script;
    const std::string log = Read(Work("random-a.log"));
    EXPECT_EQ(log.find("is covered by"), std::string::npos) << log;
    EXPECT_EQ(log.find("is not interactable"), std::string::npos) << log;
}

TEST(RandomPlay, TheWatchStopsTheRunAtTheFirstFrameACharacterIsBelowTheFloor) {
    const std::string content = Work("watch-content");
    fs::create_directories(content + "/Scenes");
    std::ofstream(content + "/project.json") << R"({"scenes": ["Pit"]})";
    std::ofstream(content + "/Scenes/Pit.scene.json") << R"({"objects": [
      {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
       "components": [{"type": "BoxCollider", "fields": {"size": [10, 1, 10]}}]},
      {"name": "Faller", "transform": {"position": [0, -5, 0]}, "components": [{"type": "KinematicCharacterMotor"}]}
    ]})";
    const std::string args = "--content " + content + " --frames 30";
    EXPECT_EQ(PlayRun("watch-off", args), 0) << Read(Work("watch-off.log"));
    EXPECT_EQ(PlayRun("watch-on", args + " --watch"), 1);
    EXPECT_NE(
        Read(Work("watch-on.log"))
            .find("frame 1 (unscaled time 0.016667 s): character \"Faller\" at y -5 is below the level's "
                  "floor (y -2)"),
        std::string::npos)
        << Read(Work("watch-on.log"));
    // The dump still shows where the run stopped.
    EXPECT_NE(Read(Work("watch-on.json")).find("\"frame\": 1"), std::string::npos);
}

// The fight arenas are walled: random fighting at a slow and a fast frame rate keeps every character
// on the floor and the run going to its end.
TEST(RandomPlay, ARandomFightInEachArenaStaysOnItsFloorForTwoMinutes) {
    struct Case {
        const char* scene;
        const char* dt;
        const char* frames;
    } cases[] = {
        {"Arena", "0.0333333333", "3600"},        {"Arena", "0.0069444444", "17280"},
        {"ArenaAIBoss", "0.0333333333", "3600"},  {"ArenaAISnake", "0.0166666667", "7200"},
        {"ArenaAIChase", "0.0166666667", "7200"},
    };
    int seed = 20;
    for (const Case& c : cases) {
        const std::string name = std::string("arena-soak-") + c.scene + "-" + c.frames;
        const std::string s = std::to_string(++seed);
        ASSERT_EQ(PlayRun(name, std::string("--scene ") + c.scene + " --random-input " + s + " --seed " + s +
                                    " --dt " + c.dt + " --frames " + c.frames + " --watch"),
                  0)
            << Read(Work(name + ".log"));
        EXPECT_NE(Read(Work(name + ".json")).find(std::string("\"frame\": ") + c.frames), std::string::npos)
            << name;
    }
}

}  // namespace
