/*
 * Starts the game executable as a child process for each case and checks what a scripted click
 * did. Play writes the scene and script, waits for the run and gathers its exit code, output and
 * dump, which the parameterised test compares with one ClickCase row. Both watched toggles start
 * on, so a single press that gets through shows as false and a second one brings back true.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// The runner's click line on a small content folder of its own: a canvas with toggles that show
// in the dump whether a click reached them.
namespace {

namespace fs = std::filesystem;

std::string Work(const std::string& name) {
    return std::string(E2E_WORK_DIR) + "/" + name;
}

// Covered and Blocker share the position 500, 500, and Blocker comes later among the children, so
// it lies on top. It has an Image but no Toggle, so a click landing on it changes no state. Open
// is 400 away on both axes, out of reach of the 300 by 300 Blocker.
const char* kScene = R"({"objects": [{"name": "UICanvas", "components": [
  {"type": "Canvas", "fields": {"referenceResolution": [1000, 1000]}}, {"type": "RectTransform"}],
 "children": [
  {"name": "Open", "transform": {"position": [100, 100, 0]}, "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0]}},
    {"type": "Image"}, {"type": "Toggle"}]},
  {"name": "Covered", "transform": {"position": [500, 500, 0]}, "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0]}},
    {"type": "Image"}, {"type": "Toggle"}]},
  {"name": "Blocker", "transform": {"position": [500, 500, 0]}, "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [300, 300]}},
    {"type": "Image"}]},
  {"name": "Hidden", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Toggle"}]},
  {"name": "Label", "transform": {"position": [800, 800, 0]}, "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0]}}, {"type": "Text"}]}
 ]}]})";

struct RunResult {
    int code = -1;
    std::string output;
    nlohmann::json dump;
};

RunResult Play(const std::string& name, const std::string& script) {
    const std::string content = Work(name + "-content");  // one each: cases run in parallel
    fs::create_directories(content + "/Scenes");
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the runner starts.
    std::ofstream(content + "/project.json") << R"({"scenes": ["Menu"]})";
    std::ofstream(content + "/Scenes/Menu.scene.json") << kScene;
    std::ofstream(Work(name + ".txt")) << script;
    std::string dump = Work(name + ".json"), out = Work(name + ".log");
    std::remove(dump.c_str());
    std::string cmd = std::string(GRIMHOLD_EXE) + " play --content " + content + " --input " +
                      Work(name + ".txt") + " --frames 30 --data-dir " + Work(name + "-data") + " --dump " +
                      dump + " > " + out + " 2>&1";
    RunResult r;
    int status = std::system(cmd.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    r.output = text.str();
    std::ifstream in(dump);
    // Broken JSON gives a discarded value instead of an exception, and a missing file leaves the
    // dump null; the test's is_object check catches both.
    if (in) r.dump = nlohmann::json::parse(in, nullptr, false);
    return r;
}

bool IsOn(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o["components"]["Toggle"]["isOn"].get<bool>();
    ADD_FAILURE() << "no " << path << " in the dump";
    return false;
}

struct ClickCase {
    const char* name;
    const char* script;
    int code;
    const char* output;  // a text the run's output holds
    bool openOn, coveredOn;
};

class ClickLine : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickLine, PressesThroughThePointerOrFailsNamingTheLine) {
    const ClickCase& c = GetParam();
    RunResult r = Play(c.name, c.script);
    EXPECT_EQ(r.code, c.code) << r.output;
    EXPECT_NE(r.output.find(c.output), std::string::npos) << r.output;
    // This stops the test before IsOn indexes the dump, and it also requires failing runs to write
    // one.
    ASSERT_TRUE(r.dump.is_object()) << r.output;
    EXPECT_EQ(IsOn(r.dump, "UICanvas/Open"), c.openOn);
    EXPECT_EQ(IsOn(r.dump, "UICanvas/Covered"), c.coveredOn);
}

INSTANTIATE_TEST_SUITE_P(
    Runner, ClickLine,
    ::testing::Values(
        ClickCase{"Pressed", "0.1 click UICanvas/Open\n", 0, "", false, true},
        ClickCase{"PressedTwice", "0.1 click UICanvas/Open\n0.2 click UICanvas/Open\n", 0, "", true, true},
        ClickCase{"UnderABlockingPanel", "0.1 click UICanvas/Covered\n", 0,
                  "line 1: click: \"UICanvas/Covered\" is covered by \"UICanvas/Blocker\"", true, true},
        ClickCase{"Missing", "# menu\n0.1 click UICanvas/Nope\n0.2 click UICanvas/Open\n", 1,
                  "line 2: click: no object at \"UICanvas/Nope\"", true, true},
        ClickCase{"Inactive", "0.1 click UICanvas/Hidden\n", 1,
                  "line 1: click: \"UICanvas/Hidden\" is inactive", true, true},
        ClickCase{"NothingToPress", "0.1 click UICanvas/Label\n", 1, "has no button, toggle or other control",
                  true, true}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

}  // namespace
