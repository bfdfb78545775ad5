/*
 * Builds the world that the player tests run in. SetUp registers types, loads two character
 * definitions and configures the input names, but creates no objects. A test then calls
 * MakePlayer, may change fields or add children, and calls StartUp to step frames until the
 * manager reports that it has finished. Script feeds input lines to the world before or during
 * play, and MakeCharacter adds further characters from the same definitions.
 */
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include <gtest/gtest.h>

#include "character/DefenseColliderHelp.h"
#include "character/ExecuteColliderHelp.h"
#include "character/GrimholdTestCharacterController.h"
#include "data/DataAllCharacter.h"
#include "data/OdinAllConfigOverview.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "player/CameraHandler.h"
#include "player/CharacterTest.h"
#include "player/InputHandler.h"
#include "player/PlayerAnimatorHandler.h"
#include "player/PlayerHooks.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"
#include "player/PlayerTypes.h"
#include "player/SaveEntity.h"

// A world with the player's definitions (player id 0, an enemy id 1), the input names the player
// reads, a player object with its components and a camera rig.
class PlayerFixture : public ::testing::Test {
protected:
    engine::World world;
    // Null until MakePlayer runs, so StartUp and anything that reads manager or camera must come
    // after it.
    engine::GameObject* player = nullptr;
    PlayerManager* manager = nullptr;
    CameraHandler* camera = nullptr;

    // GoogleTest makes a new fixture, and so a new World, for each test, but the character
    // definitions sit in a shared instance that is filled again here. Objects are left to
    // MakePlayer so that a test can choose the position.
    void SetUp() override {
        RegisterPlayerTypes();
        engine::RegisterPhysicsTypes();
        auto overview = std::make_shared<GrimholdTest::OdinAllConfigOverview>();
        overview->AllCharacters = {Definition(0, Faction::Player, 100, 100, 5),
                                   Definition(1, Faction::Enemy, 50, 50, 0)};
        GrimholdTest::DataAllCharacter::Instance().Init(*overview);
        // Unqualified, InputSettings is the fixture's method below, not the engine type. Keyboard
        // and stick have separate names: A and D drive Horizontal, while joystick axis 0 drives
        // LeftStickHorizontal. Scripts use these names too, so rename in both places.
        InputSettings(R"({"axes": [{"name": "Horizontal", "negative": "A", "positive": "D"},
                                   {"name": "Vertical", "negative": "S", "positive": "W"},
                                   {"name": "Mouse X", "mouse": "X"}, {"name": "Mouse Y", "mouse": "Y"},
                                   {"name": "LeftStickHorizontal", "joystickAxis": 0},
                                   {"name": "LeftStickVertical", "joystickAxis": 1, "invert": true},
                                   {"name": "RightStickHorizontal", "joystickAxis": 3},
                                   {"name": "RightStickVertical", "joystickAxis": 4}],
                          "buttons": [{"name": "RollAndSprint", "keys": ["LeftShift"]},
                                      {"name": "LockTarget", "keys": ["Q"]},
                                      {"name": "Interaction", "keys": ["E"]},
                                      {"name": "Jump", "keys": ["Space"]},
                                      {"name": "LightAttack", "keys": ["Mouse0"]},
                                      {"name": "Defense", "keys": ["Mouse1"]},
                                      {"name": "Parry", "keys": ["F"]}]})");
    }

    static std::shared_ptr<GrimholdTest::OdinDataCharacter> Definition(int id, Faction faction, int hp,
                                                                       int stamina, int wood) {
        auto c = std::make_shared<GrimholdTest::OdinDataCharacter>();
        c->ID = id;
        c->CharacterFaction = faction;
        c->Prop.MaxHealth = hp;
        c->Prop.MaxStamina = stamina;
        c->Prop.Mu = wood;
        return c;
    }

    // Malformed JSON throws in parse. Settings that FromJson refuses fail the assert, which
    // returns from this method before Configure but does not stop the caller.
    void InputSettings(const std::string& json) {
        engine::InputSettings settings;
        std::vector<std::string> errors;
        ASSERT_TRUE(engine::InputSettings::FromJson(nlohmann::json::parse(json), settings, errors));
        world.System<engine::InputSystem>().Configure(settings);
    }

    // Script lines begin with a time, as in "0 axis Vertical 1". A test that scripts in mid-run
    // puts world.time().time there so that the event starts from the present. If parsing fails,
    // the assert returns before SetSource.
    void Script(const std::string& text) {
        std::vector<engine::ScriptError> errors;
        auto source = engine::ScriptedInputSource::Parse(text, errors);
        ASSERT_TRUE(source) << text;
        world.System<engine::InputSystem>().SetSource(source);
    }

    // The camera rig: root > Pivot > Camera 4 m behind.
    CameraHandler* MakeRig() {
        auto* root = world.CreateGameObject("CameraHolder");
        auto* pivot = world.CreateGameObject("Pivot", root->transform());
        pivot->transform()->set_localPosition({0, 1.6f, 0});
        auto* cam = world.CreateGameObject("Camera", pivot->transform());
        cam->transform()->set_localPosition({0, 0, -4});
        auto* handler = root->AddComponent<CameraHandler>();
        handler->cameraTransform = cam->transform();
        handler->cameraPivotTransformX = pivot->transform();
        // Equals the camera's local z set above; change the two together.
        handler->defaultPosition = -4;
        return handler;
    }

    // The player object is not moved to the given point here: PlayerPos carries it, and start-up
    // places the player there. Start-up runs in stepped frames, so tests can still change
    // characterID or clear the ray start between MakePlayer and StartUp.
    void MakePlayer(const engine::Vector3& at = {0, 0, 0}) {
        camera = MakeRig();
        auto* pos = world.CreateGameObject("PlayerPos");
        pos->transform()->set_position(at);
        player = world.CreateGameObject("Player");
        player->set_tag("Player");
        // Apart from the ray start, nothing below hands these children to the manager, yet tests
        // expect lockOnTarget, eyesTransform and the three colliders to be set after start-up.
        // Treat the names and nesting as part of the setup.
        auto* support = world.CreateGameObject("SupportPos", player->transform());
        world.CreateGameObject("AimTarget", support->transform());
        world.CreateGameObject("LockOnTarget", support->transform())
            ->transform()
            ->set_localPosition({0, 1.5f, 0});
        world.CreateGameObject("EyesTransform", support->transform())
            ->transform()
            ->set_localPosition({0, 1.7f, 0.1f});
        auto* rayStart = world.CreateGameObject("ExecuteRayCastStart", support->transform());
        rayStart->transform()->set_localPosition({0, 1, 0});
        auto* combat = world.CreateGameObject("CombatColliders", player->transform());
        world.CreateGameObject("BackStab", combat->transform())->AddComponent<ExecuteColliderHelp>();
        world.CreateGameObject("Defense", combat->transform())->AddComponent<DefenseColliderHelp>();
        world.CreateGameObject("Execute", combat->transform())->AddComponent<ExecuteColliderHelp>();
        auto* floor = world.CreateGameObject("Floor");
        // The box is 1 high and centred half a unit below the start, so its top is level with the
        // player's feet: for at.y = 0 the centre is -0.5 and the surface 0.
        floor->transform()->set_position({at.x, at.y - 0.5f, at.z});
        floor->AddComponent<engine::BoxCollider>()->set_size({100, 1, 100});
        player->AddComponent<engine::KinematicCharacterMotor>();
        std::vector<std::string> errors;
        auto* animator = player->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(engine::AnimatorController::LoadFromFile(
            std::string(CONTENT_DIR) + "/Assets/AB/CommonPrefabs/Player/Player.controller", errors));
        for (const std::string& e : errors) ADD_FAILURE() << e;
        player->AddComponent<PlayerAnimatorHandler>();
        player->AddComponent<GrimholdTestCharacterController>();
        player->AddComponent<InputHandler>();
        auto* property = player->AddComponent<PlayerProperty>();
        property->regenStaminaSpeed = 10;
        manager = player->AddComponent<PlayerManager>();
        manager->characterID = 0;
        manager->executeRayCastStartTransform = rayStart->transform();
        player->AddComponent<SaveEntity>()->unique_Id = "player";
    }

    // Runs frames until the player's start-up is over (placed and restored).
    void StartUp() {
        // If start-up does not finish, the assert leaves this method but the calling test goes on.
        // The extra frames let play begin, so a scripted walk has already moved the player
        // slightly on return.
        ASSERT_TRUE(world.StepUntil([&] { return manager->isFinishInit; }, 20));
        world.StepFrames(3);
    }

    // A character of `id` with a box collider on the character layer.
    engine::GameObject* MakeCharacter(const std::string& name, const engine::Vector3& at, int id = 1) {
        auto* go = world.CreateGameObject(name);
        go->set_layer(9);
        go->transform()->set_position(at);
        go->AddComponent<engine::BoxCollider>()->set_size({1, 2, 1});
        auto* c = go->AddComponent<CharacterTest>();
        // SetUp defines ids 0 and 1, so id should be one of them.
        c->characterConfig = GrimholdTest::DataAllCharacter::Instance().AllCharacterConfigDic[id];
        return go;
    }
};

// The input handlers that the frame does not call, for tests.
struct InputHandlerAccess {
    // Must point to a live handler before a forwarder is called, since none of them checks it.
    InputHandler* input;
    void HandlerInputCache() { input->HandlerInputCache(); }
    void HandleQuickSlotsInput() { input->HandleQuickSlotsInput(1 / 60.f); }
    void HandleBagInput() { input->HandleBagInput(); }
    void HandleAIPanelInput() { input->HandleAIPanelInput(); }
    void HandleMouseScroll() { input->HandleMouseScroll(); }
    void HandleUseItem() { input->HandleUseItem(1 / 60.f); }
    bool isPointerOverUI() { return input->isPointerOverUI({}); }
};
