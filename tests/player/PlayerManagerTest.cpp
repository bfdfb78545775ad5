/*
 * Runs a complete player in a stepped world and checks what the manager does over time: start-up,
 * restoring saved values, following and input after death, the interaction probe, and the quick
 * slot and spell requests. Each manager test builds the player with MakePlayer, adjusts it, and
 * steps frames before it looks at the result. The order matters, because start-up picks up what
 * exists when the frames run. The final test needs no world and asks the type registry about base
 * classes.
 */
#include <nlohmann/json.hpp>

#include "character/GrimTestHitReactionTrigger.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/FullBodySolver.h"
#include "engine/ik/HeadEffector.h"
#include "player/Interactable.h"
#include "player/InteractableUI.h"
#include "tests/player/PlayerFixture.h"

namespace {

class PlayerManagerTest : public PlayerFixture {
protected:
    // Without the component the object keeps the same layer, tag and collider, so a probe can hit
    // it but finds nothing to interact with; the return value is then null although the object is
    // in the world.
    Interactable* MakeInteractable(const std::string& name, const engine::Vector3& at,
                                   bool withComponent = true) {
        auto* go = world.CreateGameObject(name);
        go->set_layer(7);
        go->set_tag("Interactable");
        go->transform()->set_position(at);
        go->AddComponent<engine::BoxCollider>()->set_size({0.5f, 2, 0.5f});
        if (!withComponent) return nullptr;
        auto* i = go->AddComponent<Interactable>();
        i->interactableText = name + "Text";
        return i;
    }
};

TEST_F(PlayerManagerTest, StartUpPlacesThePlayerAndHoldsTheDriveUntilReady) {
    MakePlayer({3, 0, 4});
    // These parts are added before the first frame so that start-up can find them, both on the
    // player and among its children.
    auto* shake =
        world.CreateGameObject("HitShake", player->transform())->AddComponent<GrimTestHitReactionTrigger>();
    auto* fullBody = player->AddComponent<engine::FullBodySolver>();
    auto* head =
        world.CreateGameObject("HeadGoal", player->transform())->AddComponent<engine::HeadEffector>();
    // The axis is held from time 0, so a zero reading after the first step shows that input is
    // being kept back and not that none was given.
    Script("0 axis Vertical 1\n");
    world.Step(1 / 60.f);
    EXPECT_FALSE(manager->isFinishInit);
    EXPECT_FLOAT_EQ(manager->inputHandler->vertical, 0) << "no input before start-up ends";
    StartUp();
    // Placed at PlayerPos, then walking forward for the few frames since.
    engine::Vector3 at = player->transform()->position();
    EXPECT_NEAR(at.x, 3, 1e-4f);
    EXPECT_NEAR(at.y, 0, 0.01f);
    // The tolerance in z is wide because the held axis has already walked the player forward for a
    // few frames; x and y should hardly change.
    EXPECT_NEAR(at.z, 4, 0.3f);
    EXPECT_EQ(manager->cameraHandler.get(), camera);
    EXPECT_EQ(camera->noTargetLockOnTransform.get(), player->transform());
    ASSERT_TRUE(manager->_AimTarget);
    EXPECT_EQ(manager->_AimTarget->parent(), nullptr) << "the aim target lives in world space";
    EXPECT_EQ(manager->_GrimTestHitReactionTrigger.get(), shake) << "found among the children";
    EXPECT_EQ(manager->_FullBodyBipedIK.get(), fullBody);
    EXPECT_EQ(manager->_FbbikHeadEffector.get(), head) << "found among the children";
    EXPECT_FALSE(head->enabled()) << "the head effector starts switched off";
    EXPECT_GT(manager->inputHandler->vertical, 0);
}

TEST_F(PlayerManagerTest, AnUnknownCharacterIdNamesTheFieldAndTheDefinitionsFile) {
    engine::LogCapture log;
    MakePlayer();
    manager->characterID = 777;
    // Plain frames are stepped here because StartUp would assert that start-up completes.
    world.StepFrames(3);
    bool named = false;
    for (const engine::LogEntry& e : log.entries())
        named =
            named || (e.level == engine::LogLevel::Error && e.text.find("Player: field 'characterID'") == 0 &&
                      e.text.find("777") != std::string::npos &&
                      e.text.find("Resources/Data/OdinAllConfigOverview.json") != std::string::npos);
    EXPECT_TRUE(named) << log.Dump();
}

TEST_F(PlayerManagerTest, SavedRecordIsRestoredAtStartUp) {
    // An array with one record. The floats are read in the order health, stamina, physical attack,
    // magic attack, magic defence, physical defence. The definition gives 100 health and stamina,
    // so reading 40 and 30 later proves that the saved values win.
    nlohmann::json stored =
        nlohmann::json::array({{{"floatparms", {40, 30, 1, 2, 3, 4}}, {"intparms", {1, 2, 3, 4, 5}}}});
    // The lookup returns a pointer to the local record, so stored has to stay alive while start-up
    // reads it. The id matches the unique_Id set by MakePlayer.
    SaveEntity::archiveLookup = [&](const std::string& id) { return id == "player" ? &stored : nullptr; };
    MakePlayer();
    StartUp();
    const PlayerProperty& p = *manager->playerProperty;
    EXPECT_EQ((std::vector<float>{p.hp.current, p.stamina.current, p.PhysicalAttack.current,
                                  p.MagicAttack.current, p.MagicDefense.current, p.PhysicalDefense.current}),
              (std::vector<float>{40, 30, 1, 2, 3, 4}));
    EXPECT_EQ((std::vector<int>{p.JinPropInt.current, p.MuPropInt.current, p.ShuiPropInt.current,
                                p.HuoPropInt.current, p.TuPropInt.current}),
              (std::vector<int>{1, 2, 3, 4, 5}));
    // Saved again, the entity gives back one record with the same values.
    nlohmann::json packed = manager->_SaveEntity->PackageInfo();
    // These asserts guard the packed[0] accesses that follow.
    ASSERT_TRUE(packed.is_array());
    ASSERT_EQ(packed.size(), 1u);
    EXPECT_EQ(packed[0]["floatparms"], stored[0]["floatparms"]);
    EXPECT_EQ(packed[0]["intparms"], stored[0]["intparms"]);
}

// The fixture is a complete player: its start-up and the first seconds of play log nothing wrong.
TEST_F(PlayerManagerTest, NormalStartUpLogsNoErrorOrWarning) {
    // Created before the player so that messages logged while it is being built count too.
    engine::LogCapture log;
    MakePlayer();
    StartUp();
    world.StepFrames(60);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Dump();
    EXPECT_TRUE(manager->lockOnTarget);
    EXPECT_TRUE(manager->eyesTransform);
    EXPECT_TRUE(manager->backStabCollider && manager->defenseCollider && manager->executeCollider);
}

// Without the start of the back-stab and execution ray they are cast from the feet, under the
// enemies' volumes: the start-up says so.
TEST_F(PlayerManagerTest, AMissingExecutionRayStartIsWarnedOf) {
    engine::LogCapture log;
    MakePlayer();
    // Has to be cleared after MakePlayer, which sets it, and before StartUp, which is expected to
    // warn.
    manager->executeRayCastStartTransform = nullptr;
    StartUp();
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Warning,
        "Player: no executeRayCastStartTransform, back-stabs and executions are cast from the feet"))
        << log.Dump();
    // Exactly one, so the missing ray start must neither repeat its warning nor cause others.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << log.Dump();
}

TEST_F(PlayerManagerTest, DeadPlayerGetsNoInputWhileTheCameraFollows) {
    MakePlayer();
    StartUp();
    // High enough for the camera to cover the 5 units within the five frames stepped below.
    camera->followSpeed = 100;
    // Far more than the 100 health of the definition, so the player is dead whatever the exact
    // total.
    manager->ChangeCurrentHP(-1000);
    Script(std::to_string(world.time().time) + " axis Vertical 1\n");
    player->transform()->set_position({5, 0, 0});
    world.StepFrames(5);
    EXPECT_FLOAT_EQ(manager->inputHandler->vertical, 0);
    EXPECT_NEAR(camera->transform()->position().x, 5, 0.01f);
}

// The probe finds the interactable in front, not behind; hits without an interactable change nothing;
// interacting hides the prompt for that frame.
TEST_F(PlayerManagerTest, InteractionProbe) {
    MakePlayer();
    auto* ui = world.CreateGameObject("UI")->AddComponent<InteractableUI>();
    auto* popup = world.CreateGameObject("PopUp");
    // Starts hidden, so finding it active after start-up shows that the probe opened it.
    popup->SetActive(false);
    ui->Interaction_Pop_UP = popup;
    manager->interactableUI = ui;
    auto* box = MakeInteractable("Box", {0, 0, 1});
    StartUp();
    EXPECT_EQ(manager->currentInteractableObject.get(), box);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(ui->interactableText, "BoxText");

    // Close to the box and on the same layer, so the probe may hit it as well; the box must stay
    // the current object.
    MakeInteractable("Plain", {0.3f, 0, 1.2f}, false);
    world.Step(1 / 60.f);
    EXPECT_EQ(manager->currentInteractableObject.get(), box);

    engine::LogCapture log;
    Script(std::to_string(world.time().time) + " press Interaction\n");
    // The current object is empty just in the frame that handles the press, and the prompt's state
    // is noted then. Four frames leave room for the press to arrive. If no such frame came, hidden
    // would stay false and the test would fail.
    bool hidden = false;
    for (int i = 0; i < 4; ++i) {
        world.Step(1 / 60.f);
        if (!manager->currentInteractableObject) hidden = !popup->activeSelf();
    }
    EXPECT_EQ(log.Count("交互了Box"), 1);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(manager->currentInteractableObject.get(), box) << "found again the next frame";

    // Half a turn about the vertical axis puts the box, at z = 1, behind the player.
    player->transform()->set_rotation(engine::Quaternion::Euler(0, 180, 0));
    world.Step(1 / 60.f);
    EXPECT_FALSE(manager->currentInteractableObject);
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(PlayerManagerTest, QuickWeaponSlotFreezesGameTime) {
    MakePlayer();
    auto* panel = world.CreateGameObject("QuickSlot");
    panel->SetActive(false);
    manager->quickWeaponSlot = panel;
    StartUp();
    // The method is a toggle: the first call shows the panel and stops game time, the second
    // undoes both. That second call also returns the shared time scale to 1 for whatever runs
    // next.
    manager->HandleQuickWeaponSlot();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(panel->activeSelf());
    manager->HandleQuickWeaponSlot();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(panel->activeSelf());
}

// The spell switch belongs to the inventory; without one the request is harmless.
TEST_F(PlayerManagerTest, ChangeCurrSpellAsksTheInventory) {
    MakePlayer();
    StartUp();
    // Made before the test installs a hook, so this call just has to return without failing.
    manager->HandleChangeCurrSpell();
    int asked = 0;
    PlayerHooks::SetNextSpellToCurr = [&] { ++asked; };
    manager->HandleChangeCurrSpell();
    EXPECT_EQ(asked, 1);
}

// Content refers to components by a base class name ("CharacterManger" on an enemy's target field);
// the player's components must answer to their bases.
TEST(PlayerTypesTest, PlayerComponentsAnswerToTheirBaseNames) {
    // This is a plain TEST without the fixture, so it has to register the types itself.
    RegisterPlayerTypes();
    auto& registry = engine::TypeRegistry::Instance();
    struct Case {
        const char *type, *base;
    } cases[] = {{"PlayerManager", "CharacterManger"},
                 {"PlayerProperty", "CharacterProperty"},
                 {"PlayerAnimatorHandler", "AnimatorHandler"},
                 {"CharacterTest", "CharacterManger"}};
    for (const Case& c : cases) {
        const engine::TypeInfo* type = registry.Find(c.type);
        // Fatal, because the next line dereferences the type.
        ASSERT_NE(type, nullptr) << c.type;
        EXPECT_TRUE(type->IsA(registry.Find(c.base))) << c.type << " is a " << c.base;
    }
}

}  // namespace
