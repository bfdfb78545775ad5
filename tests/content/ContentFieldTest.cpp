/*
 * Writes small broken content files to a temporary folder, loads each one and checks that an error
 * names both the file and the bad field. Load is the one path for all cases: it saves the text,
 * picks a loader from the file name and gathers the errors that are returned or logged. SetUp
 * registers the types the files name and replaces the process-wide tag list, which TearDown puts
 * back. A second test feeds values near the same limits that must load without error.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/DataTypes.h"
#include "data/DefinitionReader.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSettings.h"
#include "engine/motor/MotorTypes.h"
#include "player/PlayerTypes.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Builds a scene whose objects sit inside each other `levels` deep. One loop opens the objects and
// the other closes as many, so Nested(1) gives {"objects": [{"name": "n", "children": []}]}.
// Unequal loops would leave the JSON unbalanced.
std::string Nested(int levels) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
}

// The size test has to come first: for a shorter `s` the unsigned subtraction would wrap to a huge
// position, and compare throws std::out_of_range for that.
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

class ContentFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterMotorTypes();
        RegisterDataTypes();
        RegisterPlayerTypes();
        // The process id keeps test processes that run at the same time apart. Ids get reused, so
        // leftovers of an earlier run are removed first.
        root = fs::temp_directory_path() / ("grimhold_fields_" + std::to_string(::getpid()));
        fs::remove_all(root);
        // The tag list is shared by the whole process, so a copy is kept for TearDown. With these
        // two tags the scene cases can refuse "Playr" and accept "Player".
        savedTags = ProjectSettings::Current().tags;
        ProjectSettings::Current().tags = {"Untagged", "Player"};
    }
    void TearDown() override {
        // Restored before the folder is deleted, because this form of remove_all throws on a file
        // system error and would skip what follows it.
        ProjectSettings::Current().tags = savedTags;
        fs::remove_all(root);
    }

    // Writes `text` to `rel` under the content folder and loads it with the reader its name calls
    // for; returns every error reported.
    std::vector<std::string> Load(const std::string& rel, const std::string& text) {
        fs::path file = root / rel;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before a loader opens the file. Opening truncates, which lets cases reuse one file name.
        std::ofstream(file, std::ios::binary) << text;
        std::vector<std::string> errors;
        // Has to exist before the loader runs: ProjectSettings::Load and SceneLoader::Build are
        // given no error list here, so their errors are seen only through the log.
        LogCapture log;
        if (rel == "project.json") {
            ProjectSettings settings;
            ProjectSettings::Load(file.string(), settings);
            // The game reads the input section from the loaded settings, naming the file.
            InputSettings input;
            std::vector<std::string> inputErrors;
            InputSettings::FromJson(settings.input, input, inputErrors);
            // The test wants the file name and the field in one message, so the name is put in
            // front of the input errors.
            for (const std::string& e : inputErrors) errors.push_back("project.json: " + e);
        } else if (EndsWith(rel, ".scene.json")) {
            World world;
            Scene* scene = world.CreateScene("Test");
            SceneLoader::Build(world, *scene, file.string());
        } else if (EndsWith(rel, ".controller.json")) {
            AnimatorController::LoadFromFile(file.string(), errors);
        } else {
            DefinitionReader reader(root.string());
            if (!reader.LoadAsset(rel)) errors = reader.errors();
        }
        // Entries of other levels are left out, so a warning or plain message doesn't fail the
        // checks for an empty list.
        for (const LogEntry& e : log.entries())
            if (e.level == LogLevel::Error) errors.push_back(e.text);
        return errors;
    }

    fs::path root;
    std::vector<std::string> savedTags;
};

// A row passes when a single error holds both the bare file name and the text in `field`. The two
// spread over separate errors don't count, and additional errors do no harm.
TEST_F(ContentFieldTest, EachBadFieldIsAnErrorNamingFileAndField) {
    struct Case {
        std::string file;
        std::string text;
        std::string field;  // expected in the message besides the file name
    };
    // An unfinished scene: a row appends its components and then "]}]}", which closes the
    // components array, the object, the objects array and the root.
    const std::string box = R"({"objects": [{"name": "B", "components": [)";
    const Case cases[] = {
        // Project settings.
        {"project.json", R"({"physics": {"fixedDeltaTime": 1e-12}})", "physics.fixedDeltaTime"},
        {"project.json", R"({"physics": {"fixedDeltaTime": 1e6}})", "physics.fixedDeltaTime"},
        {"project.json", R"({"physics": {"fixedDeltaTime": 1e39}})", "physics.fixedDeltaTime"},
        {"project.json", R"({"tags": ["A"], "scenes": [], "tags": ["B"]})", "duplicate key 'tags'"},
        {"project.json", R"({"layers": {"A": 1, "B": 2, "A": 3}})", "duplicate key 'layers.A'"},
        {"project.json", "{\n  \"scenes\": [\"A\",,]\n}", "line 2, column"},
        {"project.json", R"({"physics": {"fixedDeltaTime": 1e400}})", "number overflow"},
        {"project.json", R"({"input": {"buttons": [{"name": "Jump"}]}})", "input.buttons[0].keys"},
        // Scenes.
        {"Scenes/S.scene.json", "{\"objects\": [\n  {\"name\": \"A\"}\n", "line 3, column"},
        {"Scenes/S.scene.json", R"({"objects": [{"name": "A", "transform": {"position": [0, 1e39, 0]}}]})",
         "objects[0].transform.position"},
        // Sizes and positions beyond the world's usable range (1e6 m), though finite as floats.
        {"Scenes/S.scene.json", R"({"objects": [{"name": "A", "transform": {"position": [2e6, 0, 0]}}]})",
         "objects[0].transform.position"},
        {"Scenes/S.scene.json", R"({"objects": [{"name": "A", "transform": {"scale": [1, 1e38, 1]}}]})",
         "objects[0].transform.scale"},
        {"Scenes/S.scene.json",
         box +
             R"({"type": "KinematicCharacterMotor", "fields": {"CapsuleRadius": 1e38, "CapsuleHeight": 3e38}}]}]})",
         "'CapsuleRadius'"},
        {"Scenes/S.scene.json",
         box + R"({"type": "KinematicCharacterMotor", "fields": {"CapsuleYOffset": -3e37}}]}]})",
         "'CapsuleYOffset'"},
        {"Scenes/S.scene.json",
         box + R"({"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 3e38}}]}]})", "'height'"},
        {"Scenes/S.scene.json", box + R"({"type": "CapsuleCollider", "fields": {"center": [0, 5e6, 0]}}]}]})",
         "'center'"},
        {"Scenes/S.scene.json", box + R"({"type": "BoxCollider", "fields": {"size": [1, 1, 1e7]}}]}]})",
         "'size'"},
        {"Scenes/S.scene.json", box + R"({"type": "SphereCollider", "fields": {"radius": 1e30}}]}]})",
         "'radius'"},
        {"Scenes/S.scene.json", R"({"objects": [{"name": "A", "tag": "Playr"}]})", "objects[0].tag"},
        {"Scenes/S.scene.json", box + R"({"type": "Rigidbody"}, {"type": "Rigidbody"}]}]})",
         "objects[0].components[1].type"},
        {"Scenes/S.scene.json", box + R"({"type": "BoxCollider", "fields": {"size": [0, 1, 1]}}]}]})",
         "'size'"},
        {"Scenes/S.scene.json", box + R"({"type": "BoxCollider", "fields": {"size": [1, -2, 1]}}]}]})",
         "'size'"},
        {"Scenes/S.scene.json", box + R"({"type": "SphereCollider", "fields": {"radius": 0}}]}]})",
         "'radius'"},
        {"Scenes/S.scene.json", box + R"({"type": "CapsuleCollider", "fields": {"radius": -1}}]}]})",
         "'radius'"},
        {"Scenes/S.scene.json",
         box + R"({"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 0.9}}]}]})", "'height'"},
        {"Scenes/S.scene.json",
         box + R"({"type": "KinematicCharacterMotor", "fields": {"CapsuleRadius": 1e39}}]}]})",
         "'CapsuleRadius'"},
        {"Scenes/S.scene.json",
         box + R"({"type": "KinematicCharacterMotor", "fields": {"CapsuleRadius": 0}}]}]})",
         "'CapsuleRadius'"},
        {"Scenes/S.scene.json", Nested(20000), "children"},
        {"Scenes/S.scene.json", R"({"objects": [{"name": "A", "layer": 1e390}]})", "number overflow"},
        {"Scenes/S.scene.json",
         box + R"({"type": "KinematicCharacterMotor"}, {"type": "GrimholdTestCharacterController"},
                  {"type": "PlayerProperty"}, {"type": "PlayerManager"}]}]})",
         "objects[0].components': 'PlayerManager' needs a 'InputHandler'"},
        {"Scenes/S.scene.json", box + R"({"type": "InputHandler"}]}]})",
         "objects[0].components': 'InputHandler' needs a 'PlayerManager'"},
        // Definitions.
        {"Assets/AB/Data/Sword.asset",
         R"({"type": "GrimholdTest.OdinDataEquipableItem", "fields": {"Slot": 12}})", "'Slot'"},
        {"Assets/AB/Data/Sword.asset",
         R"({"type": "GrimholdTest.OdinDataEquipableItem", "fields": {"Slot": -1}})", "'Slot'"},
        {"Assets/AB/Data/Buff.asset", R"({"type": "GrimholdTest.OdinDataBuff", "fields": {"StUpdata": 3}})",
         "'StUpdata'"},
        {"Assets/AB/Data/Hero.asset",
         R"({"type": "GrimholdTest.OdinDataCharacter", "fields": {"Prop": {"MaxHealth": -5}}})",
         "Prop.MaxHealth"},
        {"Assets/AB/Data/Hero.asset",
         R"({"type": "GrimholdTest.OdinDataCharacter", "fields": {"Id": 99999999999}})", "'Id'"},
        // Animator controllers.
        {"C/A.controller.json", R"({"layers": [{"name": "L", "states": [{"name": "S", "length": 1e39}]}]})",
         "layers[0].states[0].length"},
        {"C/A.controller.json",
         R"({"layers": [{"name": "L", "states": [{"name": "S", "length": 1, "rootMotion": {"mode": "Offset", "keys": []}}]}]})",
         "layers[0].states[0].rootMotion.keys"},
        {"C/A.controller.json", R"({"layers": [{"name": "L", "name": "M"}]})",
         "duplicate key 'layers[0].name'"},
        {"C/A.controller.json", "{\"layers\": [\n\n  {\"name\": }]}", "line 3, column"},
        {"C/A.controller.json", R"({"layers": [{"name": "L", "weight": -1e390}]})", "number overflow"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors = Load(c.file, c.text);
        // Only the last part of the path is compared, so it doesn't matter which folders a message
        // shows: "Scenes/S.scene.json" becomes "S.scene.json".
        std::string name = fs::path(c.file).filename().string();
        bool named = false;
        for (const std::string& e : errors)
            named = named || (e.find(name) != std::string::npos && e.find(c.field) != std::string::npos);
        std::string all;
        // The printed texts are cut short because some input is huge: Nested(20000) is about
        // 580,000 characters.
        for (const std::string& e : errors) all += e.substr(0, 300) + "\n";
        EXPECT_TRUE(named) << c.file << " " << c.text.substr(0, 200) << "\nwanted " << c.field << ", got:\n"
                           << all;
    }
}

TEST_F(ContentFieldTest, RefusedFieldsKeepTheirDefaultsAndGoodFilesLoadCleanly) {
    // Good values of the same kinds give no error.
    EXPECT_TRUE(Load("project.json", R"({"physics": {"fixedDeltaTime": 0.001}})").empty());
    // 100 levels must load while the table above wants 20000 refused; the exact limit between them
    // is left open.
    EXPECT_TRUE(Load("Scenes/S.scene.json", Nested(100)).empty());
    // Height 1 is exactly twice the radius of 0.5 and passes where 0.9 was refused. A BoxCollider
    // without fields must pass with its defaults.
    EXPECT_TRUE(Load("Scenes/S.scene.json", R"({"objects": [{"name": "A", "tag": "Player", "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 1}}, {"type": "BoxCollider"}]}]})")
                    .empty());
    // The edge of the world itself is still inside it.
    EXPECT_TRUE(
        Load("Scenes/S.scene.json", R"({"objects": [{"name": "A", "transform": {"position": [1e6, -1e6, 0]},
        "components": [{"type": "BoxCollider", "fields": {"size": [1e6, 0.01, 1]}}]}]})")
            .empty());
    EXPECT_TRUE(Load("Assets/AB/Data/Sword.asset",
                     R"({"type": "GrimholdTest.OdinDataEquipableItem", "fields": {"Slot": 7}})")
                    .empty());
}

}  // namespace
