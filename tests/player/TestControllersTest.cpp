/*
 * Runs the player components inside a real engine world that is stepped by hand, so that movement,
 * animation, physics, UI and saved settings are checked through their combined effect. A base
 * fixture registers component types, resets static player state, lays a floor and supplies input
 * axes; the derived ones build a walking character, a first-person rig, a joystick canvas or a
 * sensitivity rig. Tests write public fields or call handlers directly, step the world, then read
 * the outcome from transforms, the rigidbody, the animator, UI parts or the log. Input has to be
 * set before the step that should see it, and it stays set until a test changes it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PersistentDataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/Slider.h"
#include "player/Character3dController.h"
#include "player/CharacterTest.h"
#include "player/EasyJoystick.h"
#include "player/FP_Lookpad.h"
#include "player/PlayerController.h"
#include "player/PlayerMotor.h"
#include "player/PlayerTypes.h"
#include "player/SimpleSmoothMouseLook.h"
#include "player/VarDjoy.h"
#include "tests/engine/ui/UITestUtil.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Most distances and tolerances below assume frames of this size; tests that multiply input by
// frame time step 0.1 instead, to get round numbers.
constexpr float kDt = 1.0f / 60.0f;

// The transitions all leave Idle and none leads back, so an animator that has fired one trigger
// stays in that state and a new case needs a new walker. A duration of 0 means no blending, so the
// target state is current as soon as the transition is taken. No transition reads isWalk; the
// tests look at the parameter itself.
const char* kWalkerController = R"({
  "name": "Walker",
  "parameters": [{"name": "isWalk", "type": "Bool"}, {"name": "isSkill_01", "type": "Trigger"},
                 {"name": "isAttack_01", "type": "Trigger"}, {"name": "isSkill_02", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Skill_01", "length": 1, "loop": true},
               {"name": "Attack_01", "length": 1, "loop": true}, {"name": "Skill_02", "length": 1, "loop": true}],
    "transitions": [
      {"from": "Idle", "to": "Skill_01", "conditions": [{"parameter": "isSkill_01", "mode": "If"}], "duration": 0},
      {"from": "Idle", "to": "Attack_01", "conditions": [{"parameter": "isAttack_01", "mode": "If"}], "duration": 0},
      {"from": "Idle", "to": "Skill_02", "conditions": [{"parameter": "isSkill_02", "mode": "If"}], "duration": 0}]}]
})";

class TestControllersTest : public ::testing::Test {
protected:
    // Static fields outlive a world, so they are put back here before any component exists;
    // otherwise a value left by an earlier test in the same process would leak in.
    void SetUp() override {
        RegisterPlayerTypes();
        engine::RegisterPhysicsTypes();
        PlayerMotor::ResetStatics();
        PlayerController::isKeyboard = false;
        auto* floor = world.CreateGameObject("Floor");
        // The box is 1 thick and centred at -0.5, which puts its top face at y = 0, the height the
        // characters start from.
        floor->transform()->set_position({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->set_size({100, 1, 100});
    }
    // Runs while the world member is still alive, so the statics are reset before the world
    // destroys its objects.
    void TearDown() override { PlayerMotor::ResetStatics(); }
    // Writes straight to the input device. The value persists across steps, so a test that wants
    // an axis released has to set it back to 0.
    void Axis(const std::string& name, float value) {
        world.System<engine::InputSystem>().device().axes[name] = value;
    }
    // Adding 0.5 rounds to the nearest frame count: 0.1 s gives 6 steps and 0.5 s gives 30. Plain
    // truncation could lose a step when the float division lands just under a whole number.
    void RunFor(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) world.Step(kDt);
    }

    // Declared before the world, so it is constructed first and destroyed last, and messages
    // logged while the world is built or torn down are captured too.
    engine::LogCapture log;
    engine::World world;
};

// ---------------------------------------------------------------- walk-and-trigger character

class Character3dTest : public TestControllersTest {
protected:
    // Builds the walker with its controller added last, when the collider, the animator and the
    // optional weapon child are already there. It overwrites the animator member on each call, but
    // leaves weapon as it was when withWeapon is false.
    Character3dController* MakeWalker(bool withWeapon = true) {
        GameObject* go = world.CreateGameObject("Walker");
        go->AddComponent<engine::CharacterController>()->set_center({0, 1, 0});
        std::vector<std::string> errors;
        auto graph = engine::AnimatorController::LoadFromText(kWalkerController, "walker", errors);
        // The streamed message is evaluated only when the expectation fails, so errors[0] is not
        // read from an empty vector.
        EXPECT_TRUE(errors.empty()) << errors[0];
        animator = go->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(graph);
        // The child's name is part of the contract: the controller's error for a missing weapon
        // quotes this exact string.
        if (withWeapon) weapon = world.CreateGameObject("weapon sub", go->transform());
        return go->AddComponent<Character3dController>();
    }
    engine::Animator* animator = nullptr;
    GameObject* weapon = nullptr;
};

// The walker starts in Skill_01, where the axes are ignored, and moves after ChangeToWalk. The
// phases share one walker, so each begins from the position and facing the last one left.
TEST_F(Character3dTest, WalksOnlyOnceInWalkAndFacesItsWay) {
    Character3dController* walker = MakeWalker();
    Axis("Horizontal", 0);
    Axis("Vertical", 1);
    RunFor(0.5f);
    EXPECT_EQ(walker->nowState, Character3dController::PlayerState::Skill_01);
    EXPECT_NEAR(walker->transform()->position().z, 0, 1e-4f) << "no walking before Walk";
    EXPECT_FALSE(animator->GetBool("isWalk"));

    // The method is named by a string, so renaming it in the controller would not fail to compile
    // here, only at run time.
    walker->gameObject()->SendMessage("ChangeToWalk");
    RunFor(0.5f);
    EXPECT_EQ(walker->nowState, Character3dController::PlayerState::Walk);
    // 30 frames at 2 units a second cover 1.0. The 0.05 margin allows for about one frame of
    // travel, which is 0.033.
    EXPECT_NEAR(walker->transform()->position().z, 1.0f, 0.05f) << "2 units a second";
    EXPECT_TRUE(animator->GetBool("isWalk"));
    EXPECT_GT(walker->transform()->forward().z, 0.99f);

    // Forward is released before left is pressed, so the walker turns to pure -x instead of a
    // diagonal. Six frames must be enough for the turn.
    Axis("Vertical", 0);
    Axis("Horizontal", -1);
    RunFor(0.1f);
    EXPECT_LT(walker->transform()->forward().x, -0.99f);
    Axis("Horizontal", 0);
    world.Step(kDt);
    EXPECT_FALSE(animator->GetBool("isWalk"));
    EXPECT_LT(walker->transform()->forward().x, -0.99f) << "standing keeps the facing";

    walker->movePermit = false;
    Axis("Vertical", 1);
    Vector3 before = walker->transform()->position();
    RunFor(0.2f);
    // Compared exactly and on all three axes: with movePermit off, neither the held axis nor any
    // settling on the floor may shift the walker.
    EXPECT_EQ(walker->transform()->position(), before);
}

// nowState remains Skill_01 after each request, while the animator shows which trigger was fired.
// A fresh walker is made per case because the test graph has no way back to Idle.
TEST_F(Character3dTest, SkillStatesFireTheirTriggersWithoutLeavingTheState) {
    const std::pair<Character3dController::PlayerState, const char*> cases[] = {
        {Character3dController::PlayerState::Skill_01, "Skill_01"},
        {Character3dController::PlayerState::Attack_01, "Attack_01"},
        {Character3dController::PlayerState::Skill_02, "Skill_02"}};
    for (auto [state, stateName] : cases) {
        Character3dController* walker = MakeWalker();
        // Gives the new components a first frame, with the animator still in Idle, before the
        // state is requested.
        world.Step(kDt);
        walker->ChangeState(state);
        world.Step(kDt);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(stateName)) << stateName;
        EXPECT_EQ(walker->nowState, Character3dController::PlayerState::Skill_01) << stateName;
        // Destroy is followed by a step so that the old walker is gone before the next one is
        // placed at the same spot.
        world.Destroy(walker->gameObject());
        world.Step(kDt);
    }
}

// Tagging goes through the weapon child. Without that child the controller reports an error when
// it starts and another when asked to tag, and carries on after both.
TEST_F(Character3dTest, WeaponTagsAndAMissingWeapon) {
    Character3dController* walker = MakeWalker();
    world.Step(kDt);
    walker->changeTag();
    EXPECT_EQ(weapon->tag(), "weapon");
    walker->gameObject()->SendMessage("changeBackTag");
    EXPECT_EQ(weapon->tag(), "Untagged");

    // The weapon member still points to the first walker's child here, so this half relies on the
    // log alone.
    Character3dController* bare = MakeWalker(false);
    world.Step(kDt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no child \"weapon sub\""));
    bare->changeTag();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no weapon to tag \"weapon\""));
}

// Three calls leave exactly one error, the one for ChangeCurrentHP; the two getters answer 0 and
// false.
TEST_F(TestControllersTest, TheTestDummysHealthIsNotImplementedAndSaysSoOnce) {
    auto* dummy = world.CreateGameObject("Dummy")->AddComponent<CharacterTest>();
    dummy->ChangeCurrentHP(-10);
    EXPECT_FLOAT_EQ(dummy->GetMaxHp(), 0);
    EXPECT_FALSE(dummy->IsDie());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ChangeCurrentHP is not implemented"));
}

// ---------------------------------------------------------------- first-person rig

class FirstPersonTest : public TestControllersTest {
protected:
    // Assembles the rig so that the body, the capsule and the head exist before PlayerController
    // is added, and sets the controller's fields before the first step.
    void SetUp() override {
        TestControllersTest::SetUp();
        GameObject* go = world.CreateGameObject("FPPlayer");
        go->set_layer(PlayerController::kIgnoredLayer);
        body = go->AddComponent<engine::Rigidbody>();
        capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->set_radius(0.4f);
        // With a standing height of 2, a centre at y = 1 makes the capsule span 0 to 2, which puts
        // the feet at the object's origin.
        capsule->set_center({0, 1, 0});
        head = world.CreateGameObject("Head", go->transform())->transform();
        head->set_localPosition({0, 1.9f, 0});
        stick = world.CreateGameObject("Stick")->AddComponent<EasyJoystick>();
        player = go->AddComponent<PlayerController>();
        // The speed expectations follow from this 2: walking covers 2 units a second, running 5
        // and crouching 1.
        player->movementSpeed = 2;
        player->standHeight = 2;
        player->crouchHeight = 1;
        player->easyJoystickMove = stick;
    }
    // Holds the stick at `direction` (x right, y forward) of full deflection.
    void Stick(const Vector2& direction) {
        // A zero direction also releases the stick. The direction is not normalised, so callers
        // should pass a length of at most 1; {0, 1} gives an offset of one full dragRadius
        // forward.
        stick->pressed = direction.sqrMagnitude() > 0;
        stick->stickOffset = direction * stick->dragRadius;
    }
    // The extra 0.05 s is three frames past the delay, so rounding in the frame count cannot leave
    // the player still waiting.
    void StartDriving() { RunFor(PlayerController::kStartDelay + 0.05f); }

    engine::Rigidbody* body = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    engine::Transform* head = nullptr;
    EasyJoystick* stick = nullptr;
    PlayerController* player = nullptr;
};

// Input is held from the very first frame and must have no effect until the delay ends. The jump
// request is not dropped during the wait: it stays pending and fires afterwards.
TEST_F(FirstPersonTest, IgnoresAllInputDuringItsFirstSecond) {
    // No step has run yet, so both references must already be set when the component is added.
    EXPECT_EQ(PlayerController::instance.get(), player);
    EXPECT_EQ(player->cachedRotator.get(), head);
    Stick({0, 1});
    player->OnJump();
    RunFor(0.9f);
    EXPECT_FALSE(player->canDrive);
    EXPECT_NEAR(player->transform()->position().z, 0, 1e-3f);
    EXPECT_FALSE(player->hasJumped);
    EXPECT_EQ(player->playerState, PlayerController::PlayerState::Idle);
    // The total is now 1.4 s, leaving roughly 0.4 s of driving. At 2 units a second that is at
    // most about 0.8 units, so 0.3 leaves room for the start-up frames and the jump.
    RunFor(0.5f);
    EXPECT_TRUE(player->canDrive);
    EXPECT_GT(player->transform()->position().z, 0.3f);
    EXPECT_TRUE(player->hasJumped) << "the held jump goes once driving starts";
}

// The cases run in order on one player, so each also checks the change from the previous stance.
// Crouching wins over the run flag: with both set, the speed is 1 and the state is Walk.
TEST_F(FirstPersonTest, SpeedAndStateFollowRunAndCrouch) {
    StartDriving();
    struct Case {
        const char* what;
        Vector2 stick;
        bool run, crouch;
        PlayerController::PlayerState state;
        float speed;  // units a second along the stick
    } cases[] = {
        {"walk", {0, 1}, false, false, PlayerController::PlayerState::Walk, 2},
        {"run", {0, 1}, true, false, PlayerController::PlayerState::Run, 5},
        {"crouched walk", {1, 0}, false, true, PlayerController::PlayerState::Walk, 1},
        {"crouching stops a run", {0, 1}, true, true, PlayerController::PlayerState::Walk, 1},
        {"stick released", {0, 0}, true, false, PlayerController::PlayerState::Idle, 0},
    };
    for (const Case& c : cases) {
        Stick(c.stick);
        player->IsRun = c.run;
        player->OnCroutch(c.crouch);
        world.Step(kDt);  // the state settles
        Vector3 before = player->transform()->position();
        RunFor(0.5f);
        Vector3 moved = player->transform()->position() - before;
        // Height changes are dropped, so that settling after a stance change does not count as
        // distance covered.
        moved.y = 0;
        EXPECT_EQ(player->playerState, c.state) << c.what;
        // The distances are half the speeds: 1, 2.5, 0.5, 0.5 and 0. One running frame covers
        // 0.083, so the 0.06 margin does not forgive a whole lost frame of running.
        EXPECT_NEAR(moved.magnitude(), c.speed * 0.5f, 0.06f) << c.what;
        // Stick x maps to world x and stick y to world z. The resting case is skipped because a
        // dot product with a zero direction is 0 and could not pass.
        if (c.speed > 0) {
            EXPECT_GT(Vector3::Dot(moved, {c.stick.x, 0, c.stick.y}), 0) << c.what;
        }
    }
}

TEST_F(FirstPersonTest, JumpsOnlyFromTheGroundAndShortensInTheAir) {
    StartDriving();
    // Fatal on purpose: a jump needs ground contact, so nothing after this line would mean
    // anything without it.
    ASSERT_TRUE(player->isGrounded);
    player->OnJump();
    world.Step(kDt);
    // IsJump is the request and hasJumped the jump in progress. One step consumes the first and
    // raises the second.
    EXPECT_TRUE(player->hasJumped);
    EXPECT_FALSE(player->IsJump);
    // Twice the jump force, less this step's gravity and the off-ground push down.
    EXPECT_GT(body->velocity.y, 3.2f);
    EXPECT_LE(body->velocity.y, 4.0f);
    float peak = 0;
    bool airborne = false;
    // Stops at the first grounded frame after having been in the air. The cap of 120 passes, about
    // 2 s, keeps a player that never lands from looping forever.
    for (int i = 0; i < 120 && !(airborne && player->isGrounded); ++i) {
        world.Step(kDt);
        peak = std::max(peak, player->transform()->position().y);
        // Runs once, on the first frame off the ground, while the body is still rising.
        if (!player->isGrounded && !airborne) {
            airborne = true;
            // The capsule is shorter in the air than the standing height of 2.
            EXPECT_NEAR(capsule->height(), 1.32f, 1e-4f);
            float rising = body->velocity.y;
            player->OnJump();
            RunFor(0.05f);
            EXPECT_LT(body->velocity.y, rising) << "no jump in the air";
            // A refused request stays pending, as the delayed jump at start-up shows. Left set, it
            // would launch a second jump on landing and spoil the hasJumped check below.
            player->IsJump = false;
        }
    }
    EXPECT_TRUE(airborne);
    EXPECT_GT(peak, 0.3f);
    // Under a gravity of 9.81, the highest allowed launch speed of 4 peaks at 16 / 19.62 = 0.82,
    // between the two limits.
    EXPECT_LT(peak, 1.2f) << "one jump only";
    EXPECT_FALSE(player->hasJumped) << "landing clears it";
}

// The capsule's centre drops with its height, 0.5 for a height of 1, so its lower end stays at the
// feet. The head drops by the same 1 unit, from 1.9 to 0.9; a full second is allowed for the view
// to settle.
TEST_F(FirstPersonTest, CrouchingShrinksTheCapsuleAndLowersTheView) {
    StartDriving();
    player->OnCroutch(true);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(capsule->height(), 1);
    EXPECT_EQ(capsule->center(), Vector3(0, 0.5f, 0));
    EXPECT_NEAR(head->localPosition().y, 0.9f, 0.01f);
    player->OnCroutch(false);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(capsule->height(), 2);
    EXPECT_NEAR(head->localPosition().y, 1.9f, 0.01f);
}

// The first half calls FootstepPause with the fields set by hand. No step runs in between, so the
// controller's own update cannot overwrite them. Crouching takes priority: the first case gives
// 1.3 although its state is Run.
TEST_F(FirstPersonTest, FootstepPausesByStateAndGround) {
    struct Case {
        bool crouch;
        PlayerController::PlayerState state;
        const char* ground;
        float pause;
    } cases[] = {
        {true, PlayerController::PlayerState::Run, "", 1.3f},
        {false, PlayerController::PlayerState::Walk, "Carpet", 0.8f},
        {false, PlayerController::PlayerState::Run, "Wood", 0.4f},
        {false, PlayerController::PlayerState::Idle, "", 0.25f},
        {false, PlayerController::PlayerState::Walk, "Stairs", 0.4f},
    };
    for (const Case& c : cases) {
        player->isCrouching = c.crouch;
        player->playerState = c.state;
        EXPECT_FLOAT_EQ(player->FootstepPause(c.ground), c.pause) << c.ground;
    }
    // While moving, one step is pending at a time and clears after its pause.
    // Steps follow the movement axes (the joystick alone makes none).
    StartDriving();
    Stick({0, 1});
    world.Step(kDt);
    EXPECT_FALSE(player->footstepTrigger);
    Axis("Vertical", 1);
    world.Step(kDt);
    EXPECT_TRUE(player->footstepTrigger);
    Axis("Vertical", 0);
    Stick({0, 0});
    // Longer than the longest standing pause in the table, 0.8 s, so the pending step has cleared
    // whatever the ground.
    RunFor(0.9f);
    EXPECT_FALSE(player->footstepTrigger);
}

// The camera looks along +z at the lamp or along +x at the wall. Its position lies inside the
// player's own capsule, which spans y 0 to 2, yet the probe must report the lamp, so the rig's
// layer matters here.
TEST_F(FirstPersonTest, TheViewProbeShowsTheTapButtonAndTakesItems) {
    GameObject* view = world.CreateGameObject("View");
    view->set_tag("MainCamera");
    view->transform()->set_position({0, 1.6f, 0});
    GameObject* item = world.CreateGameObject("Lamp");
    item->set_tag("Item");
    item->transform()->set_position({0, 1.6f, 3});
    item->AddComponent<engine::BoxCollider>();
    GameObject* wall = world.CreateGameObject("Wall");
    wall->transform()->set_position({3, 1.6f, 0});
    wall->AddComponent<engine::BoxCollider>();
    GameObject* button = world.CreateGameObject("TapButton");
    player->ButTap = button;
    StartDriving();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(log.Contains("raycastHit.collider : Lamp"));

    // A yaw of 90 degrees swings the view from +z to +x, where the wall stands 3 units away.
    view->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));  // toward the wall
    world.Step(kDt);
    EXPECT_FALSE(button->activeSelf());
    // The tap is a flag that the next probe hit uses up, even when the thing hit cannot be taken.
    // Otherwise a tap on the wall would pick up the lamp later.
    player->OnTapBut();
    world.Step(kDt);
    EXPECT_FALSE(player->OnTap) << "a hit clears the tap";
    EXPECT_TRUE(wall->activeSelf()) << "only items are taken";

    view->transform()->set_rotation(engine::Quaternion::identity());
    player->OnTapBut();
    world.Step(kDt);
    // A taken item is deactivated, not destroyed, so its pointer can still be read.
    EXPECT_FALSE(item->activeSelf());
}

// Without a floor, about 3 s of free fall would carry the body tens of units down. The position
// limits show that it is put back, and the velocity limit that its falling speed is cleared as
// well.
TEST_F(FirstPersonTest, ABodyBelowTheFloorIsPutBackAndStopsFalling) {
    world.Destroy(engine::GameObject::Find("Floor"));
    StartDriving();
    RunFor(2.0f);
    EXPECT_GT(player->transform()->position().y, -0.05f);
    EXPECT_LE(player->transform()->position().y, 0.1f);
    EXPECT_GT(body->velocity.y, -1.0f);

    player->Push({1, 0, 0}, 3);
    // No step lies between the push and this check, so Push must change the velocity at once:
    // direction 1 times strength 3.
    EXPECT_NEAR(body->velocity.x, 3, 1e-4f);
    player->gameObject()->SendMessage("Death");
    Stick({0, 1});
    Vector3 before = player->transform()->position();
    RunFor(0.3f);
    EXPECT_EQ(player->playerState, PlayerController::PlayerState::Dead);
    EXPECT_FALSE(player->canDrive);
    // Only z is compared, because the push may still carry the body along x and nothing holds it
    // up along y.
    EXPECT_NEAR(player->transform()->position().z, before.z, 1e-4f);
}

// ---------------------------------------------------------------- joystick, look pad, look

class RigUiTest : public TestControllersTest {
protected:
    void SetUp() override {
        TestControllersTest::SetUp();
        canvas = uitest::MakeCanvas(world);
        pad = uitest::MakeRect(world, "Joystick", canvas, {200, 200}, {200, 200});
        group = pad->AddComponent<engine::CanvasGroup>();
        joystick = pad->AddComponent<EasyJoystick>();
        joystick->stick =
            uitest::MakeRect(world, "Stick", pad, {0, 0}, {50, 50})->GetComponent<engine::RectTransform>();
        // With both anchors in the middle of the pad, the stick's anchoredPosition is its distance
        // from the centre and can be compared directly with stickOffset.
        joystick->stick->anchorMin = joystick->stick->anchorMax = {0.5f, 0.5f};
    }
    engine::PointerEventData At(const Vector2& p) {
        engine::PointerEventData e;
        e.position = p;
        return e;
    }
    GameObject* canvas = nullptr;
    GameObject* pad = nullptr;
    engine::CanvasGroup* group = nullptr;
    EasyJoystick* joystick = nullptr;
};

// Follows one whole gesture: press, drag past the edge, release, spring back, then disable.
TEST_F(RigUiTest, TheStickFollowsThePointerWithinItsRadiusAndSpringsBack) {
    std::vector<std::string> events;
    joystick->OnStartJoystickMovement.Add(&events,
                                          [&events](EasyJoystick*, Vector2) { events.push_back("start"); });
    joystick->OnJoystickMovement.Add(&events,
                                     [&events](EasyJoystick*, Vector2) { events.push_back("move"); });
    joystick->OnEndJoystickMovement.Add(&events, [&events](EasyJoystick*) { events.push_back("end"); });

    // The offset (30, 40) has length 50, inside the radius of 65, so it is not clamped.
    // Coordinates divides it by the radius: 30 / 65 is about 0.46.
    auto down = At({230, 240});  // 30 right, 40 up of the centre
    joystick->OnPointerDown(down);
    EXPECT_TRUE(joystick->IsPressed());
    EXPECT_EQ(joystick->stickOffset, Vector2(30, 40));
    EXPECT_EQ(joystick->stick->anchoredPosition(), Vector2(30, 40));
    EXPECT_NEAR(joystick->Coordinates().x, 30.0f / 65, 1e-5f);
    EXPECT_EQ(joystick->MoveInput(), Vector3(30.0f / 65, 0, 40.0f / 65));

    // The raw offset is (0, 300). It is cut to the radius but keeps its direction, giving (0, 65)
    // and full deflection.
    auto far = At({200, 500});  // far beyond the radius
    joystick->OnDrag(far);
    EXPECT_EQ(joystick->stickOffset, Vector2(0, 65));
    EXPECT_EQ(joystick->Coordinates(), Vector2(0, 1));

    world.Step(kDt);
    EXPECT_FLOAT_EQ(group->alpha, joystick->colorAlpha.pressedAlpha);
    auto up = At({200, 500});
    joystick->OnPointerUp(up);
    EXPECT_FALSE(joystick->IsPressed());
    // The step taken while the stick was held must not have added another move; the press, the
    // drag and the release account for the whole list.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "move", "end"}));
    RunFor(1.0f);
    // Compared exactly, so the spring must end on zero and not merely approach it.
    EXPECT_EQ(joystick->stickOffset, Vector2::zero());
    EXPECT_EQ(joystick->stick->anchoredPosition(), Vector2::zero());
    EXPECT_FLOAT_EQ(group->alpha, joystick->colorAlpha.idleAlpha);

    joystick->Enable(false);
    world.Step(kDt);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // A disabled joystick must also let pointer events through to whatever lies behind it, not
    // just turn invisible.
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(group->interactable);
}

TEST_F(RigUiTest, RotateTurnsTowardTheStickAndAZeroRadiusReadsCentred) {
    auto* t = world.CreateGameObject("Turner")->transform();
    joystick->Rotate(t, 10);
    EXPECT_EQ(t->rotation(), engine::Quaternion::identity()) << "a centred stick turns nothing";
    joystick->stickOffset = {65, 0};
    // Rotate uses the frame time of the latest step, so this step has to come first. At kDt the
    // product would be 10 / 60, just a sixth of the way.
    world.Step(0.1f);
    joystick->Rotate(t, 10);  // the whole way at speed x frame time = 1
    EXPECT_GT(t->forward().x, 0.99f);

    // stickOffset may still be non-zero here. Coordinates must not divide by the zero radius and
    // answers zero instead.
    joystick->dragRadius = 0;
    EXPECT_EQ(joystick->Coordinates(), Vector2::zero());
}

// Pointer events are sent to the trigger, not to the pad, so the connection between the two is
// checked as well. The first step comes before them to let the pad set itself up.
TEST_F(RigUiTest, TheLookPadTurnsADragIntoOneFramesInput) {
    GameObject* go = uitest::MakeRect(world, "LookPad", canvas, {700, 500}, {400, 400});
    auto* trigger = go->AddComponent<engine::PointerEventTrigger>();
    auto* padGroup = go->AddComponent<engine::CanvasGroup>();
    auto* look = go->AddComponent<FP_Lookpad>();
    world.Step(kDt);
    EXPECT_FLOAT_EQ(padGroup->alpha, 0) << "the pad is invisible";

    auto down = At({600, 400});
    trigger->OnPointerDown(down);
    EXPECT_TRUE(look->IsPressed());
    // Both drags fall in one frame and add up: from (600, 400) to (610, 404) is (10, 4), which
    // times 0.1 s gives (1.0, 0.4).
    auto drag1 = At({606, 403});
    auto drag2 = At({610, 404});
    trigger->OnDrag(drag1);
    trigger->OnDrag(drag2);
    world.Step(0.1f);
    EXPECT_NEAR(look->LookInput().x, 10 * 0.1f, 1e-4f);
    EXPECT_NEAR(look->LookInput().y, 4 * 0.1f, 1e-4f);
    world.Step(0.1f);
    EXPECT_EQ(look->LookInput(), Vector2::zero()) << "a finger held still does not turn";
    auto up = At({610, 404});
    trigger->OnPointerUp(up);
    EXPECT_FALSE(look->IsPressed());
}

// A smoothing of 1 passes input through unblended, so the totals are plain sums. The yaw is added
// to the body's starting 90 degrees, while the pitch stays on the camera.
TEST_F(TestControllersTest, SmoothLookClampsThePitchAndTurnsTheBodyByTheYaw) {
    GameObject* character = world.CreateGameObject("Character");
    character->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    GameObject* cam = world.CreateGameObject("Camera", character->transform());
    auto* look = cam->AddComponent<SimpleSmoothMouseLook>();
    look->characterBody = character;
    look->smoothing = {1, 1};
    look->sensitivity = {1, 1};
    look->clampInDegrees = {360, 120};
    // Run without input, so that the starting orientation is taken before any look movement
    // arrives.
    world.Step(kDt);

    look->AxisDirection = {10, 25};
    // Yaw adds up to 4 x 10 = 40, and 90 + 40 = 130 on the body. Pitch would reach 100 but stops
    // at 60; the sine of 60 degrees is 0.87, hence the 0.8 limit below.
    for (int i = 0; i < 4; ++i) world.Step(kDt);
    EXPECT_FLOAT_EQ(look->_mouseAbsolute.x, 40);
    EXPECT_FLOAT_EQ(look->_mouseAbsolute.y, 60) << "half of the 120 degree range";
    EXPECT_NEAR(character->transform()->eulerAngles().y, 130, 1e-3f) << "yaw on the body, from its start";
    EXPECT_GT(cam->transform()->forward().y, 0.8f) << "looking up by 60 degrees";
    EXPECT_NEAR(cam->transform()->localRotation().eulerAngles().y, 0, 1e-3f) << "no yaw on the camera";

    look->X = false;
    look->AxisDirection = {10, 0};
    world.Step(kDt);
    EXPECT_NEAR(character->transform()->eulerAngles().y, 130, 1e-3f) << "yaw not applied";
}

// Each frame moves the smoothed value by 1 / smoothing of the way to its target of 2: 0, then 1,
// then 1.5. The absolute angle sums these values, so it reads 2.5 after two frames.
TEST_F(TestControllersTest, SmoothingBlendsTowardTheInput) {
    auto* look = world.CreateGameObject("Camera")->AddComponent<SimpleSmoothMouseLook>();
    look->sensitivity = {1, 1};
    look->smoothing = {2, 2};
    world.Step(kDt);
    look->AxisDirection = {1, 0};
    world.Step(kDt);
    EXPECT_FLOAT_EQ(look->_smoothMouse.x, 1) << "halfway toward input x sensitivity x smoothing = 2";
    world.Step(kDt);
    EXPECT_FLOAT_EQ(look->_smoothMouse.x, 1.5f);
    EXPECT_FLOAT_EQ(look->_mouseAbsolute.x, 2.5f);
    EXPECT_GT(look->transform()->forward().x, 0) << "no body: the yaw turns the camera";
}

// Keeps saved settings in a folder of its own, so the tests neither read nor change real
// preferences.
class VarDjoyTest : public TestControllersTest {
protected:
    void SetUp() override {
        TestControllersTest::SetUp();
        // The test's name is part of the path, so tests running side by side in separate processes
        // do not share a folder. Anything left by an interrupted run is deleted first.
        dir = std::filesystem::temp_directory_path() /
              (std::string("grimhold_vardjoy_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(engine::PersistentDataFolder::Use(dir.string()));
        // Has to follow the folder switch, so that settings already in memory are replaced by
        // those of the empty folder.
        engine::PlayerPrefs::Reload();
        GameObject* canvas = uitest::MakeCanvas(world);
        slider =
            uitest::MakeRect(world, "Slider", canvas, {500, 100}, {400, 40})->AddComponent<engine::Slider>();
        GameObject* rig = world.CreateGameObject("Rig");
        rotator1 = world.CreateGameObject("Yaw", rig->transform())->AddComponent<SimpleSmoothMouseLook>();
        rotator2 = world.CreateGameObject("Pitch", rig->transform())->AddComponent<SimpleSmoothMouseLook>();
        pad = uitest::MakeRect(world, "LookPad", canvas, {700, 500}, {400, 400})->AddComponent<FP_Lookpad>();
        pad->gameObject()->AddComponent<engine::PointerEventTrigger>();
        djoy = rig->AddComponent<VarDjoy>();
        djoy->slider = slider;
        djoy->fP_Lookpad = pad;
        djoy->simpleMouseRotator1 = rotator1;
        djoy->simpleMouseRotator2 = rotator2;
    }
    void TearDown() override {
        // Clears the settings as well as the files, so that later tests do not inherit a stored
        // sensitivity.
        engine::PlayerPrefs::DeleteAll();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    engine::Slider* slider = nullptr;
    SimpleSmoothMouseLook* rotator1 = nullptr;
    SimpleSmoothMouseLook* rotator2 = nullptr;
    FP_Lookpad* pad = nullptr;
    VarDjoy* djoy = nullptr;
};

// The first step stores the default of 10 and limits the slider to 5. The slider then shows 5
// while the stored value stays at 10, so clamping the display must not write back.
TEST_F(VarDjoyTest, TheSensitivitySettingStartsAtTenAndFollowsTheSlider) {
    world.Step(kDt);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Sen"), 10);
    EXPECT_FLOAT_EQ(slider->maxValue, 5);
    EXPECT_FLOAT_EQ(slider->value(), 5) << "the stored 10 is beyond the slider's range";
    slider->set_value(3);
    // Sent by hand because the fixture does not connect the slider to the handler; the new value
    // is stored as a result of this message.
    djoy->gameObject()->SendMessage("SliderChange");
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Sen"), 3);
    djoy->OnMoveTrigger();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "Move"));
}

TEST_F(VarDjoyTest, LookInputComesFromTheMouseOrThePad) {
    world.Step(kDt);
    auto* trigger = pad->GetComponent<engine::PointerEventTrigger>();
    engine::PointerEventData e;
    e.position = {600, 400};
    trigger->OnPointerDown(e);
    e.position = {620, 400};
    trigger->OnDrag(e);
    // The 20 pixel drag times 0.1 s gives 2, and both rotators receive the same input.
    world.Step(0.1f);
    EXPECT_NEAR(rotator1->AxisDirection.x, 2, 1e-4f);
    EXPECT_EQ(rotator2->AxisDirection, rotator1->AxisDirection);
    world.Step(0.1f);
    EXPECT_EQ(rotator1->AxisDirection, Vector2::zero()) << "a still pad gives no look";

    // The pad is still pressed, but the mouse axes now take over. They arrive unscaled: 0.5 stays
    // 0.5 whatever the frame time.
    djoy->isKeyboard = true;
    Axis("Mouse X", 0.5f);
    Axis("Mouse Y", -0.25f);
    world.Step(kDt);
    EXPECT_EQ(rotator1->AxisDirection, Vector2(0.5f, -0.25f));
    EXPECT_EQ(rotator2->AxisDirection, Vector2(0.5f, -0.25f));
}

}  // namespace
