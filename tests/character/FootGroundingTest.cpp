/*
 * Checks three components that place feet or gaze on a minimal skeleton: IKSetting, FootIk and
 * IK_test. Legs builds a world with a hero, an animator and leg bones, and Build adds ground
 * boxes. Each test then adds its component, sets its inputs, steps the world and reads bones,
 * goals or the animator's look-at values. Results have to be read after a step, because that is
 * when the components and the animator run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/AnimatorHandler.h"
#include "character/CharacterManger.h"
#include "character/CharacterTypes.h"
#include "character/FootIk.h"
#include "character/IKSetting.h"
#include "character/IK_test.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ik/Skeleton.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace engine;

// The foot curves are plain parameters with a default of 1, so the feet get full weight without
// any clip driving them. ikPass turns on the layer's IK pass, on which the bone checks rely.
const char* kController = R"({"name": "Feet",
  "parameters": [{"name": "LeftFootCurve", "type": "Float", "default": 1},
                 {"name": "RightFootCurve", "type": "Float", "default": 1},
                 {"name": "leftFootWeight", "type": "Float", "default": 1},
                 {"name": "rightFootWeight", "type": "Float", "default": 1}],
  "layers": [{"name": "Base Layer", "ikPass": true, "defaultState": "Idle",
              "states": [{"name": "Idle", "length": 1.0, "loop": true}]}]})";

// The parent is attached first and the position is then set in world space, so each bone can be
// given by its absolute place whatever its parent's offset.
Transform* Bone(World& world, const char* name, Transform* parent, const Vector3& at) {
    GameObject* go = world.CreateGameObject(name, parent);
    go->transform()->set_position(at);
    return go->transform();
}

struct Box {
    Vector3 center, size;
    // Null leaves the object untagged.
    const char* tag = nullptr;
};

// A pair of legs at the origin (hips at 1, ankles at 0.08) with an animator whose foot curves are 1.
struct Legs {
    // Each knee lies 0.03 in front of the line from hip to ankle, so the legs start slightly bent:
    // segments of about 0.451 and 0.421 against a straight distance of 0.87. That leaves almost no
    // reach to spare, so a foot can hardly go lower unless the hips come down too.
    Legs() {
        RegisterCharacterTypes();
        hero = world.CreateGameObject("Hero");
        animator = hero->AddComponent<Animator>();
        std::vector<std::string> errors;
        animator->set_runtimeAnimatorController(
            AnimatorController::LoadFromText(kController, "Feet", errors));
        // A broken controller text is reported here, ahead of the position checks it would upset.
        for (const auto& e : errors) ADD_FAILURE() << e;
        skeleton = hero->AddComponent<Skeleton>();
        skeleton->hips = Bone(world, "Hips", hero->transform(), {0, 1, 0});
        skeleton->leftUpperLeg = Bone(world, "LeftUpperLeg", skeleton->hips.get(), {-0.1f, 0.95f, 0});
        skeleton->leftLowerLeg =
            Bone(world, "LeftLowerLeg", skeleton->leftUpperLeg.get(), {-0.1f, 0.5f, 0.03f});
        skeleton->leftFoot = Bone(world, "LeftFoot", skeleton->leftLowerLeg.get(), {-0.1f, 0.08f, 0});
        skeleton->rightUpperLeg = Bone(world, "RightUpperLeg", skeleton->hips.get(), {0.1f, 0.95f, 0});
        skeleton->rightLowerLeg =
            Bone(world, "RightLowerLeg", skeleton->rightUpperLeg.get(), {0.1f, 0.5f, 0.03f});
        skeleton->rightFoot = Bone(world, "RightFoot", skeleton->rightLowerLeg.get(), {0.1f, 0.08f, 0});
    }
    // Size is the full extent, so a box's top lies at centre y plus half its height. Several boxes
    // may be given, and each becomes its own object.
    void Build(const std::vector<Box>& boxes) {
        for (const Box& b : boxes) {
            GameObject* go = world.CreateGameObject("Ground");
            go->transform()->set_position(b.center);
            go->AddComponent<BoxCollider>()->set_size(b.size);
            if (b.tag) go->set_tag(b.tag);
        }
    }
    World world;
    GameObject* hero = nullptr;
    Animator* animator = nullptr;
    Skeleton* skeleton = nullptr;
};

// The googletest fixture builds fresh Legs per test. The table test below is a plain TEST because
// it needs new Legs for every case.
class FeetFixture : public ::testing::Test, public Legs {};

struct GroundCase {
    const char* name;
    std::vector<Box> ground;
    // Expected world heights after settling; leftFound tells whether the left foot got a ground
    // point.
    float hips, leftFoot, rightFoot;
    bool leftFound;
};

// An ankle rests 0.08 above its ground, so a step of 0.2 puts it at 0.28. The hips rise by the
// smaller of the two feet's lifts: 0 with one foot on the step, 0.2 with both.
TEST(FootGrounding, FeetStandOnTheGroundUnderThem) {
    const Box floor{{0, -0.5f, 0}, {10, 1, 10}};
    // Spans x from 0.02 to 1.0, which takes in the right foot at 0.1 and leaves out the left at
    // -0.1.
    const Box rightStep{{0.51f, 0.1f, 0}, {0.98f, 0.2f, 1}};  // 0.2 high, under the right foot only
    const Box bothStep{{0, 0.1f, 0}, {2, 0.2f, 1}};
    // Starts at x = 0, so the left foot hangs past its edge.
    const Box floorRightHalf{{2.5f, -0.5f, 0}, {5, 1, 10}};
    // The top is at -3 while the ray ends at -1.5, so the left foot finds nothing, keeps its
    // animated height and does not pull the hips down.
    const Box deepPit{{0, -3.5f, 0}, {10, 1, 10}};  // 4.2 below the ray start, past its 2.7
    const GroundCase cases[] = {
        {"flat floor", {floor}, 1, 0.08f, 0.08f, true},
        {"right foot on a 0.2 step: the pelvis follows the lower foot",
         {floor, rightStep},
         1,
         0.08f,
         0.28f,
         true},
        {"both feet on a 0.2 step", {bothStep}, 1.2f, 0.28f, 0.28f, true},
        {"left foot over a gap deeper than the ray", {floorRightHalf, deepPit}, 1, 0.08f, 0.08f, false},
    };
    for (const GroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so neither ground nor IK state carries over.
        Legs legs;
        legs.Build(c.ground);
        Skeleton* skeleton = legs.skeleton;
        auto* ik = legs.hero->AddComponent<IKSetting>();
        // A layer mask, not an index; Build sets no layer on its boxes, and this value has to
        // include the one they start on.
        ik->environmentLayer = 1;
        // Must match the parameter names in kController, whose defaults supply the weight.
        ik->leftFootAnimCurveName = "LeftFootCurve";
        ik->rightFootAnimCurveName = "RightFootCurve";
        // The pose is read after 90 frames and not after the first, which leaves time for gradual
        // movement to settle.
        legs.world.StepFrames(90);
        EXPECT_NEAR(skeleton->hips->position().y, c.hips, 2e-3f);
        EXPECT_NEAR(skeleton->leftFoot->position().y, c.leftFoot, 2e-3f);
        EXPECT_NEAR(skeleton->rightFoot->position().y, c.rightFoot, 2e-3f);
        EXPECT_NEAR(skeleton->leftFoot->position().x, -0.1f, 2e-3f) << "the foot stays over its place";
        // A zero vector stands for no ground found, so the check compares it with the case's flag.
        EXPECT_EQ(ik->_leftFootIkPosition != Vector3::zero(), c.leftFound);
    }
}

// The box spans x from -0.175 to -0.025, so it lies under the left foot at -0.1 but not under the
// right at 0.1. There is no floor, which leaves the right foot without a hit and with weight 0.
TEST_F(FeetFixture, StairPlacerPutsTheFootGoalOnTheStep) {
    Build({{{-0.1f, 0.05f, 0.05f}, {0.15f, 0.1f, 0.6f}, "Stair"}});  // top at 0.1 under the left foot
    auto* feet = hero->AddComponent<FootIk>();
    GameObject* leftGoal = world.CreateGameObject("LeftGoal");
    GameObject* rightGoal = world.CreateGameObject("RightGoal");
    feet->leftFootTrans = skeleton->leftFoot;
    feet->rightFootTrans = skeleton->rightFoot;
    feet->leftFootTarget = leftGoal->transform();
    feet->rightFootTarget = rightGoal->transform();
    // Steps once with isIK still unset, to show that the hit below comes from the switch and not
    // from the ground being there.
    world.Step(1.0f / 60);
    EXPECT_FALSE(feet->hasLeftFootHitPoint) << "off until switched on";

    feet->isIK = true;
    world.Step(1.0f / 60);
    EXPECT_TRUE(feet->hasLeftFootHitPoint);
    EXPECT_TRUE(feet->isLeftFootOnStair);
    EXPECT_FALSE(feet->hasRightFootHitPoint) << "nothing within 0.5 under the right foot";
    EXPECT_TRUE(feet->hasFootOnStair);
    EXPECT_NEAR(leftGoal->transform()->position().y, 0.1f + feet->footOffset, 1e-3f);
    EXPECT_EQ(feet->leftFootWeight, 1);
    EXPECT_EQ(feet->rightFootWeight, 0);
    // The stair top of 0.1 plus a foot offset of about 0.12; the bone itself has moved, not just
    // its goal.
    EXPECT_NEAR(skeleton->leftFoot->position().y, 0.22f, 1e-3f) << "the IK pass puts the foot on its goal";
}

// The least a character needs here: it ignores damage and never dies.
class Owner : public CharacterManger {
public:
    void ChangeCurrentHP(float) override {}
    float GetMaxHp() override { return 1; }
    bool IsDie() override { return false; }
};
// Empty event handlers, enough to give IK_test a handler to read parameter names from.
class Handler : public AnimatorHandler {
public:
    void OpenShotFlag() override {}
    void HandleUsingItem() override {}
    void HandleBeExecuteEvent() override {}
    void ResetCanBeParry() override {}
    void HandleAfterShotArrow() override {}
    void HandleAfterParry() override {}
    void ThrowWeapon() override {}
};

// The order of setup matters: the targets under IK must exist before IK_test is added, because it
// looks them up on creation, and the handler must be initialised and linked to the owner before
// the twin's Init reads names through it.
TEST_F(FeetFixture, TestTwinStartsOnlyOnceInitialisedAndLooksAtItsHeadTarget) {
    Transform* ik = Bone(world, "IK", hero->transform(), {0, 0, 0});
    // This order fixes the child indices used below: 0 is the head, 1 and 2 are the hands, 3 and 4
    // the feet.
    const char* names[] = {"IkHead", "IkLeftHand", "IkRightHand", "IkLeftFoot", "IkRightFoot"};
    for (const char* name : names) Bone(world, name, ik, {0, 1.6f, 2});
    auto* handler = hero->AddComponent<Handler>();
    handler->anim = animator;
    handler->Init();
    auto* owner = hero->AddComponent<Owner>();
    owner->_AnimatiorHandler = handler;
    auto* twin = hero->AddComponent<IK_test>();
    EXPECT_EQ(twin->IkRightFoot.get(), ik->GetChild(4)) << "found by path when created";
    twin->environmentLayer = 1;
    // The ground is in place before Init, so the zero foot goal that follows is due to the missing
    // Init and not to a missing floor.
    Build({{{0, -0.5f, 0}, {10, 1, 10}}});
    world.StepFrames(3);
    EXPECT_EQ(twin->_leftFootIkPosition, Vector3::zero()) << "nothing before Init";

    twin->Init(owner);
    EXPECT_TRUE(twin->isFinishInit);
    EXPECT_EQ(twin->enemyManager.get(), owner) << "not tagged Player";
    EXPECT_EQ(twin->leftFootAnimCurveName, handler->leftFootAnimCurveName);
    EXPECT_EQ(twin->rightFootAnimAngleOffsetName, handler->rightFootAnimAngleOffsetName);
    EXPECT_EQ(twin->IKFollowTarget.size(), 10u);
    EXPECT_EQ(twin->IkHead.get(), ik->GetChild(0));
    // The same number of frames as before Init, now with a foot goal; looking stays off until a
    // switch is opened.
    world.StepFrames(3);
    EXPECT_NE(twin->_leftFootIkPosition, Vector3::zero());
    EXPECT_EQ(animator->lookAt().weight, 0);

    // The hand switch turns looking on with the head alone: full weight, body weight 0, aimed at
    // the place where the targets were created.
    twin->OpenHandIKSwitchAndSetFollow(ik->GetChild(1));
    world.StepFrames(1);
    EXPECT_EQ(animator->lookAt().weight, 1);
    EXPECT_EQ(animator->lookAt().bodyWeight, 0);
    EXPECT_EQ(animator->lookAt().position, Vector3(0, 1.6f, 2));
    // The body switch brings in the body weight and puts its transform in follow slot 0;
    // SetBodyIkFollow then moves the look point to the given position. Both show in lookAt after
    // the next frame.
    twin->OpenBodyIkSwitchAndSetFollow(ik->GetChild(2));
    twin->SetBodyIkFollow({1, 1.5f, 3});
    world.StepFrames(1);
    EXPECT_EQ(animator->lookAt().bodyWeight, 1);
    EXPECT_EQ(animator->lookAt().position, Vector3(1, 1.5f, 3));
    EXPECT_EQ(twin->IKFollowTarget[0].get(), ik->GetChild(2));
}

}  // namespace
