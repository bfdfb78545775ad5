/*
 * Feeds damaged content to the packer, the template builder, the resource loader and the scene
 * loader, and checks that each fault is reported while the sound content beside it still loads.
 * SetUp writes a small content tree to a temporary folder, packs its Assets/AB part into bundles
 * and points a World at the result. The tests then load single files under a LogCapture and
 * examine both the returned object and the error text. Loading has to happen inside the capture's
 * scope, since the counts are taken from it.
 */
#include <fstream>

#include "TestContent.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/TextAsset.h"
#include "tools/Packer.h"

using namespace engine;
using assets_test::TestConfig;
using assets_test::TestMover;
namespace fs = std::filesystem;
namespace tools = grimhold::tools;

// A content tree written per test, with faulty files beside good ones, packed in-process.
class ContentErrorTest : public ::testing::Test {
protected:
    // The order matters: files are written first, then packed, then the shared caches are emptied,
    // and only then is the world pointed at the new folders. A file written under Assets/AB after
    // the pack would not be in the bundle.
    void SetUp() override {
        assets_test::RegisterTestTypes();
        // The seed and test name keep the folders of different tests apart. The folder is removed
        // first because leftovers from an earlier run with the same seed would be packed too.
        root = fs::temp_directory_path() /
               ("grimhold_content_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // Only the layer Default is defined, which is what makes NoLayer in the Faulty scene an
        // unknown name.
        Write("project.json", R"({"scenes": ["Good", "Broken", "Faulty"], "layers": {"Default": 0}})");
        Write("Assets/AB/Bad/Good.prefab", R"({"name": "Good", "components": [{"type": "TestMover"}]})");
        Write("Assets/AB/Bad/Truncated.prefab", R"({"name": "Truncated", "components": [{"type": "Test)");
        // The faulty component comes first, so a loader that gave up at the first error would
        // never reach the TestMover with speed 6.
        Write(
            "Assets/AB/Bad/UnknownType.prefab",
            R"({"name": "U", "components": [{"type": "NoSuchType"}, {"type": "TestMover", "fields": {"speed": 6}}]})");
        // The path R/Nope names a child that does not exist. Speed is valid and has to survive the
        // failed reference.
        Write(
            "Assets/AB/Bad/BadRef.prefab",
            R"({"name": "R", "components": [{"type": "TestMover", "fields": {"speed": 3, "target": "R/Nope"}}]})");
        // TestConfig has no field called colour, so this file is valid JSON with a surplus key.
        // The next one has the right key with a value of the wrong type.
        Write("Assets/AB/Bad/BadField.asset", R"({"type": "TestConfig", "hp": 1, "colour": "red"})");
        Write("Assets/AB/Bad/WrongType.asset", R"({"type": "TestConfig", "hp": "many"})");
        Write("Assets/AB/Bad/UnknownAsset.asset", R"({"type": "NoSuchAsset"})");
        Write("Assets/AB/Bad/Fine.asset", R"({"type": "TestConfig", "hp": 2})");
        Write("Scenes/Good.scene.json", R"({"objects": [{"name": "A"}]})");
        // Eleven templates of four instances of the next: 1.4 million objects if nothing stops them.
        for (int i = 0; i < 10; ++i) {
            const std::string next =
                R"({"template": "Assets/AB/Bad/Chain)" + std::to_string(i + 1) + R"(.prefab"})";
            Write("Assets/AB/Bad/Chain" + std::to_string(i) + ".prefab",
                  R"({"name": "C", "children": [)" + next + "," + next + "," + next + "," + next + "]}");
        }
        Write("Assets/AB/Bad/Chain10.prefab", R"({"name": "Leaf"})");
        Write("Resources/Data/Cut.json", R"({"type": "TestConfig", "hp": 1, "tit)");
        // The closing brackets are missing, so nothing in this scene can be used. The Faulty scene
        // below is valid JSON whose entries are wrong one by one.
        Write("Scenes/Broken.scene.json", R"({"objects": [{"name": "A"})");
        Write("Scenes/Faulty.scene.json", R"({"objects": [
            {"name": "Bad1", "layer": "NoLayer"},
            {"template": "Assets/AB/Bad/Missing.prefab"},
            {"name": "Kept", "components": [{"type": "TestMover", "fields": {"other": "Nobody#TestMover"}}]}]})");
        tools::Packer::Result result;
        std::string error;
        // Only Assets/AB goes through the packer. The files under Resources and Scenes stay as
        // loose files below root.
        ASSERT_TRUE(
            tools::Packer::Pack((root / "Assets/AB").string(), (root / "out").string(), result, error))
            << error;
        // The caches are static and these tests reuse the same asset paths, so a bundle kept from
        // another test's folder could otherwise answer for this one.
        AssetBundle::UnloadAllAssetBundles(true);
        AssetReferences::Clear();
        ASSERT_TRUE(ContentSetup(world, root.string(), (root / "out").string()));
    }
    void TearDown() override {
        // This runs while the world member still exists, so template objects living in it can be
        // destroyed properly.
        AssetBundle::UnloadAllAssetBundles(true);
        AssetReferences::Clear();
        fs::remove_all(root);
    }
    // Creates the parent folders as needed. The stream is a temporary that closes at the end of
    // its statement, so the text is on disk before the packer reads it.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    // Loads through AssetReferences by full asset path. The result is null when the file cannot be
    // parsed, so tests on faulty files check it before use.
    std::shared_ptr<GameObjectTemplate> Template(const std::string& name) {
        return AssetReferences::Load<GameObjectTemplate>("Assets/AB/Bad/" + name);
    }

    fs::path root;
    World world;
};

TEST_F(ContentErrorTest, EachFaultyTemplateGivesOneErrorNamingFileAndField) {
    struct Case {
        const char* file;
        // True when the template still gives a root object in spite of its error; false when the
        // whole file is unreadable.
        bool builds;
        const char* mentions;  // besides the file name
    };
    const Case cases[] = {
        {"Truncated.prefab", false, "malformed JSON"},
        {"UnknownType.prefab", true, "components[0].type"},
        {"BadRef.prefab", true, "target"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto tmpl = Template(c.file);
        // Loading and building both happen under the capture, so the error is counted whichever of
        // the two steps reports it.
        GameObject* root = tmpl ? tmpl->Root(world) : nullptr;
        EXPECT_EQ(root != nullptr, c.builds) << c.file;
        // An assertion that stops the test is needed here, because the lines below read the first
        // log entry and an empty log has none.
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.file << "\n" << log.Dump();
        EXPECT_NE(log.entries()[0].text.find(c.file), std::string::npos) << log.Dump();
        EXPECT_NE(log.entries()[0].text.find(c.mentions), std::string::npos) << log.Dump();
    }
    // The rest of each file and of the bundle still loads.
    auto* mover = Template("UnknownType.prefab")->Root(world)->GetComponent<TestMover>();
    ASSERT_TRUE(mover);
    EXPECT_FLOAT_EQ(mover->speed, 6.0f);
    EXPECT_FLOAT_EQ(Template("BadRef.prefab")->Root(world)->GetComponent<TestMover>()->speed, 3.0f);
    LogCapture log;
    ASSERT_TRUE(Template("Good.prefab"));
    EXPECT_TRUE(Template("Good.prefab")->Instantiate());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ContentErrorTest, TemplatesIncludingTemplatesStopAtTheInstanceCapNamingTheChain) {
    size_t count = 0;
    {
        LogCapture log;
        GameObject* root = Template("Chain7.prefab")->Root(world);
        ASSERT_TRUE(root);
        // Chain7 includes Chain8 four times, and so on down to the leaf Chain10: 1 + 4 + 16 + 64 =
        // 85 objects, with no error.
        EXPECT_EQ(Template("Chain7.prefab")->objectCount(), 85u);
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
    }
    LogCapture log;
    auto top = Template("Chain0.prefab");
    // Reaching the cap still yields a root; the hierarchy is cut short, not refused.
    ASSERT_TRUE(top->Root(world));
    count = top->objectCount();
    // Every object in this hierarchy except the topmost comes from an included template, so the
    // total may pass the cap by that one root.
    EXPECT_LE(count, ObjectBuilder::kMaxInstancedObjects + 1);
    ASSERT_GE(log.Count(LogLevel::Error), 1);
    const std::string first = log.entries()[0].text;
    // The message lists the including files from the outermost inwards, so the reader can see
    // which chain grew too large.
    EXPECT_NE(first.find("Chain0.prefab > Assets/AB/Bad/Chain1.prefab > Assets/AB/Bad/Chain2.prefab"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find(std::to_string(ObjectBuilder::kMaxInstancedObjects)), std::string::npos) << first;
}

TEST_F(ContentErrorTest, ATruncatedResourceOfAKindIsRefusedWithItsParseError) {
    LogCapture log;
    // A typed load needs the parsed content, so a cut file gives null and one error that holds
    // both file name and cause.
    EXPECT_FALSE(Resources::Load<TestConfig>("Data/Cut"));
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
    EXPECT_NE(log.entries()[0].text.find("Cut.json"), std::string::npos) << log.Dump();
    EXPECT_NE(log.entries()[0].text.find("malformed JSON"), std::string::npos) << log.Dump();
    // A caller that takes any asset still gets the file as text.
    EXPECT_TRUE(std::dynamic_pointer_cast<TextAsset>(Resources::Load("Data/Cut")));
}

TEST_F(ContentErrorTest, FaultyDataAssetFailsItsLoadNamingTheField) {
    struct Case {
        const char* file;
        const char* mentions;
    };
    const Case cases[] = {
        {"BadField.asset", "colour"},
        {"WrongType.asset", "hp"},
        {"UnknownAsset.asset", "NoSuchAsset"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // A data asset is refused as a whole. BadField.asset has a valid hp, but the one unknown
        // key is enough to give null, whereas a template with a bad component still builds.
        EXPECT_FALSE(AssetReferences::Load<TestConfig>(std::string("Assets/AB/Bad/") + c.file)) << c.file;
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
        EXPECT_NE(log.entries()[0].text.find(c.file), std::string::npos) << log.Dump();
        EXPECT_NE(log.entries()[0].text.find(c.mentions), std::string::npos) << log.Dump();
    }
    auto fine = AssetReferences::Load<TestConfig>("Assets/AB/Bad/Fine.asset");
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->hp, 2);
}

TEST_F(ContentErrorTest, FaultySceneEntriesAreSkippedAndTheRestLoads) {
    {
        LogCapture log;
        EXPECT_FALSE(world.LoadSceneNow("Broken"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
        EXPECT_TRUE(log.Contains("Broken.scene.json"));
    }
    LogCapture log;
    EXPECT_TRUE(world.LoadSceneNow("Faulty"));
    // One error for each entry: the unknown layer, the missing template and the reference to
    // Nobody.
    EXPECT_EQ(log.Count(LogLevel::Error), 3) << log.Dump();
    EXPECT_TRUE(GameObject::Find("Kept"));
    EXPECT_TRUE(GameObject::Find("Bad1"));
    // Bad1 and Kept are the two roots. A bad layer or reference costs only that setting, while an
    // entry whose template is missing gives no object.
    EXPECT_EQ(world.activeScene()->rootCount(), 2);
    log.Clear();
    EXPECT_TRUE(world.LoadSceneNow("Good"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(GameObject::Find("A"));
}

TEST_F(ContentErrorTest, ABundleThatFailedToLoadIsTriedAgain) {
    fs::path bundle = root / "out" / "bad.ab";
    // Moved out of the packed folder before this test asks for any asset, so the first load really
    // misses the file.
    fs::rename(bundle, root / "aside.ab");
    {
        LogCapture log;
        EXPECT_FALSE(AssetReferences::Load<TestConfig>("Assets/AB/Bad/Fine.asset"));
        EXPECT_GE(log.Count(LogLevel::Error), 1);
    }
    fs::rename(root / "aside.ab", bundle);
    // The earlier failure must not be remembered, or the asset would stay missing even though the
    // file is back.
    EXPECT_TRUE(AssetReferences::Load<TestConfig>("Assets/AB/Bad/Fine.asset"));
}

TEST_F(ContentErrorTest, PackerDropsBundlesOfRemovedFolders) {
    Write("Assets/AB/Extra/x.txt", "x");
    tools::Packer::Result result;
    std::string error;
    ASSERT_TRUE(tools::Packer::Pack((root / "Assets/AB").string(), (root / "out").string(), result, error));
    // The folder Extra becomes the bundle extra.ab, in lower case.
    EXPECT_TRUE(fs::exists(root / "out" / "extra.ab"));
    fs::remove_all(root / "Assets/AB/Extra");
    // Packing again into the same output folder must delete the bundle whose source folder is gone
    // and keep bad.ab, whose source is still there.
    ASSERT_TRUE(tools::Packer::Pack((root / "Assets/AB").string(), (root / "out").string(), result, error));
    EXPECT_FALSE(fs::exists(root / "out" / "extra.ab"));
    EXPECT_TRUE(fs::exists(root / "out" / "bad.ab"));
}
