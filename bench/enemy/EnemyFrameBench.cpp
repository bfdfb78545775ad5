/*
 * Measures how the cost of a world step grows with the number of enemies when there is no player
 * to fight. Each enemy strolls in a circle through its movement controller, ticks buffs, cools
 * down an attack and keeps replacing a short pause in its behaviour list. Unlike a hand-linked
 * set-up, the enemies go through their normal start-up during a few untimed frames. The registry's
 * count must then equal the number created, or the run is skipped.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "character/AICharacterInputs.h"
#include "character/Buff.h"
#include "character/BuffManager.h"
#include "character/GrimholdTestCharacterController.h"
#include "enemy/AIBehaviorManager.h"
#include "enemy/AllEnemyManager.h"
#include "enemy/EnemyAttacker.h"
#include "enemy/EnemyLogic.h"
#include "enemy/EnemyProperty.h"
#include "enemy/EnemyTypes.h"
#include "enemy/SingleEnemyManager.h"
#include "enemy/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace engine;
using GrimholdTest::AIBehaviorResult;

// Hands the movement controller a slow turning stroll each frame, as the path follower will.
class Steer : public EnemyBehavior {
public:
    using EnemyBehavior::EnemyBehavior;
    int frame = 0;
    AIBehaviorResult OnUpdate(float) override {
        if (auto* controller = _GrimholdController()) {
            AICharacterInputs in;
            // The heading turns by 0.01 radians a frame, so a full circle takes about 628 frames,
            // or 10.5 s at 60 Hz. Sine and cosine keep the move vector at length 1, so the input
            // strength stays constant.
            float phase = ++frame * 0.01f;
            in.MoveVector = {std::sin(phase), 0, std::cos(phase)};
            in.LookVector = in.MoveVector;
            controller->SetInputs(in);
        }
        return AIBehaviorResult::Continue;
    }
};

// The benchmark's set-up: the standing brain, a steering node and a pause that restarts itself.
class BenchLogic : public EnemyLogic {
public:
    void Init(GrimholdTest::AIBehaviorManager* manager) override {
        EnemyLogic::Init(manager);
        manager->ResetBehaviorBreakState();
        // The largest float as lifetime keeps the steering node from running out during the
        // benchmark.
        manager->AddLastTopEnemyBehavior(std::make_shared<Steer>(std::numeric_limits<float>::max(),
                                                                 EnemyBehavior::SiblingInterrupt::Common));
        AddPause(manager);
    }
    // Adds a half-second wait whose removal adds the next one, so nodes are created and removed
    // throughout the run, roughly every 30 frames per enemy. It is static and needs only the
    // manager, so the callback holds no pointer to the logic object.
    static void AddPause(GrimholdTest::AIBehaviorManager* manager) {
        auto pause = std::make_shared<Wait>(0.5f, EnemyBehavior::SiblingInterrupt::Common);
        // The callback may run when the manager is already gone, for instance during teardown. The
        // reference then tests false and the chain ends.
        engine::Ref<GrimholdTest::AIBehaviorManager> owner(manager);
        pause->AfterRemove = [owner] {
            if (owner) AddPause(owner.get());
        };
        manager->AddLastTopEnemyBehavior(pause);
    }
};

void BM_EnemyFrame(benchmark::State& state) {
    LogCapture quiet;
    RegisterEnemyTypes();
    TypeRegistry::Instance().Register<BenchLogic, EnemyLogic>("BenchLogic");
    World world;
    world.time().fixedDeltaTime = 0.02f;
    GameObject* floor = world.CreateGameObject("Floor");
    floor->transform()->set_position({0, -0.5f, 0});
    // The grid below spans at most 248 m each way for 1000 enemies, so a floor reaching 2000 m
    // from the origin leaves the strollers ample room.
    floor->AddComponent<BoxCollider>()->set_size({4000, 1, 4000});
    auto* all = world.CreateGameObject("Enemies")->AddComponent<AllEnemyManager>();

    std::vector<std::shared_ptr<GrimholdTest::OdinDataBuff>> buffs;
    for (int id : {6001, 6003}) {
        auto definition = std::make_shared<GrimholdTest::OdinDataBuff>();
        definition->Id = id;
        // Only 6001 is permanent. 6003 has a finite duration of 1e9 s, far beyond any run, and its
        // tick time equals the frame step used below.
        definition->Isforever = id == 6001;
        definition->Duration = 1e9f;
        definition->TickTime = 1 / 60.0f;
        buffs.push_back(definition);
    }
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* go = world.CreateGameObject("Enemy");
        // Rows of 32 with 8 m spacing: enemy 33 stands at (8, 0, 8). The distance keeps enemies
        // apart at the start.
        go->transform()->set_position({(i % 32) * 8.0f, 0, (i / 32) * 8.0f});
        go->AddComponent<KinematicCharacterMotor>();
        auto* controller = go->AddComponent<GrimholdTestCharacterController>();
        auto* enemy = go->AddComponent<SingleEnemyManager>();
        enemy->_BuffManager = go->AddComponent<BuffManager>();
        // A standing flag and a buff that ticks every frame and never runs out.
        for (const auto& definition : buffs)
            enemy->_BuffManager->currBuffs.push_back(std::make_shared<Buff>(definition, go, go));
        enemy->enemyProperty = go->AddComponent<EnemyProperty>();
        enemy->enemyProperty->InitHp(PropFloat(100, 0));
        enemy->_EnemyAttacker = go->AddComponent<EnemyAttacker>();
        std::vector<std::shared_ptr<EnemyAttackConfig>> attacks;
        for (int a = 0; a < 3; ++a) {
            attacks.push_back(std::make_shared<EnemyAttackConfig>());
            attacks.back()->id = a;
            attacks.back()->AttackAnimtionName = "Attack";
        }
        // Must come before the next line, which indexes the list this call fills. Attack 0 then
        // gets a cooldown too long to end during the run, while the other two keep their initial
        // state.
        enemy->_EnemyAttacker->HandlerAllAttackListInit(attacks);
        (*enemy->_EnemyAttacker->allAttackList)[0].currCoolTime = 1e9f;
        (void)controller;
        go->AddComponent<GrimholdTest::AIBehaviorManager>()->LogicName = "BenchLogic";
    }
    // The start-up runs over the first frames: siblings, scheduler, birth and registration.
    const float dt = 1.0f / 60.0f;
    // Kept out of the timed loop so that one-time start-up work does not raise the per-frame
    // figure.
    world.StepFrames(5, dt);
    // A smaller count would mean that some enemies are not driven, and the time per enemy would
    // look too low.
    if (all->Count() != n) {
        state.SkipWithError("not every enemy registered");
        return;
    }
    for (auto _ : state) world.Step(dt);
    state.SetItemsProcessed(state.iterations() * n);
    // The inverted rate is time per enemy and frame. For example, 1000 iterations with 100 enemies
    // in 1 s give 1 / 100000 s, or 10 microseconds.
    state.counters["us_per_enemy"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

}  // namespace

// With tenfold steps, a steady us_per_enemy means the cost grows linearly; a rising one points to
// work that depends on the crowd's size.
BENCHMARK(BM_EnemyFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
