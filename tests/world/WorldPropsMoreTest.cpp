/*
 * Checks a set of small world components: a light that follows the camera, a sliding door, body
 * part reparenting, the F1 scene reload and stair measuring. WorldPropTest registers the component
 * types and owns the world; the light and door fixtures call its SetUp first and then build their
 * objects on top. Time moves only through world.Step, mostly in frames of 1/60 second, so frame
 * counts stand for durations. The door tests call OnTriggerEnter directly instead of moving
 * colliders into each other.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/SetBodyPartParent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "player/CameraHandler.h"
#include "world/BSDoor.h"
#include "world/BuildManager.h"
#include "world/FlashLight.h"
#include "world/StairDimensions.h"
#include "world/WorldTypes.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kDt = 1.0f / 60;

class WorldPropTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterPhysicsTypes();
        RegisterWorldTypes();
    }
    engine::World world;
};

// A camera rig turned 90 degrees about y, with the light at the origin facing +z.
class FlashLightTest : public WorldPropTest {
protected:
    void SetUp() override {
        WorldPropTest::SetUp();
        auto* rig = world.CreateGameObject("Rig");
        rig->transform()->set_position({1, 2, 3});
        auto* cam = world.CreateGameObject("Camera", rig->transform());
        // The turn goes on the camera child, while the position was set on the rig above it.
        cam->transform()->set_rotation(target);
        handler = rig->AddComponent<CameraHandler>();
        handler->cameraTransform = cam->transform();
        light = world.CreateGameObject("Light")->AddComponent<FlashLight>();
        light->_CameraHandler = handler;
    }
    // Degrees the light still has to turn: 90 at the start, close to 0 once it has caught up.
    float AngleLeft() const { return Quaternion::Angle(light->transform()->rotation(), target); }

    Quaternion target = Quaternion::Euler(0, 90, 0);
    CameraHandler* handler = nullptr;
    FlashLight* light = nullptr;
};

TEST_F(FlashLightTest, SitsOnTheRigAndTurnsAfterTheCameraAboutFifteenPercentAFrame) {
    world.Step(kDt);
    // The position is reached in a single step; only the rotation is smoothed.
    EXPECT_NEAR((light->transform()->position() - Vector3(1, 2, 3)).magnitude(), 0, 1e-5f);
    // 1 - e^(-10/60) of the way each frame; a linear blend turns a 90 degree gap a little further.
    float first = AngleLeft();
    // The bounds are 90 * 0.84 = 75.6 and 90 * 0.86 = 77.4 degrees still to go after one frame.
    EXPECT_GT(first, 90 * (1 - 0.16f));
    EXPECT_LT(first, 90 * (1 - 0.14f));
    // 120 frames are two seconds, which at that rate leaves a factor of about e^-20 of the gap.
    for (int i = 0; i < 120; ++i) world.Step(kDt);
    EXPECT_LT(AngleLeft(), 0.5f);
}

TEST_F(FlashLightTest, NoTimeOrNoRigLeavesTheLightAsItIs) {
    struct Case {
        const char* name;
        float dt;
        bool dropRig;
    };
    for (Case c : {Case{"zero frame time", 0.0f, false}, Case{"no camera handler", kDt, true}}) {
        SCOPED_TRACE(c.name);
        // Both cases use the same light, so each puts it back at the full 90 degree gap first.
        light->transform()->SetPositionAndRotation({0, 0, 0}, Quaternion::identity());
        light->_CameraHandler = c.dropRig ? nullptr : handler;
        world.Step(c.dt);
        Quaternion q = light->transform()->rotation();
        // NaN carries through addition, so one check on the sum covers all four components.
        EXPECT_FALSE(std::isnan(q.x + q.y + q.z + q.w));
        EXPECT_NEAR(AngleLeft(), 90, 1e-3f);
    }
}

// A door whose open height is 3, sliding over 2 seconds, with its opening sound.
class SlidingDoorTest : public WorldPropTest {
protected:
    void SetUp() override {
        WorldPropTest::SetUp();
        door = world.CreateGameObject("Door");
        // Starting at y = 1 with a target of 3 gives a slide of 2 units in 2 seconds; x = 4 is
        // there to show that only the height changes.
        door->transform()->set_localPosition({4, 1, 0});
        sound = door->AddComponent<engine::AudioSource>();
        sound->clip = std::make_shared<engine::AudioClip>("SlideDoor", 10.0f);  // outlasts the slide
        slide = door->AddComponent<BSDoor>();
        slide->targetYLocalPos = 3;
        slide->moveDuration = 2;
        slide->oepnAS = sound;
        world.Step(kDt);
    }
    // Makes a collider on an object with the given tag, which also serves as its name. It is
    // handed straight to OnTriggerEnter.
    engine::Collider* Body(const std::string& tag) {
        auto* go = world.CreateGameObject(tag);
        go->set_tag(tag);
        return go->AddComponent<engine::BoxCollider>();
    }
    float Y() const { return door->transform()->localPosition().y; }

    engine::GameObject* door = nullptr;
    engine::AudioSource* sound = nullptr;
    BSDoor* slide = nullptr;
};

TEST_F(SlidingDoorTest, OnlyThePlayerOpensItAndOnlyOnce) {
    // Neither a collider with another tag nor a null one may start the slide.
    slide->OnTriggerEnter(Body("Untagged"));
    slide->OnTriggerEnter(nullptr);
    world.Step(kDt);
    EXPECT_FALSE(slide->isOpening);
    EXPECT_FLOAT_EQ(Y(), 1);
    EXPECT_FALSE(sound->isPlaying());

    engine::Collider* player = Body("Player");
    slide->OnTriggerEnter(player);
    EXPECT_TRUE(slide->isOpening);
    EXPECT_TRUE(sound->isPlaying());
    // 60 frames are one second, half the slide. The midpoint is y = 2, and the wide band around it
    // does not tie the test to one exact curve.
    for (int i = 0; i < 60; ++i) world.Step(kDt);
    float halfway = Y();
    EXPECT_GT(halfway, 1.2f);
    EXPECT_LT(halfway, 2.8f);
    // A second contact while sliding neither restarts the slide nor the sound.
    slide->OnTriggerEnter(player);
    world.Step(kDt);
    // A slide restarted from y = 1 would drop below the height already reached.
    EXPECT_GE(Y(), halfway);
    // With the 61 frames before it this makes 151, about 2.5 seconds, so the 2 second slide is
    // over while the 10 second clip would still be running.
    for (int i = 0; i < 90; ++i) world.Step(kDt);
    EXPECT_NEAR(Y(), 3, 1e-4f);
    EXPECT_FLOAT_EQ(door->transform()->localPosition().x, 4);
    EXPECT_FALSE(sound->isPlaying()) << "the sound stops with the slide";
    // A contact after the slide has finished must not play the sound again.
    slide->OnTriggerEnter(player);
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(SlidingDoorTest, WithoutASoundItStillSlides) {
    slide->oepnAS = nullptr;
    slide->OnTriggerEnter(Body("Player"));
    // 150 frames are 2.5 seconds, past the end of the slide.
    for (int i = 0; i < 150; ++i) world.Step(kDt);
    EXPECT_NEAR(Y(), 3, 1e-4f);
}

TEST_F(WorldPropTest, BodyPartReparentingKeepsOrSnapsTheWorldPlace) {
    struct Case {
        const char* name;
        bool needResetPos;
        bool inAwake;
        Vector3 expected;  // world position after the move
        bool moved;
    };
    // Without a reset the part keeps (5, 0, 0) under its new parent; with one it takes the bone's
    // (1, 2, 3). In the last case the Awake handling is off, so the part neither moves nor changes
    // parent even though a reset is asked for.
    for (Case c : {Case{"kept in place", false, true, {5, 0, 0}, true},
                   Case{"snapped onto the bone", true, true, {1, 2, 3}, true},
                   Case{"left for the character", true, false, {5, 0, 0}, false}}) {
        SCOPED_TRACE(c.name);
        auto* bone = world.CreateGameObject("Bone");
        bone->transform()->set_position({1, 2, 3});
        auto* part = world.CreateGameObject("Part");
        part->SetActive(false);  // awakes with its fields set, as a scene object does
        part->transform()->set_position({5, 0, 0});
        auto* reparent = part->AddComponent<SetBodyPartParent>();
        reparent->target = bone->transform();
        reparent->needResetPos = c.needResetPos;
        reparent->isHandleInAwake = c.inAwake;
        part->SetActive(true);
        EXPECT_EQ(part->transform()->parent() == bone->transform(), c.moved);
        EXPECT_NEAR((part->transform()->position() - c.expected).magnitude(), 0, 1e-5f);
        // Removed and stepped away so that the next case starts without this bone and part.
        engine::Object::Destroy(bone);
        engine::Object::Destroy(part);
        world.Step(kDt);
    }
}

TEST_F(WorldPropTest, BodyPartWithoutATargetStaysWhereItIs) {
    auto* parent = world.CreateGameObject("Root");
    auto* part = world.CreateGameObject("Part", parent->transform());
    part->transform()->set_position({5, 0, 0});
    auto* reparent = part->AddComponent<SetBodyPartParent>();
    // Asking for a reset as well shows that a missing target stops both the reparenting and the
    // move.
    reparent->needResetPos = true;
    reparent->SetParent();
    EXPECT_EQ(part->transform()->parent(), parent->transform());
    EXPECT_NEAR((part->transform()->position() - Vector3(5, 0, 0)).magnitude(), 0, 1e-5f);
}

TEST_F(WorldPropTest, F1ReloadsTheFirstSceneInEveryBuild) {
    world.buildScenes = {"Menu", "Level"};
    std::vector<std::string> loaded;
    // Stands in for real scene loading: it notes the name and reports success.
    world.sceneBuilder = [&loaded](engine::World&, engine::Scene& scene) {
        loaded.push_back(scene.name());
        return true;
    };
    // Starting in the second scene tells a jump to the first apart from a reload of the current
    // one.
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    world.CreateGameObject("Build")->AddComponent<BuildManager>();
    std::vector<engine::ScriptError> errors;
    // F1 comes at 0.05 seconds, inside the ten frames (about 0.17 seconds) stepped below. The
    // exact list then also shows that one press loads the scene once.
    auto script = engine::ScriptedInputSource::Parse("0.05 key F1\n", errors);
    ASSERT_TRUE(script);
    world.System<engine::InputSystem>().SetSource(script);
    for (int i = 0; i < 10; ++i) world.Step(kDt);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Level", "Menu"}));
}

// The measure comes from the object's own copy of the mesh, so the shared asset stays untouched.
TEST_F(WorldPropTest, StairMeasuresItsOwnMeshOnceActive) {
    auto shared = std::make_shared<engine::Mesh>();
    shared->size = {1.2f, 0.25f, 0.4f};
    auto* stair = world.CreateGameObject("Stair");
    auto* renderer = stair->AddComponent<engine::Renderer>();
    stair->AddComponent<engine::MeshFilter>()->sharedMesh = shared;
    auto* measure = stair->AddComponent<StairDimensions>();
    // Nothing is measured when the component is added; the values appear with the next step.
    // Height comes from the mesh's y size and width from its x size.
    EXPECT_FLOAT_EQ(measure->height, 0);
    world.Step(kDt);
    EXPECT_FLOAT_EQ(measure->height, 0.25f);
    EXPECT_FLOAT_EQ(measure->width, 1.2f);
    EXPECT_EQ(measure->stairRenderer.get(), renderer);
    ASSERT_TRUE(measure->mesh);
    EXPECT_NE(measure->mesh, shared);

    // Capturing starts only here, so the warning has to come from the stair without a mesh.
    engine::LogCapture log;
    auto* bare = world.CreateGameObject("BareStair")->AddComponent<StairDimensions>();
    world.Step(kDt);
    EXPECT_FLOAT_EQ(bare->height, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no mesh to measure"));
}

}  // namespace
