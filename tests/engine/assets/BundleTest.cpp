/*
 * Checks bundle loading end to end against the packed test content: dependency order in the
 * manifest, lookup by name and type, loads that finish on a later frame, unloading, and failed
 * loads. Tests that read content open a bundle or resource, take assets out of it, and often
 * compare shared pointers to tell a kept asset from a fresh copy. The fixture empties the bundle
 * and resource caches around its tests, so pointer identity depends only on what the test itself
 * loaded. Async results need a world.Step first. The cycle test uses no content and fills its
 * manifest by hand.
 */
#include "TestContent.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"

using namespace engine;
using assets_test::ContentTest;
using assets_test::TestConfig;

using BundleTest = ContentTest;

TEST_F(BundleTest, ManifestListsDirectAndIndirectDependencies) {
    // The manifest is an asset inside a bundle of its own, so that bundle has to be opened before
    // any dependency can be asked for.
    auto main = AssetBundle::LoadFromFile(Packed("StreamingAssets"));
    ASSERT_TRUE(main);
    auto manifest = main->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllAssetBundles(),
              (std::vector<std::string>{"commonprefabs.ab", "data.ab", "ui.ab"}));
    // ui -> commonprefabs -> data: the indirect one comes first, so loading in order is safe.
    EXPECT_EQ(manifest->GetDirectDependencies("ui.ab"), std::vector<std::string>{"commonprefabs.ab"});
    EXPECT_EQ(manifest->GetAllDependencies("ui.ab"),
              (std::vector<std::string>{"data.ab", "commonprefabs.ab"}));
    EXPECT_EQ(manifest->GetAllDependencies("commonprefabs.ab"), std::vector<std::string>{"data.ab"});
    EXPECT_TRUE(manifest->GetAllDependencies("data.ab").empty());
    // An unknown bundle gives the same empty list as a bundle without dependencies, so a caller
    // cannot tell the two apart from this result.
    EXPECT_TRUE(manifest->GetAllDependencies("nosuch.ab").empty());
}

// The links are a to b, b to c and a, and c to a. The expected lists match a depth-first walk that
// puts a bundle after its own dependencies. From a it enters b, then c, whose link back to a is
// cut, giving c, b. From c it enters a, then b, whose links lead only to bundles already entered,
// giving b, a.
TEST(ManifestTest, CyclesAreCutAndABundleNeverListsItself) {
    AssetBundleManifest m;
    m.bundles["a.ab"].direct = {"b.ab"};
    m.bundles["b.ab"].direct = {"c.ab", "a.ab"};
    m.bundles["c.ab"].direct = {"a.ab"};
    // ComputeAll derives the full lists from the direct ones, so the direct lists have to be
    // complete before it runs.
    m.ComputeAll();
    EXPECT_EQ(m.GetAllDependencies("a.ab"), (std::vector<std::string>{"c.ab", "b.ab"}));
    EXPECT_EQ(m.GetAllDependencies("c.ab"), (std::vector<std::string>{"b.ab", "a.ab"}));
    std::string error;
    auto back = AssetBundleManifest::FromJson(m.ToJson(), error);
    ASSERT_TRUE(back) << error;
    // The computed order has to survive the JSON round trip, because loading order depends on it.
    EXPECT_EQ(back->GetAllDependencies("b.ab"), m.GetAllDependencies("b.ab"));
}

TEST_F(BundleTest, LoadsAssetsByNameTypedAndKeepsThem) {
    auto ui = AssetBundle::LoadFromFile(Packed("ui.ab"));
    ASSERT_TRUE(ui);
    auto item = ui->LoadAsset<GameObjectTemplate>("CommonItem.prefab");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->name, "CommonItem");
    EXPECT_EQ(item->path, "Assets/AB/UI/CommonItem.prefab");
    // Same asset again, by file name in another case, by full path, by name without extension.
    EXPECT_EQ(ui->LoadAsset<GameObjectTemplate>("commonitem.PREFAB"), item);
    EXPECT_EQ(ui->LoadAsset<GameObjectTemplate>("Assets/AB/UI/CommonItem.prefab"), item);
    EXPECT_EQ(ui->LoadAsset<GameObjectTemplate>("CommonItem"), item);
    EXPECT_FALSE(ui->LoadAsset<TestConfig>("CommonItem.prefab"));  // another type
    EXPECT_FALSE(ui->LoadAsset("Missing.prefab"));

    // A binary picture travels through the bundle and keeps its size.
    auto sprite = ui->LoadAsset<Sprite>("Sword.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width, 32);
    EXPECT_EQ(sprite->height, 16);
    // One picture file answers to two types, Sprite and Texture2D, under the same name.
    auto texture = ui->LoadAsset<Texture2D>("Sword.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 32);
    // The prefab was refused as a TestConfig above, but any caller may still read it as text.
    auto text = ui->LoadAsset<TextAsset>("CommonItem.prefab");
    ASSERT_TRUE(text);
    EXPECT_NE(text->text.find("CommonItem"), std::string::npos);

    auto data = AssetBundle::LoadFromFile(Packed("data.ab"));
    auto config = data->LoadAsset<TestConfig>("Speed.asset");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->hp, 7);
    EXPECT_EQ(config->title, "speed");
}

TEST_F(BundleTest, AsyncLoadCompletesOnTheNextFrame) {
    auto data = AssetBundle::LoadFromFile(Packed("data.ab"));
    ASSERT_TRUE(data);
    Task<std::shared_ptr<TestConfig>> task = data->LoadAssetAsync<TestConfig>("Speed.asset");
    // The bundle is already in memory, yet the task must stay open until the world steps.
    EXPECT_FALSE(task.IsCompleted());
    world.Step(1 / 60.f);
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_TRUE(task.Result());
    // Async and plain loads share one kept asset, so mixing them does not create duplicates.
    EXPECT_EQ(task.Result(), data->LoadAsset<TestConfig>("Speed.asset"));

    auto missing = data->LoadAssetAsync<TestConfig>("Nope.asset");
    world.Step(1 / 60.f);
    // A missing asset completes its task with a null result, so a caller waiting on it is not left
    // hanging.
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_FALSE(missing.Result());
}

TEST_F(BundleTest, AFileIsReadOnceWhileItsBundleIsLoaded) {
    // The read counter is static and keeps counting across tests, so only the difference from here
    // is meaningful.
    int before = AssetBundle::fileReads();
    auto a = AssetBundle::LoadFromFile(Packed("data.ab"));
    auto b = AssetBundle::LoadFromFile(Packed("data.ab"));
    EXPECT_EQ(a, b);
    EXPECT_EQ(AssetBundle::fileReads(), before + 1);
}

TEST_F(BundleTest, UnloadKeepsTakenAssetsAndForgetsTheBundle) {
    auto data = AssetBundle::LoadFromFile(Packed("data.ab"));
    auto config = data->LoadAsset<TestConfig>("Speed.asset");
    // Passing false drops the bundle but leaves assets already handed out alone.
    data->Unload(false);
    EXPECT_TRUE(data->unloaded());
    EXPECT_EQ(config->hp, 7);  // still usable
    {
        LogCapture log;
        EXPECT_FALSE(data->LoadAsset<TestConfig>("Speed.asset"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    auto again = AssetBundle::LoadFromFile(Packed("data.ab"));
    ASSERT_TRUE(again);
    // The old bundle and config are still held here, so their addresses cannot be reused and the
    // inequalities prove new objects.
    EXPECT_NE(again, data);
    EXPECT_NE(again->LoadAsset<TestConfig>("Speed.asset"), config);  // a fresh copy
}

TEST_F(BundleTest, UnloadWithObjectsDropsTemplateHierarchies) {
    auto common = AssetBundle::LoadFromFile(Packed("commonprefabs.ab"));
    auto tmpl = common->LoadAsset<GameObjectTemplate>("CameraHolder.prefab");
    // A Ref turns null once its object is destroyed, which lets the test look at it after the
    // unload. A raw pointer would dangle.
    Ref<GameObject> root = tmpl->Root(world);
    ASSERT_TRUE(root);
    // The template is still held by tmpl, so it is the true argument that destroys the hierarchy,
    // not the release of a last reference.
    common->Unload(true);
    EXPECT_FALSE(root);
}

TEST_F(BundleTest, MissingOrMalformedBundleFileIsAnErrorNotACrash) {
    LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromFile(Packed("nosuch.ab")));
    EXPECT_FALSE(AssetBundle::LoadFromMemory("{\"format\": 1, \"name\": \"x.ab\", \"ass", "x.ab"));
    // This text is valid JSON, but path is a number where a string belongs. Parsing succeeds and
    // the content check has to refuse it.
    EXPECT_FALSE(AssetBundle::LoadFromMemory(
        "{\"format\": 1, \"name\": \"x.ab\", \"assets\": [{\"path\": 3}]}", "x.ab"));
    // One error for each of the three failed loads.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("nosuch.ab"));
}

TEST_F(BundleTest, ResourcesLoadByPathWithoutExtension) {
    auto hello = Resources::Load<TextAsset>("Texts/Hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->text, "hello");
    EXPECT_EQ(hello->name, "Hello");
    auto sample = Resources::Load<TestConfig>("Data/Sample");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->hp, 5);
    EXPECT_EQ(Resources::Load<TestConfig>("Data/Sample"), sample);
    EXPECT_FALSE(Resources::Load<TestConfig>("Texts/Hello"));
    EXPECT_FALSE(Resources::Load<TextAsset>("Data/Missing"));
    // A path that climbs upwards with two dots gives null.
    EXPECT_FALSE(Resources::Load<TextAsset>("../project"));

    auto task = Resources::LoadAsync<TestConfig>("Data/Sample");
    // The asset is already loaded by now, but the async form still waits for a step.
    EXPECT_FALSE(task.IsCompleted());
    world.Step(1 / 60.f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), sample);
}
