#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "character/AnimatorHandler.h"
#include "character/CharacterManger.h"
#include "character/CharacterTypes.h"
#include "character/GrimholdTestCharacterController.h"
#include "character/IPlayerSoundPlayer.h"
#include "character/PlayerCharacterInputs.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/BoxCollider.h"

namespace ctrltest {

using namespace engine;

// Empty bodies let animation events arrive without any effect on the test.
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

// Health is a signed change clamped to 0..maxHp: from 100, -30 gives 70, and +50 from there stops
// at 100. IsDie turns true exactly at 0. inputResets counts the controller's reset calls and
// ignores the record passed.
class Character : public CharacterManger {
public:
    float hp = 100;
    float maxHp = 100;
    int inputResets = 0;
    void ChangeCurrentHP(float count) override { hp = std::clamp(hp + count, 0.0f, maxHp); }
    float GetMaxHp() override { return maxHp; }
    bool IsDie() override { return hp <= 0; }
    void ResetInputHandleState(const PlayerCharacterInputs&) override { ++inputResets; }
};

// Counts calls in place of playing sound. Spawn does not add it, so a test that needs the counters
// adds the component itself.
class SoundRecorder : public Behaviour, public IPlayerSoundPlayer {
public:
    int walk = 0;
    int breath = 0;
    void PlayWalkSound() override { ++walk; }
    void PlayBreathSound() override { ++breath; }
};

// Base layer: locomotion, falling, jump, land, an attack and two dodges whose root motion carries
// the body 2 units back (or forward) over 0.5 s; lower body: empty and the turns.
inline const char* kControllerJson = R"({
  "name": "ControllerTest",
  "parameters": [
    {"name": "Vertical", "type": "Float"}, {"name": "Horizontal", "type": "Float"},
    {"name": "isInAir", "type": "Bool"}, {"name": "isInteracting_Base", "type": "Bool"},
    {"name": "isInteracting_LowerBody", "type": "Bool"}, {"name": "isInteracting_UpBody", "type": "Bool"}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Locomotion", "states": [
      {"name": "Locomotion", "length": 1.0, "loop": true},
      {"name": "Falling", "length": 1.0, "loop": true},
      {"name": "Jump", "length": 0.6},
      {"name": "Land", "length": 0.4},
      {"name": "Attack", "tag": "Attack", "length": 0.5},
      {"name": "Dodge_Back", "tag": "Dodge", "length": 0.5,
       "rootMotion": {"mode": "Offset", "keys": [{"t": 0, "position": [0, 0, 0]}, {"t": 1, "position": [0, 0, -2]}]}},
      {"name": "Dodge_Font", "tag": "Dodge", "length": 0.5,
       "rootMotion": {"mode": "Offset", "keys": [{"t": 0, "position": [0, 0, 0]}, {"t": 1, "position": [0, 0, 2]}]}},
      {"name": "Dodge_LeftDown", "tag": "Dodge", "length": 0.5}
    ]},
    {"name": "LowerBody", "weight": 0, "states": [
      {"name": "Empty"}, {"name": "Right Turn 45", "length": 0.5}, {"name": "Left Turn 45", "length": 0.5}
    ]},
    {"name": "UpBody", "weight": 0, "states": [{"name": "Empty"}]}
  ]
})";

// A small world: a floor whose top is at y = 0 and one character object with motor, controller,
// animator, animator handler and character component. One physics step a frame.
class ControllerFixture : public ::testing::Test {
protected:
    // Used both as the fixed step and as the frame step in Run; the two must stay equal to keep
    // one physics step per frame. A 0.5 s dodge lasts 25 frames.
    static constexpr float dt = 0.02f;

    void SetUp() override {
        RegisterCharacterTypes();
        world.time().fixedDeltaTime = dt;
        // Centre -0.5 plus half the height of 1 puts the top at 0; the floor reaches 100 units
        // from the origin on x and z.
        floor = Box("Floor", {0, -0.5f, 0}, {200, 1, 200});
    }

    BoxCollider* Box(const std::string& name, const Vector3& pos, const Vector3& size) {
        GameObject* go = world.CreateGameObject(name);
        go->transform()->set_position(pos);
        auto* box = go->AddComponent<BoxCollider>();
        box->set_size(size);
        return box;
    }

    // withAnimation false: a bare controller on a motor (no animator handler).
    GrimholdTestCharacterController* Spawn(const Vector3& at, bool withAnimation = true) {
        // The motor goes on before the controller, and the handler is initialised before the
        // character component receives it.
        GameObject* go = world.CreateGameObject("Hero");
        go->transform()->set_position(at);
        motor = go->AddComponent<KinematicCharacterMotor>();
        if (withAnimation) {
            animator = go->AddComponent<Animator>();
            std::vector<std::string> errors;
            animator->set_runtimeAnimatorController(
                AnimatorController::LoadFromText(kControllerJson, "ControllerTest", errors));
            // A mistake in the JSON is reported as a non-fatal failure, so every message is shown
            // and the spawn still finishes.
            for (const auto& e : errors) ADD_FAILURE() << e;
            handler = go->AddComponent<Handler>();
            // Init runs after anim is set, so the handler already has its animator there.
            handler->anim = animator;
            handler->Init();
        }
        character = go->AddComponent<Character>();
        // Skipped for a bare controller, where handler is still null.
        if (handler) character->_AnimatiorHandler = handler;
        ctrl = go->AddComponent<GrimholdTestCharacterController>();
        GameObject* mesh = world.CreateGameObject("Mesh");
        mesh->transform()->SetParent(go->transform());
        ctrl->MeshRoot = mesh->transform();
        return ctrl;
    }

    static PlayerCharacterInputs Move(float h, float v) {
        PlayerCharacterInputs in;
        in.MoveHorizontal = h;
        in.MoveVertical = v;
        // Capped at 1 so a diagonal is no stronger than a straight push: (1, 1) has length 1.41
        // and gives 1, while (0.3, 0.4) gives 0.5.
        in.MoveAmount = std::min(1.0f, Vector3(h, 0, v).magnitude());
        return in;
    }

    // Hands the same record to the controller every frame (one-frame flags only in the first).
    void Run(int frames, PlayerCharacterInputs in = {}) {
        for (int i = 0; i < frames; ++i) {
            ctrl->SetInputs(in);
            // Cleared after the first SetInputs, so a held record does not press jump again each
            // frame. The record is a by-value copy, so the caller's own stays as it was.
            in.JumpDown = in.CrouchDown = in.CrouchUp = in.Roll = in.ClimbLadder = false;
            world.Step(dt);
        }
    }

    Vector3 Pos() const { return ctrl->transform()->position(); }
    // The state a layer is in or blending to.
    std::string State(int layer) const {
        // During a blend the target state is reported, so a test sees a new state as soon as its
        // transition starts. Needs a character spawned with animation, since animator is null
        // otherwise.
        return animator->IsInTransition(layer) ? animator->GetNextAnimatorStateInfo(layer).name
                                               : animator->GetCurrentAnimatorStateInfo(layer).name;
    }
    std::string BaseState() const { return State(0); }

    World world;
    // Null until SetUp (floor) or Spawn (the others) fills them; a bare spawn leaves animator and
    // handler null.
    BoxCollider* floor = nullptr;
    KinematicCharacterMotor* motor = nullptr;
    Animator* animator = nullptr;
    Handler* handler = nullptr;
    Character* character = nullptr;
    GrimholdTestCharacterController* ctrl = nullptr;
};

}  // namespace ctrltest
