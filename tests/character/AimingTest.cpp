/*
 * Tests the aiming helper and the hit shake on small hand-built worlds. The aiming system works on
 * a solver that it switches off at start and drives itself, so the tests set a target, step the
 * world and measure where the bow points. Blending of an animator parameter is checked frame by
 * frame, and the hit trigger by the velocity it leaves on a reaction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/CharacterTypes.h"
#include "character/GrimTestAimingSystem.h"
#include "character/GrimTestHitReactionTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

// An archer with one spine bone that carries a bow. Bow and target share the height 1.4, so the
// bow's +z already points at the target before a test moves it.
class AimingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCharacterTypes();
        GameObject* go = world.CreateGameObject("Archer");
        solver = go->AddComponent<AimSolver>();
        GameObject* spine = world.CreateGameObject("Spine", go->transform());
        spine->transform()->set_position({0, 1, 0});
        GameObject* bow = world.CreateGameObject("Bow", spine->transform());
        bow->transform()->set_position({0, 1.4f, 0.3f});
        GameObject* target = world.CreateGameObject("AimTarget");
        target->transform()->set_position({0, 1.4f, 5});
        solver->bones = {Ref<Transform>(spine->transform())};
        solver->aimTransform = bow->transform();
        solver->target = target->transform();
        aiming = go->AddComponent<GrimTestAimingSystem>();
        aiming->aim = solver;
    }
    World world;
    AimSolver* solver = nullptr;
    GrimTestAimingSystem* aiming = nullptr;
};

// Distances are measured from the spine at (0, 1, 0). A point 0.2 in front is moved along its own
// direction to 0.5, and points at 0.5 or beyond are left alone.
TEST_F(AimingFixture, AimTargetIsKeptOutOfTheFirstBone) {
    struct Case {
        const char* name;
        Vector3 ik, expected;
    } cases[] = {
        {"close in front is pushed out to 0.5", {0, 1, 0.2f}, {0, 1, 0.5f}},
        {"close to the side, same direction", {0.3f, 1, 0}, {0.5f, 1, 0}},
        {"at 0.5 stays", {0, 1.5f, 0}, {0, 1.5f, 0}},
        {"far stays", {0, 1, 2}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        solver->IKPosition = c.ik;
        aiming->LimitAimTarget();
        EXPECT_LT(Vector3::Distance(solver->IKPosition, c.expected), 1e-5f);
    }
}

TEST_F(AimingFixture, DrivesTheSolversByHandOnlyWhenSwitchedOn) {
    // The solver is switched off when the components start, which takes a first step.
    world.Step(1.0f / 60);
    EXPECT_FALSE(solver->enabled()) << "switched off at start so that it runs only when driven";
    Transform* bow = solver->aimTransform.get();
    aiming->SetAimTarget({4, 1.4f, 0});
    EXPECT_EQ(solver->target->position(), Vector3(4, 1.4f, 0));
    EXPECT_EQ(solver->IKPosition, Vector3(4, 1.4f, 0));
    world.Step(1.0f / 60);
    // From the bow at z 0.3 the target lies along (4, 0, -0.3), about 94 degrees from its forward,
    // so an undriven bow is far outside the 30 degrees.
    EXPECT_GT(Vector3::Angle(bow->forward(), solver->IKPosition - bow->position()), 30) << "aimSwitch off";
    aiming->aimSwitch = true;
    world.Step(1.0f / 60);
    EXPECT_LT(Vector3::Angle(bow->forward(), solver->IKPosition - bow->position()), 1);
}

// Calls DirectCrossFade once a frame.
class Fader : public Behaviour {
public:
    GrimTestAimingSystem* aiming = nullptr;
    void Update() override { aiming->DirectCrossFade("Aim", 1); }
};

TEST_F(AimingFixture, DirectCrossFadeReachesItsTargetInFourFrames) {
    auto* animator = aiming->gameObject()->AddComponent<Animator>();
    std::vector<std::string> errors;
    animator->set_runtimeAnimatorController(AnimatorController::LoadFromText(
        R"({"name": "Aim", "parameters": [{"name": "Aim", "type": "Float"}], "layers": [{"name": "Base",
            "defaultState": "Idle", "states": [{"name": "Idle", "length": 1}]}]})",
        "Aim", errors));
    ASSERT_TRUE(errors.empty());
    aiming->animator = animator;
    aiming->gameObject()->AddComponent<Fader>()->aiming = aiming;
    // Each step of 0.05 s adds a quarter, and the fifth value shows that the parameter stops at 1
    // instead of overshooting.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1, 1};
    for (float value : expected) {
        world.Step(0.05f);
        EXPECT_FLOAT_EQ(animator->GetFloat("Aim"), value);
    }
}

TEST(HitShake, TriggerKicksTheReactionByDirectionTimesForce) {
    RegisterCharacterTypes();
    World world;
    GameObject* go = world.CreateGameObject("Brute");
    auto* body = go->AddComponent<SphereCollider>();
    auto* reaction = go->AddComponent<HitReactionEffector>();
    reaction->reactions.push_back({});
    // The trigger finds the reaction to kick through the collider that was hit, so this must be
    // the one passed to Hit.
    reaction->reactions[0].collider = body;
    auto* trigger = go->AddComponent<GrimTestHitReactionTrigger>();
    trigger->Hit(body, {0, 0, 1}, {});  // no reaction wired yet: nothing to shake
    trigger->hitReaction = reaction;
    trigger->hitForce = 2.5f;
    trigger->Hit(body, {0, 0, 1}, {0, 1, 0});
    // The direction (0, 0, 1) times the force 2.5; the hit point is stored unscaled.
    EXPECT_EQ(reaction->reactions[0].velocity, Vector3(0, 0, 2.5f));
    EXPECT_EQ(reaction->lastHitPoint, Vector3(0, 1, 0));
}

}  // namespace
