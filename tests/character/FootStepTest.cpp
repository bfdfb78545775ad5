/*
 * Checks how contact between a foot's trigger sphere and a floor becomes a footstep sound. The
 * first tests use SurfaceAudio alone, for name matching and clip choice; the later ones lower a
 * foot onto box floors or a terrain and read the played clip names back from AudioLog. A name
 * taken from the floor's FootStepHelp settings, or from the texture of a terrain layer, selects
 * the SurfaceAudio, whose own index then selects the clip. AudioLog is reached through static
 * calls and outlives a test, so the fixture clears it before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/CharacterTypes.h"
#include "character/FootStep.h"
#include "character/FootStepHelp.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/TerrainCollider.h"

namespace {

using namespace engine;
using ClipType = SurfaceAudio::FootstepClipType;
using PlayWay = SurfaceAudio::StepClipPlayWay;

// Numbering starts at 0, so "walk" with a count of 3 gives walk0, walk1 and walk2. The tests
// recognise a clip by this name alone.
std::vector<std::shared_ptr<AudioClip>> Clips(const std::string& prefix, int count) {
    std::vector<std::shared_ptr<AudioClip>> out;
    for (int i = 0; i < count; ++i)
        out.push_back(std::make_shared<AudioClip>(prefix + std::to_string(i), 0.2f));
    return out;
}

// An entry matches when it occurs anywhere in the step's name, so "wood" also fits "darkwood", and
// one fitting entry is enough. An empty entry occurs in every name, even an empty one, whereas a
// list without entries matches nothing.
TEST(SurfaceAudio, NamesMatchInAnyCase) {
    struct Case {
        std::vector<std::string> entries;
        const char* step;
        bool matches;
    } cases[] = {
        {{"wood"}, "Wood_Floor", true},
        {{"wood"}, "darkwood", true},
        {{"wood"}, "Stone", false},
        {{"stone", "wood"}, "WOOD", true},
        {{""}, "", true},
        {{""}, "Grass", true},
        {{"wood"}, "", false},
        {{}, "wood", false},
    };
    for (const Case& c : cases) {
        SurfaceAudio surface;
        surface.surfaceName = c.entries;
        EXPECT_EQ(surface.Matches(c.step), c.matches) << c.step;
    }
}

// The index is advanced first and then wrapped by the length of the list asked for: from 2, a run
// step over two clips gives 3 % 2 = 1, hence run1. Because walk and run move the same index, the
// clip after a change of pace depends on the steps before it.
TEST(SurfaceAudio, SequenceSharesOneIndexAcrossWalkAndRun) {
    SurfaceAudio surface;
    surface.walkClips = Clips("walk", 3);
    surface.runClips = Clips("run", 2);
    surface.walkClipPlayWay = surface.runClipPlayWay = PlayWay::sequence;
    struct Step {
        ClipType type;
        const char* clip;
        int index;
    } steps[] = {{ClipType::run, "run1", 1},
                 {ClipType::walk, "walk2", 2},
                 {ClipType::run, "run1", 1},
                 {ClipType::walk, "walk2", 2},
                 {ClipType::walk, "walk0", 0}};
    for (const Step& s : steps) {
        auto clip = surface.GetClip(s.type);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, s.clip);
        EXPECT_EQ(surface.currentIdx, s.index);
    }
    surface.currentIdx = 7;  // left past the list: wraps
    // 7 advances to 8, and 8 % 2 = 0.
    EXPECT_EQ(surface.GetClip(ClipType::run)->name, "run0");
}

// runClips stays empty here, so a run step has nothing to choose from and must leave the index at
// 2.
TEST(SurfaceAudio, EmptyListGivesNoClipAndRandomStaysInRange) {
    SurfaceAudio surface;
    surface.walkClips = Clips("walk", 4);
    surface.currentIdx = 2;
    EXPECT_EQ(surface.GetClip(ClipType::run), nullptr);
    EXPECT_EQ(surface.currentIdx, 2);
    // A fixed seed makes the fifty draws repeatable.
    Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        auto clip = surface.GetClip(ClipType::walk);
        ASSERT_TRUE(clip);
        // The chosen position is written back to currentIdx, so this one comparison covers both
        // the range and the stored index.
        EXPECT_EQ(clip->name, "walk" + std::to_string(surface.currentIdx));
    }
}

// A walker whose foot hangs at y = 3, clear of floors whose tops lie at y = 0, until PutFoot
// brings it down.
class FootStepFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCharacterTypes();
        AudioLog::Clear();
        // Equal to the frame time PutFoot passes, so fixed steps and frames advance at the same
        // rate.
        world.time().fixedDeltaTime = 0.02f;
        GameObject* body = world.CreateGameObject("Walker");
        body->AddComponent<Rigidbody>()->set_isKinematic(true);
        foot = world.CreateGameObject("LeftFoot", body->transform());
        foot->transform()->set_position({0, 3, 0});
        auto* sphere = foot->AddComponent<SphereCollider>();
        sphere->set_radius(0.1f);
        sphere->set_isTrigger(true);
        foot->AddComponent<AudioSource>();
        step = foot->AddComponent<FootStep>();
        // Every surface has its own index, starting at 0. With two clips in sequence, its first
        // step plays number 1 and its second number 0, whatever the other surfaces have played.
        for (const char* kind : {"wood", "stone", "grass"}) {
            auto surface = std::make_shared<SurfaceAudio>();
            surface->surfaceName = {kind};
            surface->walkClips = Clips(std::string(kind) + "_walk", 2);
            surface->runClips = Clips(std::string(kind) + "_run", 2);
            surface->walkClipPlayWay = surface->runClipPlayWay = PlayWay::sequence;
            step->CustomizeSurfaceAudios.push_back(surface);
        }
    }
    void TearDown() override { AudioLog::Clear(); }

    // The box is 0.1 thick and centred at y = -0.05, which puts its top at y = 0. It reaches 0.5
    // to either side of x, so floors at 0 and 1.5 leave a gap from 0.5 to 1.
    GameObject* Floor(const std::string& name, float x, const std::vector<Material>& materials, int index,
                      FootStepHelp::StepHandleType how = FootStepHelp::StepHandleType::MaterialName) {
        GameObject* go = world.CreateGameObject(name);
        go->transform()->set_position({x, -0.05f, 0});
        go->AddComponent<BoxCollider>()->set_size({1, 0.1f, 1});
        go->AddComponent<Renderer>()->materials = materials;
        auto* help = go->AddComponent<FootStepHelp>();
        help->materialIndex = index;
        help->stepHandleType = how;
        return go;
    }
    // At y = 0.05 the sphere of radius 0.1 reaches 0.05 below a floor's top and overlaps it. The
    // three frames of one contact play one clip, so a second step on the same floor needs a lift
    // in between.
    void PutFoot(const Vector3& at) {
        foot->transform()->set_position(at);
        world.StepFrames(3, 0.02f);
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& e : AudioLog::Entries()) out.push_back(e.clip);
        return out;
    }

    World world;
    GameObject* foot = nullptr;
    FootStep* step = nullptr;
};

TEST_F(FootStepFixture, SurfaceNameComesFromTheHelpersMaterial) {
    using How = FootStepHelp::StepHandleType;
    // Material, texture and object names point to different surfaces (wood, grass, stone), so
    // reading the wrong source shows up as a wrong name.
    const std::vector<Material> mats = {{"Base", "BaseTex"}, {"Wood_Floor", "GrassDiffuse"}};
    struct Case {
        const char* name;
        std::vector<Material> materials;
        int index;
        How how;
        const char* expected;
    } cases[] = {
        {"material name", mats, 1, How::MaterialName, "Wood_Floor"},
        {"object name", mats, 1, How::GameObjectName, "StoneSlab"},
        {"main texture name", mats, 1, How::TextureName, "GrassDiffuse"},
        {"index 0 names nothing", mats, 0, How::MaterialName, ""},
        {"index past the materials", mats, 5, How::MaterialName, ""},
        {"texture index past the materials", mats, 5, How::TextureName, ""},
        {"no material at all", {}, 1, How::GameObjectName, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* ground = Floor("StoneSlab", 0, c.materials, c.index, c.how);
        FootStepObject made(foot->transform(), ground->GetComponent<BoxCollider>());
        EXPECT_EQ(made.name, c.expected);
        EXPECT_EQ(made.renderer.get(), ground->GetComponent<Renderer>());
        EXPECT_FALSE(made.isTerrain());
        Object::DestroyImmediate(ground);
    }
    // Without a collider there is nothing to take a name from; construction must still succeed.
    FootStepObject bare(foot->transform(), nullptr);
    EXPECT_EQ(bare.name, "");
}

TEST_F(FootStepFixture, WalkingOverTwoFloorsPlaysTheirClipsInTurn) {
    Floor("WoodFloor", 0, {{"Base", ""}, {"Wood_Floor", ""}}, 1);
    Floor("StoneFloor", 1.5f, {{"Base", ""}, {"Stone_Floor", ""}}, 1);
    int steps = 0;
    step->OnStep.Add(step, [&steps] { ++steps; });
    PutFoot({0, 0.05f, 0});
    PutFoot({0, 3, 0});
    PutFoot({0, 0.05f, 0});
    step->SetFootstepClipType(ClipType::run);
    PutFoot({1.5f, 0.05f, 0});
    PutFoot({0.75f, 3, 0});
    PutFoot({0, 0.05f, 0});
    // Wood's index goes 0 to 1, then 2 % 2 = 0; stone starts from its own 0 and gives 1; wood then
    // continues from 0 to 1, now in the run list.
    EXPECT_EQ(Played(), (std::vector<std::string>{"wood_walk1", "wood_walk0", "stone_run1", "wood_run1"}));
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(AudioLog::Entries()[0].source, "LeftFoot");
}

TEST_F(FootStepFixture, SameColliderReusesTheStepObject) {
    GameObject* ground = Floor("WoodFloor", 0, {{"Base", ""}, {"Wood_Floor", ""}}, 1);
    PutFoot({0, 0.05f, 0});
    std::shared_ptr<FootStepObject> first = step->footstepObj;
    ASSERT_TRUE(first);
    // Renaming the material shows whether the name is read again: a fresh lookup would find stone
    // and play stone_walk1.
    ground->GetComponent<Renderer>()->materials[1].name = "Stone_Floor";
    PutFoot({0, 3, 0});
    PutFoot({0, 0.05f, 0});
    EXPECT_EQ(step->footstepObj, first);
    EXPECT_EQ(step->footstepObj->name, "Wood_Floor") << "not worked out again";
    EXPECT_EQ(Played().back(), "wood_walk0");
}

TEST_F(FootStepFixture, UnknownSurfaceIsReportedOnlyWithDebug) {
    Floor("Lava", 0, {{"Base", ""}, {"Lava", ""}}, 1);
    std::vector<std::string> errors;
    // The sink holds errors by reference, so it has to be removed before that vector goes out of
    // scope.
    int sink = Log::AddSink([&](const LogEntry& e) {
        if (e.level == LogLevel::Error) errors.push_back(e.text);
    });
    // With isShowDebug still off, this contact must add nothing, which leaves one error from the
    // second.
    PutFoot({0, 0.05f, 0});
    step->isShowDebug = true;
    PutFoot({0, 3, 0});
    PutFoot({0, 0.05f, 0});
    Log::RemoveSink(sink);
    EXPECT_EQ(errors, (std::vector<std::string>{"找不到当前表面的音频配置:Lava"}));
    EXPECT_TRUE(Played().empty());
}

TEST_F(FootStepFixture, TerrainStepTakesTheDominantLayerUnderTheFoot) {
    auto data = std::make_shared<TerrainData>();
    // Placed at (-2, 0, -1), the terrain spans x from -2 to 2, y from 0 to 2 and z from -1 to 1.
    // Two alpha-map columns make each cell 2 units wide.
    data->size = {4, 2, 2};
    data->alphamapWidth = 2;
    data->alphamapHeight = 1;
    // The layer names fit no surface while the texture names do, so a sound here proves the
    // texture was used.
    data->terrainLayers = {{"Meadow", "grass_diffuse"}, {"Path", "stone_diffuse"}};
    data->alphamaps = {0.8f, 0.2f, /* x = 1 */ 0.3f, 0.7f};
    GameObject* ground = world.CreateGameObject("Terrain");
    ground->transform()->set_position({-2, 0, -1});
    ground->AddComponent<Terrain>()->terrainData = data;
    ground->AddComponent<TerrainCollider>()->set_terrainData(data);

    PutFoot({-1, 0.05f, 0});  // cell 0: meadow
    PutFoot({-1, 3, 0});
    PutFoot({1, 0.05f, 0});  // cell 1: path
    EXPECT_EQ(Played(), (std::vector<std::string>{"grass_walk1", "stone_walk1"}));
    EXPECT_EQ(step->terrainData, data);
    EXPECT_EQ(step->terrainPos, Vector3(-2, 0, -1));

    struct Case {
        Vector3 at;
        std::vector<float> mix;
        int main;
    } cases[] = {
        {{-1, 0.5f, 0}, {0.8f, 0.2f}, 0},
        {{1.9f, 0.5f, 0.9f}, {0.3f, 0.7f}, 1},
        {{2, 1, 1}, {0.3f, 0.7f}, 1},  // the far corner is inside
        {{5, 0.5f, 0}, {}, 0},         // outside the bounds: layer 0
        {{0, 2.5f, 0}, {}, 0},         // above the terrain's height
    };
    for (const Case& c : cases) {
        // The mix is looked up relative to the terrain stored by the steps above, so these cases
        // depend on the foot having touched it first. An empty mix still yields layer 0.
        std::vector<float> mix = step->GetTextureMix(c.at);
        EXPECT_EQ(mix, c.mix) << c.at.x << "," << c.at.y << "," << c.at.z;
        EXPECT_EQ(FootStep::GetMainTexture(mix), c.main);
    }
    EXPECT_EQ(FootStep::GetMainTexture({0.5f, 0.5f}), 0) << "ties go to the first";
}

TEST_F(FootStepFixture, IncompleteAlphaMapReadsAsNoPaint) {
    auto data = std::make_shared<TerrainData>();
    data->size = {4, 2, 2};
    data->alphamapWidth = 2;
    data->alphamapHeight = 2;
    data->terrainLayers = {{"Meadow", "grass_diffuse"}, {"Path", "stone_diffuse"}};
    // 2 x 2 cells with two layers need 8 weights. A partial map is treated as holding none, not
    // read as far as it goes.
    data->alphamaps = {0.1f, 0.9f, 0.2f};  // 3 of the 8 weights
    GameObject* ground = world.CreateGameObject("Terrain");
    ground->AddComponent<TerrainCollider>()->set_terrainData(data);
    ground->AddComponent<Terrain>();
    std::vector<std::string> errors;
    int sink = Log::AddSink([&](const LogEntry& e) {
        if (e.level == LogLevel::Error) errors.push_back(e.text);
    });
    const Json fields{{"terrainData", "Assets/AB/Terrain/Broken.asset"}};
    JsonFieldReader reader(fields);
    reader.assetResolver = [&](const Json&, const std::type_info&, std::string&) -> std::shared_ptr<Asset> {
        return data;
    };
    ground->GetComponent<Terrain>()->Fields(reader);
    Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("holds 3 alpha-map weights"), std::string::npos) << errors[0];
    EXPECT_TRUE(data->GetAlphamap(0, 0).empty());
    EXPECT_TRUE(data->GetAlphamap(-1, 5).empty());
    PutFoot({1, 0.05f, 1});
    EXPECT_EQ(Played(), (std::vector<std::string>{"grass_walk1"})) << "layer 0";
}

}  // namespace
