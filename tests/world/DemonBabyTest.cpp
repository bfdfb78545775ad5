/*
 * Tests the baby as a state machine together with what drives it: its grabbable parts, the foods,
 * the player's hold slot and the mission list. Interact on a part or a food is the usual way in;
 * it changes what the player holds and the baby's state, and through them advances or fails the
 * current mission. Every test begins with the baby put down, nothing held and the find mission
 * current, so a test about feeding first grabs the baby and puts it down. Results are read from
 * states, prompts, collider flags, positions and log lines.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "character/GrimholdTestCharacterController.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameFlowTypes.h"
#include "game/MissionManager.h"
#include "world/BabyBodyCatch.h"
#include "world/DomonBaby.h"
#include "world/Food.h"
#include "world/MissionFailListener.h"
#include "world/WorldTypes.h"

namespace {

using State = DomonBaby::BabyState;

// The player, a baby with two grabbable parts (head and leg), two foods and a mission list:
// find the baby once, then feed it corn.
class DemonBabyTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        RegisterGameFlowTypes();
        RegisterWorldTypes();
        // The player has to exist first, since the hold point is its child and is handed to its
        // manager.
        MakePlayer();
        auto* hold = world.CreateGameObject("HoldTs", player->transform());
        hold->transform()->set_localPosition({0, 1, 0.5f});
        manager->HoldTs = hold->transform();

        auto* missionsGo = world.CreateGameObject("Missions");
        // Inactive while the mission list and the failure listener are set, so both are in place
        // when the object is switched on below.
        missionsGo->SetActive(false);
        missions = missionsGo->AddComponent<MissionManager>();
        // Neither food made here is of the find mission's type.
        missions->AllMissionConfig = {Config(MissionTarget::FindBaby, FoodType::Alcohol),
                                      Config(MissionTarget::Feed, FoodType::Corn)};
        missions->OnMissionFail.Add(this, &DemonBabyTest::OnFail);
        missionsGo->SetActive(true);

        babyGo = world.CreateGameObject("Baby");
        babyGo->transform()->set_position({3, 0, 3});
        head = Part("Head");
        leg = Part("Leg");
        baby = babyGo->AddComponent<DomonBaby>();
        corn = MakeFood("Corn", FoodType::Corn);
        can = MakeFood("Can", FoodType::Can);
        // Comes last, when the player, missions, baby and foods are all in place.
        StartUp();
    }

    static std::shared_ptr<MissionConfig> Config(MissionTarget target, FoodType food) {
        auto c = std::make_shared<MissionConfig>();
        c->target = target;
        c->_FoodType = food;
        c->targetCount = 1;
        // Far longer than a test runs, so a mission fails by time only where a test shortens its
        // count-down.
        c->CountDownTimeSecond = 100;
        return c;
    }
    BabyBodyCatch* Part(const std::string& name) {
        auto* go = world.CreateGameObject(name, babyGo->transform());
        go->SetActive(false);  // awakes with its prompt set, as a scene object does
        go->AddComponent<engine::BoxCollider>();
        // Starts non-kinematic, so the tests can see that putting a part down leaves it that way.
        go->AddComponent<engine::Rigidbody>()->set_isKinematic(false);
        auto* part = go->AddComponent<BabyBodyCatch>();
        part->interactableText = "抱起";
        go->SetActive(true);
        return part;
    }
    Food* MakeFood(const std::string& name, FoodType type) {
        auto* go = world.CreateGameObject(name);
        go->AddComponent<engine::Rigidbody>();
        auto* food = go->AddComponent<Food>();
        food->_FoodType = type;
        return food;
    }
    void OnFail() { ++fails; }

    MissionManager* missions = nullptr;
    engine::GameObject* babyGo = nullptr;
    BabyBodyCatch* head = nullptr;
    BabyBodyCatch* leg = nullptr;
    DomonBaby* baby = nullptr;
    Food* corn = nullptr;
    Food* can = nullptr;
    int fails = 0;
    // Captures from the construction of the fixture, so it also holds lines from SetUp. A test
    // that cares clears it first.
    engine::LogCapture log;
};

TEST_F(DemonBabyTest, GrabCarriesTheBabyAndAdvancesTheFindMission) {
    ASSERT_EQ(missions->currentMission->GetTarget(), MissionTarget::FindBaby);
    head->Interact(manager);
    EXPECT_EQ(baby->currentState, State::Caught);
    EXPECT_EQ(manager->holdingGo.get(), head->gameObject());
    EXPECT_EQ(missions->currentMission->GetTarget(), MissionTarget::Feed);
    EXPECT_TRUE(head->gameObject()->GetComponent<engine::Collider>()->isTrigger());
    world.StepFrames(2);
    // The baby's root sits on the hold point, not the part that was grabbed. The following happens
    // in the frame update, hence the steps before.
    EXPECT_NEAR((babyGo->transform()->position() - manager->HoldTs->position()).magnitude(), 0, 1e-4f);
    // Putting down has to undo the whole grab: state, hold slot and trigger flag.
    head->PutDown(manager);
    EXPECT_EQ(baby->currentState, State::Wait);
    EXPECT_FALSE(manager->isHolding());
    EXPECT_FALSE(head->gameObject()->GetComponent<engine::Collider>()->isTrigger());
    EXPECT_FALSE(head->gameObject()->GetComponent<engine::Rigidbody>()->isKinematic());
}

// The first part is put down before the second is taken: the baby drops to Wait and stays where it
// is while the player holds the new part; the grab still counts.
TEST_F(DemonBabyTest, GrabbingASecondPartOfTheSameBabyDropsItToWait) {
    head->Interact(manager);
    // After this the line about putting down the head can only come from the second grab.
    log.Clear();
    leg->Interact(manager);
    EXPECT_EQ(baby->currentState, State::Wait);
    EXPECT_EQ(manager->holdingGo.get(), leg->gameObject());
    EXPECT_TRUE(log.Contains("放下了Head")) << log.Dump();
    // Grabbing a part normally makes its collider a trigger, but here putting down the head has
    // returned the baby to Wait.
    EXPECT_FALSE(leg->gameObject()->GetComponent<engine::Collider>()->isTrigger());
    // Moves the player far off, so that the two outcomes differ clearly: a baby still being
    // carried would end at distance 0 from the hold point.
    manager->Motor->SetPositionAndRotation({-6, 0, -6}, engine::Quaternion::identity(), true);
    world.StepFrames(5);
    EXPECT_GT((babyGo->transform()->position() - manager->HoldTs->position()).magnitude(), 5)
        << "it no longer follows the hold point";
}

TEST_F(DemonBabyTest, FoodSwitchesThePromptsAndTheRightFoodIsEaten) {
    head->Interact(manager);  // the find mission
    head->PutDown(manager);
    corn->Interact(manager);
    EXPECT_EQ(manager->holdingGo.get(), corn->gameObject());
    // With food in hand every part changes its prompt from picking up to feeding, although the
    // parts themselves were not touched.
    EXPECT_EQ(head->interactableText, "喂食");
    EXPECT_EQ(leg->currentState, BabyBodyCatch::BabyBodyState::Feed);
    EXPECT_TRUE(log.Contains("触发了拾取食物事件"));
    // The same call that grabs when the hand is empty now feeds, because the part is in its Feed
    // state. The food is switched off, the hand is emptied and the prompt goes back.
    leg->Interact(manager);
    EXPECT_EQ(baby->currentState, State::Eat);
    EXPECT_FALSE(corn->gameObject()->activeSelf());
    EXPECT_FALSE(manager->isHolding());
    EXPECT_EQ(head->interactableText, "抱起");
    // Feeding was the last entry in the list, so no mission is left.
    EXPECT_EQ(missions->currentMission, nullptr);
    EXPECT_EQ(fails, 0);
}

TEST_F(DemonBabyTest, FoodCasesWhileCarrying) {
    struct Case {
        const char* name;
        bool carryBaby;
        bool expectHeldFood;
    };
    // Food is refused while the baby is carried; a second food replaces the first.
    for (Case c : {Case{"baby in hand", true, false}, Case{"food in hand", false, true}}) {
        SCOPED_TRACE(c.name);
        if (c.carryBaby)
            head->Interact(manager);
        else
            can->Interact(manager);
        corn->Interact(manager);
        // In the first row the head stays in hand and the corn is refused. In the second the corn
        // takes the can's place.
        EXPECT_EQ(manager->holdingGo.get() == corn->gameObject(), c.expectHeldFood);
        if (!c.carryBaby) {
            // The replaced food must be let go fully: its flag is cleared and its body is moved by
            // physics again.
            EXPECT_FALSE(can->isHold);
            EXPECT_FALSE(can->gameObject()->GetComponent<engine::Rigidbody>()->isKinematic());
        }
        // Both rows share one world, so the hold slot, the baby's state and the food flags are
        // cleared by hand before the next row.
        manager->holdingGo = nullptr;
        baby->PutDown(manager);
        corn->isHold = can->isHold = false;
    }
}

TEST_F(DemonBabyTest, WrongFeedingFailsAndTheAngryBabyStaysAngry) {
    can->Interact(manager);
    head->Interact(manager);  // feeding during the find mission
    // The wrong food is still eaten; the mistake shows in the failure count, not in the baby's
    // state.
    EXPECT_EQ(baby->currentState, State::Eat);
    EXPECT_EQ(fails, 1);
    baby->ChangeStateFail();
    EXPECT_EQ(baby->currentState, State::Fail);
    // Fail is final: a request for another state leaves it unchanged.
    for (State s : {State::Wait, State::Caught, State::Eat}) {
        baby->ChangeState(s);
        EXPECT_EQ(baby->currentState, State::Fail);
    }
}

// Turning angry while carried: the colliders stay ignored by the player's capsule, and the baby is
// put one unit in front of the camera, 0.25 lower, facing it.
TEST_F(DemonBabyTest, FailFromCaughtKeepsTheCollidersIgnoredAndFacesTheCamera) {
    head->Interact(manager);
    world.StepFrames(2);
    auto* controller = player->GetComponent<GrimholdTestCharacterController>();
    // Compares by address, so it finds this very collider and not merely one like it.
    auto ignored = [&](engine::GameObject* part) {
        auto* c = part->GetComponent<engine::Collider>();
        return std::any_of(controller->IgnoredColliders.begin(), controller->IgnoredColliders.end(),
                           [c](const auto& r) { return r.get() == c; });
    };
    ASSERT_TRUE(ignored(head->gameObject()));
    engine::Transform* cam = camera->cameraTransform.get();
    // Copied before the change, so the expected place rests on the camera's pose at the moment the
    // baby turns angry.
    const engine::Vector3 camPos = cam->position(), camForward = cam->forward();
    baby->ChangeStateFail();
    EXPECT_EQ(baby->currentState, State::Fail);
    EXPECT_TRUE(ignored(head->gameObject()));
    // The leg is ignored too, although only the head was grabbed.
    EXPECT_TRUE(ignored(leg->gameObject()));
    EXPECT_TRUE(head->gameObject()->GetComponent<engine::Collider>()->isTrigger());
    EXPECT_NEAR(
        (babyGo->transform()->position() - (camPos + camForward - engine::Vector3(0, 0.25f, 0))).magnitude(),
        0, 1e-4f);
    // The two forward vectors add up to zero only when they point in opposite directions, which is
    // what facing the camera means.
    EXPECT_NEAR((babyGo->transform()->forward() + camForward).magnitude(), 0, 1e-4f);
    // Then it rises 0.8 over a second.
    const engine::Vector3 placed = babyGo->transform()->position();
    // Enough frames for the whole rise. Comparing with exactly 0.8 also shows that it does not go
    // on climbing afterwards.
    world.StepFrames(70);
    EXPECT_NEAR((babyGo->transform()->position() - (placed + engine::Vector3(0, 0.8f, 0))).magnitude(), 0,
                1e-3f);
}

// Eating moves the baby to its eating spot and points its forward axis straight at the player, height
// difference included.
TEST_F(DemonBabyTest, AnEatingBabyStandsAtItsSpotFacingThePlayer) {
    auto* spot = world.CreateGameObject("EatSpot");
    spot->transform()->set_position({4, 1, 3});
    baby->mode = spot->transform();
    // Completes the find mission, so that corn is the right food when it is given below.
    head->Interact(manager);
    head->PutDown(manager);
    world.StepFrames(1);
    corn->Interact(manager);
    leg->Interact(manager);
    ASSERT_EQ(baby->currentState, State::Eat);
    EXPECT_NEAR((babyGo->transform()->position() - spot->transform()->position()).magnitude(), 0, 1e-4f);
    const engine::Vector3 toPlayer =
        (player->transform()->position() - spot->transform()->position()).normalized();
    EXPECT_NEAR((babyGo->transform()->forward() - toPlayer).magnitude(), 0, 1e-4f);
    // Makes sure the case is a real test of height: the direction slopes down, so a baby turned
    // only about the vertical axis would fail the check above. Seen from the spot, a player at the
    // origin would give (-4, -1, -3) before normalising, so y would be about -0.2.
    EXPECT_LT(toPlayer.y, -0.1f);
}

// The scene's binding turns a failed mission (here its count-down running out) into the angry baby,
// once however often the failure repeats; a disabled binding calls nothing.
TEST_F(DemonBabyTest, MissionFailureBindingTurnsTheBabyAngry) {
    auto* listener = missions->gameObject()->AddComponent<MissionFailListener>();
    engine::PersistentCall call;
    call.target = babyGo;
    // The method is looked up by name on the target object, as a binding stored in a scene would
    // be.
    call.method = "ChangeStateFail";
    listener->calls = {call};
    listener->set_enabled(false);
    // Short enough to run out within the ten frames below.
    missions->currentMission->currentCountDown = 0.05f;
    world.StepFrames(10);
    EXPECT_GT(fails, 1) << "the failure repeats while the count-down stays at 0";
    EXPECT_EQ(baby->currentState, State::Wait);
    // Nothing is failed anew here: the failure repeats each frame, so the binding hears the next
    // one as soon as it is enabled.
    listener->set_enabled(true);
    world.StepFrames(10);
    EXPECT_EQ(baby->currentState, State::Fail);
}

TEST_F(DemonBabyTest, MissionFailureBindingWithoutAMissionManagerSaysSo) {
    engine::Object::Destroy(missions->gameObject());
    // The frame lets the destruction finish before the listener is made, so that it finds no
    // manager.
    world.StepFrames(1);
    world.CreateGameObject("Binding")->AddComponent<MissionFailListener>();
    world.StepFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the mission failure is not bound"));
}

}  // namespace
