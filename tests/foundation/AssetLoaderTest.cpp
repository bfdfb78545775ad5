/*
 * Writes small bundle files to a temp folder, points the engine's streaming path at it and checks
 * what loads return, cache, log and read from disk. AssetLoader turns a path into a bundle and an
 * asset name, and ABManager opens the main bundle for its manifest, then the dependencies and the
 * bundle itself. Loads are asynchronous, so a test steps the world until the task has completed.
 * The engine paths and the set of open bundles are shared by the whole process, so the fixture
 * resets them around each test. The last tests cover the resource folder loader, some path rules
 * and a sample downloader.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/FileUtil.h"
#include "foundation/ABManager.h"
#include "foundation/AssetBundleNotes.h"
#include "foundation/AssetLoader.h"
#include "foundation/FoundationTypes.h"
#include "foundation/LoadFromFileExample.h"
#include "foundation/Resloader.h"

using engine::Json;
using engine::TextAsset;

namespace {

namespace fs = std::filesystem;

// A bundle folder in a temp directory, written in the packed bundle format, and a world with an
// ABManager reading from it.
class AssetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps parallel test runs apart, and the counter keeps the tests within
        // one process apart.
        dir = (fs::temp_directory_path() /
               ("grimhold_loader_" + std::to_string(getpid()) + "_" + std::to_string(++counter)))
                  .string();
        fs::create_directories(dir);
        oldStreaming = engine::Application::streamingAssetsPath();
        oldContent = engine::Application::contentPath();
        engine::Application::set_streamingAssetsPath(dir);
        // Bundles opened by an earlier test would otherwise still count as open and upset the file
        // read counts.
        engine::AssetBundle::UnloadAllAssetBundles(false);
        RegisterFoundationTypes();
        manager = world.CreateGameObject("ABManager")->AddComponent<ABManager>();
        // With this switch off, loads give null without reading a file, as
        // WithoutBundlesEveryLoadIsNullAndSilent shows.
        manager->IsUseAb = true;
    }
    void TearDown() override {
        engine::AssetBundle::UnloadAllAssetBundles(false);
        engine::Application::set_streamingAssetsPath(oldStreaming);
        engine::Application::set_contentPath(oldContent);
        std::error_code ec;
        // The overload with an error code reports a failed delete through ec instead of throwing
        // out of the teardown.
        fs::remove_all(dir, ec);
    }

    // Writes one bundle as JSON, with each asset stored as text under its full path. The file goes
    // to `folder` when that is set and to `dir` otherwise, which lets a test place a bundle in
    // another folder.
    void WriteBundle(const std::string& name, const std::map<std::string, std::string>& assets,
                     const std::vector<std::string>& deps = {}) {
        Json list = Json::array();
        for (const auto& [path, text] : assets)
            list.push_back({{"path", path}, {"encoding", "text"}, {"data", text}});
        Json bundle = {{"format", 1}, {"name", name}, {"dependencies", deps}, {"assets", list}};
        ASSERT_TRUE(engine::FileUtil::WriteAllAtomic(
            engine::FileUtil::Join(folder.empty() ? dir : folder, name), bundle.dump()));
    }
    // The manifest is itself a text asset inside a bundle named StreamingAssets, the main bundle
    // that the manager opens first. Callers give direct dependencies only; ComputeAll must run
    // before the manifest is turned into JSON.
    void WriteManifest(const std::map<std::string, std::vector<std::string>>& direct) {
        engine::AssetBundleManifest manifest;
        for (const auto& [name, deps] : direct) manifest.bundles[name].direct = deps;
        manifest.ComputeAll();
        WriteBundle("StreamingAssets", {{"AssetBundleManifest", manifest.ToJson().dump()}});
    }
    // The usual content: ui.ab and data.ab, both depending on common.ab.
    void WriteContent() {
        WriteManifest({{"ui.ab", {"common.ab"}}, {"data.ab", {"common.ab"}}, {"common.ab", {}}});
        WriteBundle("ui.ab",
                    {{"Assets/AB/UI/CommonItem.txt", "cell"}, {"Assets/AB/UI/Icons/Sword.txt", "sword"}},
                    {"common.ab"});
        WriteBundle("data.ab",
                    {{"Assets/AB/Data/Spell/7.asset", "spell seven"},
                     {"Assets/AB/Data/OdinEnemyConfig/AfterAttack/3.asset", "after three"}},
                    {"common.ab"});
        WriteBundle("common.ab", {{"Assets/AB/Common/Shared.txt", "shared"}});
    }

    // Steps the world until the task ends (it completes within a few frames).
    template <class T>
    void Finish(const engine::Task<T>& task) {
        // The limit of ten frames turns a task that hangs into a failed test instead of an endless
        // loop. ASSERT_TRUE needs a function returning void, which is why TextOf calls this helper
        // rather than asserting itself.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) world.Step(1 / 60.f);
        ASSERT_TRUE(task.IsCompleted());
    }
    // Gives a null asset as "<null>", so hits and misses can be compared as strings. Result()
    // throws for a faulted task, so this suits loads that end in an asset or in null.
    std::string TextOf(const std::string& path) {
        auto task = AssetLoader::LoadAssetAsync<TextAsset>(path);
        Finish(task);
        auto asset = task.Result();
        return asset ? asset->text : "<null>";
    }

    // `folder` stays empty unless a test redirects WriteBundle; the two old paths are put back in
    // TearDown.
    std::string dir, folder, oldStreaming, oldContent;
    engine::World world;
    ABManager* manager = nullptr;
    engine::LogCapture log;
};

TEST(AssetLoaderPathTest, PathGivesBundleAndAssetName) {
    struct Case {
        std::string path;
        bool ok;
        std::string bundle, asset;
    };
    // The folder right after "Assets/AB/" is lower-cased and given ".ab" to name the bundle, and
    // the last part is the asset; folders in between are dropped. So
    // "Assets/AB/CommonPrefabs/Item/WoodArrow.prefab" gives commonprefabs.ab and WoodArrow.prefab.
    // The prefix itself is matched with its case.
    const std::vector<Case> cases = {
        {"Assets/AB/UI/CommonItem.prefab", true, "ui.ab", "CommonItem.prefab"},
        {"Assets/AB/Data/Config/ExcelSkillConfig.asset", true, "data.ab", "ExcelSkillConfig.asset"},
        {"Assets/AB/Data/Spell/7.asset", true, "data.ab", "7.asset"},
        {"Assets/AB/CommonPrefabs/Item/WoodArrow.prefab", true, "commonprefabs.ab", "WoodArrow.prefab"},
        {"Mods/Assets/AB/Audio/Hit.wav", true, "audio.ab", "Hit.wav"},  // after the first occurrence
        {"UI/CommonItem.prefab", false, "", ""},
        {"Assets/AB/CommonItem.prefab", false, "", ""},  // no folder
        {"Assets/AB/UI/", false, "", ""},                // no file name
        {"assets/ab/UI/CommonItem.prefab", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        std::string bundle, asset;
        EXPECT_EQ(AssetLoader::SplitPath(c.path, bundle, asset), c.ok) << c.path;
        // For a refused path the two output strings are left unchecked.
        if (!c.ok) continue;
        EXPECT_EQ(bundle, c.bundle) << c.path;
        EXPECT_EQ(asset, c.asset) << c.path;
    }
}

TEST_F(AssetLoaderTest, LoadsFromTheFoldersBundleWithTheExactLogTexts) {
    WriteContent();
    struct Case {
        std::string path;
        std::string text;  // "<null>" for a miss
        std::string error;
    };
    // The two misses differ in cause but not in the form of their error: ui.ab exists without that
    // asset, while sound.ab does not exist at all.
    const std::vector<Case> cases = {
        {"Assets/AB/UI/CommonItem.txt", "cell", ""},
        {"Assets/AB/UI/Icons/Sword.txt", "sword", ""},
        {"Assets/AB/Common/Shared.txt", "shared", ""},
        {"Assets/AB/UI/Nothing.txt", "<null>", "加载资源失败：ab包：ui.ab,资源：Nothing.txt"},
        {"Assets/AB/Sound/Hit.txt", "<null>", "加载资源失败：ab包：sound.ab,资源：Hit.txt"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, as the check for zero errors would otherwise see those of earlier
        // cases.
        log.Clear();
        EXPECT_EQ(TextOf(c.path), c.text) << c.path;
        std::string bundle, asset;
        AssetLoader::SplitPath(c.path, bundle, asset);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "加载资源：ab包：" + bundle + ",资源：" + asset))
            << log.Dump();
        if (c.error.empty())
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
        else
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << log.Dump();
    }
}

TEST_F(AssetLoaderTest, SpellAndAfterAttackLoadsFormatTheirPathWithTheId) {
    WriteContent();
    auto spell = AssetLoader::LoadSpellConfigAsset<TextAsset>(7);
    // Started before the first task is stepped, so two loads from data.ab are under way together.
    // The ids become Spell/7.asset and OdinEnemyConfig/AfterAttack/3.asset.
    auto after = AssetLoader::LoadAfterAttackConfigAsset<TextAsset>(3);
    Finish(spell);
    Finish(after);
    ASSERT_NE(spell.Result(), nullptr);
    EXPECT_EQ(spell.Result()->text, "spell seven");
    ASSERT_NE(after.Result(), nullptr);
    EXPECT_EQ(after.Result()->text, "after three");
    EXPECT_TRUE(log.Contains("加载资源：ab包：data.ab,资源：7.asset"));
}

TEST_F(AssetLoaderTest, EachBundleFileIsReadOnceSharedDependencyToo) {
    WriteContent();
    int before = engine::AssetBundle::fileReads();
    EXPECT_EQ(TextOf("Assets/AB/UI/CommonItem.txt"), "cell");
    EXPECT_EQ(TextOf("Assets/AB/UI/Icons/Sword.txt"), "sword");
    EXPECT_EQ(TextOf("Assets/AB/Data/Spell/7.asset"), "spell seven");
    // The main bundle, common.ab (a dependency of both), ui.ab and data.ab.
    EXPECT_EQ(engine::AssetBundle::fileReads() - before, 4);
    // Three entries against four reads: the main bundle is held in mainAB and not in the cache.
    EXPECT_EQ(manager->abCache.size(), 3u);
    EXPECT_TRUE(manager->abCache.count("common.ab"));
    EXPECT_EQ(log.Count("加载了" + engine::FileUtil::Join(dir, "StreamingAssets") + "包"), 1);
}

TEST_F(AssetLoaderTest, WithoutBundlesEveryLoadIsNullAndSilent) {
    WriteContent();
    manager->IsUseAb = false;
    log.Clear();
    int before = engine::AssetBundle::fileReads();
    // The second path is malformed and would fault with bundles on. Here it gives null like the
    // valid one, so the switch has to be looked at before the path is.
    for (const std::string path : {"Assets/AB/UI/CommonItem.txt", "not a path"}) {
        auto task = AssetLoader::LoadAssetAsync<TextAsset>(path);
        Finish(task);
        EXPECT_FALSE(task.IsFaulted()) << path;
        EXPECT_EQ(task.Result(), nullptr) << path;
    }
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
    EXPECT_EQ(engine::AssetBundle::fileReads(), before);
}

TEST_F(AssetLoaderTest, FailuresReachTheAwaitingCaller) {
    WriteContent();
    struct Case {
        std::string path;
        bool removeManager;
    };
    // A malformed path, an asset of another type, no ABManager.
    const std::vector<Case> cases = {{"UI/CommonItem.txt", false},
                                     {"Assets/AB/UI/CommonItem.txt", false},
                                     {"Assets/AB/UI/CommonItem.txt", true}};
    for (const Case& c : cases) {
        if (c.removeManager) {
            engine::Object::Destroy(manager->gameObject());
            // Gives the destruction a frame to take effect before the load looks for a manager.
            world.Step(1 / 60.f);
        }
        log.Clear();
        // Asking for a Sprite makes the second case fail on the type, since the bundle holds a
        // text asset under that name. The failure reaches the caller as a fault and not as a null
        // result.
        auto task = AssetLoader::LoadAssetAsync<engine::Sprite>(c.path);
        Finish(task);
        EXPECT_TRUE(task.IsFaulted()) << c.path;
        EXPECT_THROW(task.Result(), std::exception);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "资源加载失败:" + c.path)) << log.Dump();
    }
}

TEST_F(AssetLoaderTest, MissingMainBundleIsTriedAgainAFailedBundleIsNot) {
    // No main bundle yet.
    std::string mainPath = engine::FileUtil::Join(dir, "StreamingAssets");
    // Without a main bundle the load ends in null, not in a fault, and mainAB stays null so that
    // the next load tries to open it again.
    EXPECT_EQ(TextOf("Assets/AB/UI/CommonItem.txt"), "<null>");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "加载" + mainPath + "包出错")) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "加载资源失败：ab包：ui.ab,资源：CommonItem.txt"));
    EXPECT_EQ(manager->mainAB, nullptr);

    // The main bundle is there now, ui.ab and its dependency are not: both are cached as empty.
    WriteManifest({{"ui.ab", {"common.ab"}}, {"common.ab", {}}});
    EXPECT_EQ(TextOf("Assets/AB/UI/CommonItem.txt"), "<null>");
    EXPECT_NE(manager->mainAB, nullptr);
    // Has to come before the two lookups below: operator[] would add a missing key with a null
    // value, and they would then pass for bundles that were not cached at all.
    ASSERT_EQ(manager->abCache.size(), 2u);
    EXPECT_EQ(manager->abCache["ui.ab"], nullptr);
    EXPECT_EQ(manager->abCache["common.ab"], nullptr);

    // Files that appear later are not read: the empty entries stand for the rest of the run.
    WriteBundle("ui.ab", {{"Assets/AB/UI/CommonItem.txt", "cell"}}, {"common.ab"});
    WriteBundle("common.ab", {{"Assets/AB/Common/Shared.txt", "shared"}});
    // Both files exist from here on, so an unchanged read count shows that the null entries answer
    // the loads.
    int before = engine::AssetBundle::fileReads();
    EXPECT_EQ(TextOf("Assets/AB/UI/CommonItem.txt"), "<null>");
    EXPECT_EQ(TextOf("Assets/AB/Common/Shared.txt"), "<null>");
    EXPECT_EQ(engine::AssetBundle::fileReads(), before);
}

TEST_F(AssetLoaderTest, RefusesBundleNamesOutsideTheBundleFolder) {
    WriteContent();  // ui.ab lies in the parent of the bundle folder
    folder = (fs::path(dir) / "inner").string();
    fs::create_directories(folder);
    engine::Application::set_streamingAssetsPath(folder);
    // The name is listed in the manifest and leads to a real file, so the null below comes from
    // the check of the name and not from a missing bundle.
    WriteManifest({{"../ui.ab", {}}});
    EXPECT_EQ(manager->LoadABPackage("../ui.ab"), nullptr);
    EXPECT_TRUE(manager->abCache.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Refusing bundle name '../ui.ab'")) << log.Dump();
}

TEST_F(AssetLoaderTest, OtherLoadVariantsAndUnloading) {
    WriteContent();
    std::shared_ptr<engine::Asset> viaTask, viaCallback, viaRoutine;
    bool missingCalled = false;
    // Three variants follow: a task with a callback, a callback alone, and a callback alone for a
    // bundle that does not exist.
    auto task = manager->LoadResourceAsync("ui.ab", "CommonItem.txt",
                                           [&](std::shared_ptr<engine::Asset> a) { viaCallback = a; });
    manager->LoadResourceAsync("ui.ab", "CommonItem.txt", engine::AssetRequest::Of<TextAsset>(),
                               [&](std::shared_ptr<engine::Asset> a) { viaRoutine = a; });
    manager->LoadResourceAsync("missing.ab", "x.txt", engine::AssetRequest::Of<TextAsset>(),
                               [&](std::shared_ptr<engine::Asset>) { missingCalled = true; });
    Finish(task);
    // Finish waits for the task only; one more frame lets the two loads that have just a callback
    // come to their end.
    world.Step(1 / 60.f);
    viaTask = task.Result();
    ASSERT_NE(viaTask, nullptr);
    EXPECT_EQ(viaCallback, viaTask);
    EXPECT_EQ(viaRoutine, viaTask);  // the bundle keeps what it made
    // A load from a missing bundle does not call back with null; it does not call back at all, so
    // a caller cannot wait for the callback to learn of a failure.
    EXPECT_FALSE(missingCalled);

    auto sync = manager->LoadResource<TextAsset>("ui.ab", "CommonItem.txt");
    EXPECT_EQ(sync, viaTask);
    // Here a wrong type gives null, unlike AssetLoader::LoadAssetAsync, which faults on it.
    EXPECT_EQ(manager->LoadResource("ui.ab", "CommonItem.txt", engine::AssetRequest::Of<engine::Sprite>()),
              nullptr);

    // Unloading forgets the bundle, keeps the asset, and the next load reads the file again.
    int before = engine::AssetBundle::fileReads();
    manager->UnLoad("ui.ab");
    EXPECT_FALSE(manager->abCache.count("ui.ab"));
    EXPECT_EQ(std::static_pointer_cast<TextAsset>(sync)->text, "cell");
    EXPECT_EQ(TextOf("Assets/AB/UI/CommonItem.txt"), "cell");
    // One read, for ui.ab alone: the main bundle and common.ab are still loaded.
    EXPECT_EQ(engine::AssetBundle::fileReads() - before, 1);

    manager->UnLoadAll();
    EXPECT_TRUE(manager->abCache.empty());
    EXPECT_EQ(manager->mainAB, nullptr);
    EXPECT_EQ(manager->mainManifest, nullptr);
    EXPECT_EQ(TextOf("Assets/AB/UI/CommonItem.txt"), "cell");
    // The main bundle was opened once at the start and once more after UnLoadAll had dropped it,
    // hence two messages.
    EXPECT_EQ(log.Count("加载了" + engine::FileUtil::Join(dir, "StreamingAssets") + "包"), 2);
}

TEST_F(AssetLoaderTest, ResloaderReadsTheResourceFolder) {
    fs::create_directories(fs::path(dir) / "Resources" / "Icons");
    ASSERT_TRUE(engine::FileUtil::WriteAllAtomic(
        (fs::path(dir) / "Resources" / "Icons" / "Sword.txt").string(), "sword icon"));
    engine::Application::set_contentPath(dir);
    // The name is relative to the Resources folder below the content path and has no extension:
    // "Icons/Sword" finds Resources/Icons/Sword.txt.
    auto icon = Resloader::Load<TextAsset>("Icons/Sword");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->text, "sword icon");
    EXPECT_EQ(Resloader::Load<TextAsset>("Icons/Missing"), nullptr);
}

TEST(AssetBundleNotesTest, PlainTextRules) {
    struct Case {
        // A pointer to the rule under test, so one loop can run all three rules.
        bool (*rule)(const std::string&);
        std::string path;
        bool expected;
    };
    // The negative cases fix the limits: the resident prefix must match in case and stand at the
    // start of the path, whereas ".usm" also counts when more text follows it, as in
    // "intro.usm.meta".
    const std::vector<Case> cases = {
        {&AssetBundleNotes::IsResidentAssetBundle, "gui/font/main.ab", true},
        {&AssetBundleNotes::IsResidentAssetBundle, "GUI/font/main.ab", false},
        {&AssetBundleNotes::IsResidentAssetBundle, "ui/gui/font", false},
        {&AssetBundleNotes::IsIgnoreFileInMd5, "Android/ui.ab.manifest", true},
        {&AssetBundleNotes::IsIgnoreFileInMd5, "a/version.txt", true},
        {&AssetBundleNotes::IsIgnoreFileInMd5, "a/ui.ab", false},
        {&AssetBundleNotes::NeedExitInStreamingAssets, "movie/intro.usm", true},
        {&AssetBundleNotes::NeedExitInStreamingAssets, "movie/intro.usm.meta", true},
        {&AssetBundleNotes::NeedExitInStreamingAssets, "movie/intro.mp4", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule(c.path), c.expected) << c.path;
    // The sizes are pinned, so adding an entry to either list means changing the number here too.
    EXPECT_EQ(AssetBundleNotes::ignorePathsWhenBuildAB.size(), 2u);
    EXPECT_EQ(AssetBundleNotes::pathsLoadFromRes.size(), 6u);
}

TEST_F(AssetLoaderTest, SampleLoaderFillsItsBarThenHidesItsObject) {
    engine::GameObject* base = world.CreateGameObject("Base");
    auto* sample = world.CreateGameObject("Sample")->AddComponent<LoadFromFileExample>();
    // The sample hides this object, not the one it sits on.
    sample->BaseGo = base;
    world.Step(1 / 60.f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "0 2 0")) << log.Dump();
    // 21 frames so far, so at 0.05 each the bar stands near 1.05 of 2 and nothing may be hidden
    // yet.
    world.StepFrames(20, 1 / 60.f);
    EXPECT_TRUE(base->activeSelf());
    EXPECT_FALSE(log.Contains("AB包加载完成"));
    world.StepFrames(40, 1 / 60.f);  // 41 steps of 0.05 pass the total of 2
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "AB包加载完成"));
    EXPECT_FALSE(base->activeSelf());
    EXPECT_GT(sample->fillAmount, 2.f);
}

TEST_F(AssetLoaderTest, SampleDownloadOpensLocalBundlesAndStopsAtRemoteOnes) {
    WriteContent();
    auto* sample = world.CreateGameObject("Sample")->AddComponent<LoadFromFileExample>();
    sample->PathArr = {engine::FileUtil::Join(dir, "ui.ab"), "",
                       "file://" + engine::FileUtil::Join(dir, "data.ab")};
    int completions = 0;
    // Forget drops the task, so the callback, the list of bundles and the log are what is left to
    // check.
    sample->DownLoad([&] { ++completions; }).Forget();
    world.StepFrames(5, 1 / 60.f);
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(sample->downloaded().size(), 2u);
    EXPECT_EQ(sample->downloaded()[0]->name(), "ui.ab");

    log.Clear();
    // The remote entry comes first to show that the download stops there: common.ab behind it is
    // not opened, the callback is not called, and the two bundles from the first run stay in the
    // list.
    sample->PathArr = {"https://example.invalid/ui.ab", engine::FileUtil::Join(dir, "common.ab")};
    sample->DownLoad([&] { ++completions; }).Forget();
    world.StepFrames(5, 1 / 60.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sample->downloaded().size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no network")) << log.Dump();
}

TEST_F(AssetLoaderTest, SampleDownloadFollowsAPathListChangedWhileItWaits) {
    WriteContent();
    const std::string ui = engine::FileUtil::Join(dir, "ui.ab");
    const std::string data = engine::FileUtil::Join(dir, "data.ab");
    const std::string common = engine::FileUtil::Join(dir, "common.ab");
    struct Case {
        const char* what;
        std::vector<std::string> changedTo;  // the list once the first fetch is under way
        std::vector<std::string> opened;
    };
    // The first fetch is already under way when the list changes, so ui.ab is opened even in the
    // emptied case. After that the current list counts: the shrunk one ends early and the grown
    // one goes on to common.ab.
    const Case cases[] = {
        {"shrunk", {ui}, {"ui.ab"}},
        {"emptied", {}, {"ui.ab"}},
        {"grown", {ui, data, common}, {"ui.ab", "data.ab", "common.ab"}},
    };
    for (const Case& c : cases) {
        // A new sample for each case, so its list of downloaded bundles starts empty.
        auto* sample = world.CreateGameObject(c.what)->AddComponent<LoadFromFileExample>();
        sample->PathArr = {ui, data};
        int completions = 0;
        sample->DownLoad([&] { ++completions; }).Forget();
        // DownLoad has returned but no frame has been stepped, so the change lands while the first
        // fetch is waiting.
        sample->PathArr = c.changedTo;
        // The download must end within these frames, as its callback refers to the `completions`
        // of this pass of the loop.
        world.StepFrames(6, 1 / 60.f);
        EXPECT_EQ(completions, 1) << c.what;
        std::vector<std::string> opened;
        for (const auto& bundle : sample->downloaded()) opened.push_back(bundle->name());
        EXPECT_EQ(opened, c.opened) << c.what;
    }
}

}  // namespace
