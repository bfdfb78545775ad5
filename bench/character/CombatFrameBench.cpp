/*
 * Measures a frame of melee combat from the swing animation to the damage taken. The setup gives
 * each fighter an animator, a handler, a damage receiver, a dealer, a body capsule to be hit and a
 * blade with a hit volume. Each timed iteration starts the swings that are due, turns the arms by
 * hand and steps the world, in which events open the volumes and the dealers pass victims on to
 * their receivers. Hit counts are read from the receivers after the loop and reported as a
 * counter, which shows whether the swings really landed.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchHandler.h"
#include "character/AnimatorHandler.h"
#include "character/Attacker.h"
#include "character/CharacterManger.h"
#include "character/CharacterProperty.h"
#include "character/CharacterTypes.h"
#include "character/RangeDetection.h"
#include "character/SetRangeDetection.h"
#include "bench/character/TrainingEnemy.h"
#include "data/AttackConfig.h"
#include "data/OdinDataCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"

namespace {

using namespace engine;

// Ignores health changes and never counts as dead, so no fighter drops out of its pair. The health
// that the loop watches is the one in CharacterProperty.
class Fighter : public CharacterManger {
public:
    void ChangeCurrentHP(float) override {}
    float GetMaxHp() override { return 100; }
    bool IsDie() override { return false; }
};

// Hands every new victim of a swing to its hit receiver, as the game's dealers do.
class SwingAttacker : public Attacker {
public:
    // Not owned. It points at the AttackConfig local to BM_CombatFrame, which is declared before
    // the world and so outlives this component.
    AttackConfig* attack = nullptr;
    void HandleMeleeDamageCollider(CharacterManger* victim, Collider* other, const Vector3& hitpos,
                                   const Vector3& hitDir) override {
        // A victim without a receiver is passed over. The dealer's own properties go first and the
        // victim's second.
        if (auto* receiver = victim->GetComponent<AcceptAttack>())
            receiver->HandleAcceptAttack.Raise(GetComponent<CharacterProperty>(),
                                               victim->GetComponent<CharacterProperty>(), attack, other,
                                               hitpos, hitDir);
    }
};

// A swing of 0.6 s whose hit window opens and closes by animation events, back to idle after it.
const char* kControllerJson = R"({
  "name": "Fighter",
  "parameters": [{"name": "isInteracting_Base", "type": "Bool"}, {"name": "isInteracting_LowerBody", "type": "Bool"},
                 {"name": "isInteracting_UpBody", "type": "Bool"}],
  "layers": [
    {"name": "Base Layer", "defaultState": "Locomotion", "states": [
      {"name": "Locomotion", "length": 1.0, "loop": true},
      {"name": "Swing", "length": 0.6, "events": [
        {"function": "EnableCollider", "time": 0.1, "string": "RightHandWeapon"},
        {"function": "DisableCollider", "time": 0.4, "string": "RightHandWeapon"}]}
    ], "transitions": [{"from": "Swing", "to": "Locomotion", "hasExitTime": true, "exitTime": 1.0, "duration": 0}]},
    {"name": "LowerBody", "weight": 0, "states": [{"name": "Empty"}]},
    {"name": "UpBody", "weight": 0, "states": [{"name": "Empty"}]}
  ]
})";

// Set on the body capsules alone; the fighter's root, hand and blade do not get it.
constexpr int GetDamageLayer = 13;

// One frame of N armed characters in facing pairs 1.5 m apart, each swinging its blade through an
// arc every second: animation events switch the hit volumes, the sweeps run with their sub-steps,
// the dealers find each victim once per swing and the receivers apply the damage rule.
void BM_CombatFrame(benchmark::State& state) {
    LogCapture quiet;
    RegisterCharacterTypes();
    // Animation events reach the handler by its registered type.
    TypeRegistry::Instance().Register<BenchHandler, AnimatorHandler>("BenchHandler");
    std::vector<std::string> errors;
    auto controller = AnimatorController::LoadFromText(kControllerJson, "Fighter", errors);
    if (!controller) {
        state.SkipWithError("controller failed to load");
        return;
    }
    auto definition = std::make_shared<GrimholdTest::OdinDataCharacter>();
    definition->CharacterFaction = Faction::Enemy;
    AttackConfig attack;
    World world;
    world.time().fixedDeltaTime = 0.02f;
    world.CreateGameObject("Floor")->AddComponent<BoxCollider>()->set_size({200, 0.1f, 200});

    const int n = static_cast<int>(state.range(0));
    std::vector<Transform*> blades;
    std::vector<BenchHandler*> handlers;
    std::vector<CharacterProperty*> stats;
    for (int i = 0; i < n; ++i) {
        GameObject* go = world.CreateGameObject("Fighter" + std::to_string(i));
        // Pairs stand five to a row, 4 m apart. Number 13 is the second of pair 6: it stands at x
        // 4, z 5.5 and is turned by 180 degrees to face number 12 at z 4.
        const int pair = i / 2;
        const bool second = i % 2 == 1;
        go->transform()->SetPositionAndRotation(
            {(pair % 5) * 4.0f, 0, (pair / 5) * 4.0f + (second ? 1.5f : 0)},
            Quaternion::Euler(0, second ? 180.0f : 0, 0));
        auto* animator = go->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(controller);
        auto* handler = go->AddComponent<BenchHandler>();
        handler->anim = animator;
        handler->Init();
        go->AddComponent<RangeDetection>();
        auto* prop = go->AddComponent<CharacterProperty>();
        prop->InitHp(PropFloat(100000, 0));
        go->AddComponent<TrainingAcceptAttack>()->SubscribeReceiver();
        auto* fighter = go->AddComponent<Fighter>();
        fighter->characterConfig = definition;
        fighter->_AnimatiorHandler = handler;
        auto* dealer = go->AddComponent<SwingAttacker>();
        dealer->attack = &attack;
        dealer->SubscribeToRangeDetection();

        GameObject* body = world.CreateGameObject("Body");
        body->transform()->SetParent(go->transform(), false);
        body->set_layer(GetDamageLayer);
        body->set_tag("Enemy");
        auto* capsule = body->AddComponent<CapsuleCollider>();
        // Centre 0.9 and height 1.8 make the capsule reach from the fighter's feet at y 0 up to
        // 1.8.
        capsule->set_center({0, 0.9f, 0});
        capsule->set_radius(0.35f);
        capsule->set_height(1.8f);

        // The hand is the pivot that the loop turns; blade, hilt and tip hang below it and swing
        // along. With the arm straight ahead the tip is 0.4 + 1.1 = 1.5 m in front, level with the
        // partner, and 0.3 m to the side, which is within the partner's radius of 0.35. Moving any
        // of these offsets or the pair distance can make the swings miss.
        GameObject* hand = world.CreateGameObject("Hand");
        hand->transform()->SetParent(go->transform(), false);
        hand->transform()->set_localPosition({0.3f, 1.2f, 0.4f});
        GameObject* blade = world.CreateGameObject("Blade");
        blade->transform()->SetParent(hand->transform(), false);
        GameObject* hilt = world.CreateGameObject("Hilt");
        hilt->transform()->SetParent(blade->transform(), false);
        hilt->transform()->set_localPosition({0, 0, 0.2f});
        GameObject* tip = world.CreateGameObject("Tip");
        tip->transform()->SetParent(blade->transform(), false);
        tip->transform()->set_localPosition({0, 0, 1.1f});
        auto* volume = blade->AddComponent<SetRangeDetection>();
        volume->currConfig._DetectionRange = DetectionRange::Capsle;
        // Has to equal the string in the EnableCollider and DisableCollider events above, which
        // pick the volume by this key. It is filled in before Register is called.
        volume->currConfig.dmkey = "RightHandWeapon";
        volume->currConfig.startTf = hilt->transform();
        volume->currConfig.endTf = tip->transform();
        volume->currConfig.radius = 0.08f;
        volume->Register();
        // Cleared at both ends of the hit window: otherwise the dealer would still remember the
        // partner from the swing before and not hit it again.
        volume->OnEnableDC.Add(dealer, &Attacker::ClearCurrHitEnemy);
        volume->OnDisEnableDC.Add(dealer, &Attacker::ClearCurrHitEnemy);
        blades.push_back(hand->transform());
        handlers.push_back(handler);
        stats.push_back(prop);
    }
    const float dt = 1.0f / 60.0f;
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            // Position in the fighter's own cycle of 60 frames, shifted by 3 per fighter. Number 0
            // swings at frame 0, number 19 at frame 3 and number 1 at frame 57, so with 20
            // fighters at most one swing starts in a frame.
            int t = (frame + i * 3) % 60;
            if (t == 0) handlers[i]->PlayTargetAnimation("Swing", true);
            // The arm sweeps from the left to the right over the swing.
            float yaw = -70.0f + 140.0f * std::min(t, 36) / 36.0f;
            // The yaw is -70 at t 0, 0 at t 18 and 70 from t 36 on, where min holds it until the
            // next cycle; 36 frames are the 0.6 s of the swing. The hit window from 0.1 to 0.4 s
            // covers roughly t 6 to 24, yaw -47 to 23, so the blade passes straight ahead while it
            // is open and jumps back while it is closed.
            blades[i]->set_localRotation(Quaternion::Euler(0, yaw, 0));
            // Refilled long before it reaches zero, so that a long run does not end up measuring
            // fighters without health.
            if (stats[i]->hp.current < 1000) stats[i]->hp.current = 100000;
        }
        world.Step(dt);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * n);
    // Hits landed per frame: each swing should find its partner once.
    double hits = 0;
    for (auto* h : handlers) {
        if (auto* receiver = h->GetComponent<TrainingAcceptAttack>()) hits += receiver->hitCount;
    }
    // With 20 fighters, one swing each in 60 frames and one hit a swing, this comes to about 20 /
    // 60 = 0.33. The max keeps the division defined when no frame has run.
    state.counters["hits_per_frame"] = hits / static_cast<double>(std::max(frame, 1));
}

}  // namespace

BENCHMARK(BM_CombatFrame)->Arg(20)->Unit(benchmark::kMicrosecond);
