/*
 * Measures a frame of characters driven by made-up player input. The setup builds the animator
 * controller from the JSON text below, lays a floor and puts the characters on a grid. Each timed
 * iteration gives every controller a new input record, clears the interaction flag of those back
 * in locomotion, and then steps the world once. Inputs derive from the frame number and the
 * character's index alone, so runs follow the same pattern.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "BenchHandler.h"
#include "character/AnimatorHandler.h"
#include "character/CharacterManger.h"
#include "character/CharacterTypes.h"
#include "character/GrimholdTestCharacterController.h"
#include "character/PlayerCharacterInputs.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace engine;

// Keeps its health in a plain number. ChangeCurrentHP adds, so damage is a negative count; nothing
// clamps the sum, and IsDie holds from zero downwards.
class BenchCharacter : public CharacterManger {
public:
    float hp = 100;
    void ChangeCurrentHP(float count) override { hp += count; }
    float GetMaxHp() override { return 100; }
    bool IsDie() override { return hp <= 0; }
};

// Locomotion and a dodge with root motion on the base layer; the dodge hands back to locomotion
// when it ends, clearing the base-layer flag as the game's graphs do.
const char* kControllerJson = R"({
  "name": "BenchCharacter",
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
      {"name": "Dodge_Font", "tag": "Dodge", "length": 0.5,
       "rootMotion": {"mode": "Offset", "keys": [{"t": 0, "position": [0, 0, 0]}, {"t": 1, "position": [0, 0, 2]}]}}
    ], "transitions": [
      {"from": "Dodge_Font", "to": "Locomotion", "hasExitTime": true, "exitTime": 1.0, "duration": 0}
    ]},
    {"name": "LowerBody", "weight": 0, "states": [{"name": "Empty"}]},
    {"name": "UpBody", "weight": 0, "states": [{"name": "Empty"}]}
  ]
})";

// One frame of N characters, each with motor, controller, animator and animator handler, walking
// on a shared floor under changing player input records, sprinting and rolling now and then.
void BM_CharacterFrame(benchmark::State& state) {
    LogCapture quiet;
    RegisterCharacterTypes();
    std::vector<std::string> errors;
    auto controller = AnimatorController::LoadFromText(kControllerJson, "BenchCharacter", errors);
    if (!controller) {
        state.SkipWithError("controller failed to load");
        return;
    }
    World world;
    // Differs from the frame time of 1/60 s on purpose of neither being a multiple of the other:
    // six frames last as long as five fixed steps, 0.1 s.
    world.time().fixedDeltaTime = 0.02f;
    GameObject* floor = world.CreateGameObject("Floor");
    // The box is 1 high, so a centre at -0.5 puts its top at y 0, the height the characters are
    // placed at.
    floor->transform()->set_position({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->set_size({2000, 1, 2000});

    const int n = static_cast<int>(state.range(0));
    std::vector<GrimholdTestCharacterController*> controllers;
    for (int i = 0; i < n; ++i) {
        GameObject* go = world.CreateGameObject("Character");
        // Ten characters to a row, 8 m apart both ways: number 23 stands at x 24, z 16.
        go->transform()->set_position({(i % 10) * 8.0f, 0, (i / 10) * 8.0f});
        go->AddComponent<KinematicCharacterMotor>();
        auto* animator = go->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(controller);
        auto* handler = go->AddComponent<BenchHandler>();
        handler->anim = animator;
        handler->Init();
        go->AddComponent<BenchCharacter>()->_AnimatiorHandler = handler;
        // The loop below reads this component's _AnimatorHandler, which is not assigned here: the
        // controller has to have found the handler by then, so the handler is added first.
        controllers.push_back(go->AddComponent<GrimholdTestCharacterController>());
    }
    const float dt = 1.0f / 60.0f;
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            // The heading turns by 0.01 radians a frame, a full circle in about 628 frames, and
            // neighbours are 0.07 apart. Sine and cosine of one phase give a direction of length
            // 1, in keeping with MoveAmount.
            float phase = (frame + i * 7) * 0.01f;
            PlayerCharacterInputs in;
            in.MoveHorizontal = std::sin(phase);
            in.MoveVertical = std::cos(phase);
            in.MoveAmount = 1;
            // Integer division flips the value every 120 frames: even-numbered characters sprint
            // during frames 0 to 119, odd-numbered ones during 120 to 239.
            in.Sprint = (frame / 120 + i) % 2 == 0;
            // Each character rolls once in 150 frames. With 100 characters the indices all differ
            // within that span, so at most one starts a roll in a frame.
            in.Roll = (frame + i) % 150 == 0;
            controllers[i]->SetInputs(in);
            // The graph has no state behaviours: hand back to locomotion when the dodge is done.
            AnimatorHandler* h = controllers[i]->_AnimatorHandler;
            if (h->isInteracting_Base() && h->anim->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"))
                h->set_isInteracting_Base(false);
        }
        // Stepped after all inputs are set, so every character enters the step with this frame's
        // record.
        world.Step(dt);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(BM_CharacterFrame)->Arg(100)->Unit(benchmark::kMicrosecond);
