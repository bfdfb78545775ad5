/*
 * Measures a world step in which every enemy is already fighting one player that cannot die. The
 * scene is built by hand: floor and walls first, then navigation, the player, and enemies whose
 * components are linked here one by one. Each enemy's scheduler creates its logic from a
 * registered name, and that logic supplies the battle behaviour. An untimed second of simulation
 * lets the enemies notice the player, and the run is rejected unless all of them are in battle, so
 * the timed loop never measures idle enemies.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "character/BuffManager.h"
#include "character/CharacterManger.h"
#include "character/GrimholdTestCharacterController.h"
#include "data/OdinDataCharacter.h"
#include "enemy/AIBehaviorManager.h"
#include "enemy/AllEnemyManager.h"
#include "enemy/EnemyAttacker.h"
#include "enemy/EnemyLogic.h"
#include "enemy/EnemyProperty.h"
#include "enemy/EnemyTypes.h"
#include "enemy/SingleEnemyManager.h"
#include "enemy/ai/EnemyBattle_EnemyBoss_ScytheWarriors.h"
#include "enemy/path/GrimholdTestBuildPath.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "foundation/GameCommon.h"

namespace {

using namespace engine;

// Builds a definition with only the faction set, which is what tells the player from the enemies
// in this scene; the other values keep their defaults.
std::shared_ptr<GrimholdTest::OdinDataCharacter> Of(Faction f) {
    auto c = std::make_shared<GrimholdTest::OdinDataCharacter>();
    c->CharacterFaction = f;
    return c;
}

class Target : public CharacterManger {
public:
    void ChangeCurrentHP(float) override {}
    float GetMaxHp() override { return 100; }
    bool IsDie() override { return false; }
};

// The scythe warrior's brain with the standing patrol, eyes and brain, on attacks built here.
class BenchAiLogic : public EnemyLogic {
public:
    // The base set-up runs first, then the battle is registered as a break. The inner lambda is a
    // factory: StartBattle supplies the lifetime and interrupt mode, and each call makes a new
    // behaviour, so enemies share no battle state.
    void Init(GrimholdTest::AIBehaviorManager* manager) override {
        EnemyLogic::Init(manager);
        RegisterBattleBreakFuns(manager, [](GrimholdTest::AIBehaviorManager* m, const auto*) {
            StartBattle(m, [](float life, EnemyBehavior::SiblingInterrupt si) {
                return std::make_shared<EnemyBattle_EnemyBoss_ScytheWarriors>(life, si);
            });
        });
    }
};

// One frame of `n` enemies in a ring that have seen the player over a ring of low walls: each runs
// its battle (side-steps, and approaches round the walls with attacks) through its path follower.
void BM_EnemyAIFrame(benchmark::State& state) {
    LogCapture quiet;
    RegisterEnemyTypes();
    // The scheduler finds its logic by this string, so it must match the LogicName given to each
    // enemy below.
    TypeRegistry::Instance().Register<BenchAiLogic, EnemyLogic>("BenchAiLogic");
    TypeRegistry::Instance().Register<Target, CharacterManger>("BenchAiTarget");
    // These settings are global to the process. They are reset and filled before the world exists,
    // so nothing left by an earlier benchmark shapes the layers or the navigation.
    ProjectSettings::Current() = ProjectSettings();
    ProjectSettings::Current().layers = {{"Default", 0}, {"Character", 9}};
    // The agent has the size of the player's capsule, 0.35 m by 1.8 m. "Character" is layer 9,
    // which the player and all enemies are given below.
    ProjectSettings::Current().nav = nlohmann::json{
        {"agentRadius", 0.35}, {"agentHeight", 1.8}, {"agentClimb", 0.35}, {"excludedLayers", {"Character"}}};
    // A fixed seed makes the random draws start from the same point in each run, which keeps
    // results comparable.
    Random::InitState(1);
    World world;
    world.time().fixedDeltaTime = 0.02f;
    Scene* scene = world.CreateScene("Yard");
    world.SetActiveScene(scene);
    auto box = [&](const Vector3& at, const Vector3& size) {
        GameObject* go = world.CreateGameObject("Box", nullptr, scene);
        go->transform()->set_position(at);
        go->AddComponent<BoxCollider>()->set_size(size);
    };
    // The box is 1 m thick and centred at -0.5, so its top lies at y = 0, where the characters
    // stand.
    box({0, -0.5f, 0}, {80, 1, 80});
    // Low walls in a ring round the player: seen over, walked round.
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees. For i = 2, a is 1.57, so the wall stands at (8, 0.3, 0) turned by
        // 90 degrees, its long side across the line to the player. Centres are about 6.1 m apart
        // and walls 5 m long, which leaves gaps to walk through. The tops reach 0.6 m, under the
        // eyes at 1.7 m but over the 0.35 m climb limit.
        const float a = i * 3.14159265f / 4;
        GameObject* go = world.CreateGameObject("Wall", nullptr, scene);
        go->transform()->set_position({std::sin(a) * 8, 0.3f, std::cos(a) * 8});
        go->transform()->set_rotation(Quaternion::Euler(0, a * 57.29578f, 0));
        go->AddComponent<BoxCollider>()->set_size({5, 0.6f, 0.5f});
    }
    // Comes after the floor and walls, which navigation has to know about, and before any
    // character is created.
    world.System<NavSystem>().LoadForScene(*scene);

    GameObject* player = world.CreateGameObject("Player", nullptr, scene);
    player->set_layer(9);
    auto* body = player->AddComponent<CapsuleCollider>();
    body->set_center({0, 0.9f, 0});
    body->set_height(1.8f);
    body->set_radius(0.35f);
    player->AddComponent<Target>()->characterConfig = Of(Faction::Player);
    auto* all = world.CreateGameObject("Enemies", nullptr, scene)->AddComponent<AllEnemyManager>();

    std::vector<std::shared_ptr<EnemyAttackConfig>> attacks;
    // One list of two attacks serves every enemy; the loop below hands the same config objects to
    // each attacker.
    for (int id : {40001, 40002}) {
        attacks.push_back(std::make_shared<EnemyAttackConfig>());
        attacks.back()->id = id;
        attacks.back()->AttackAnimtionName = "Attack";
    }
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* go = world.CreateGameObject("Enemy" + std::to_string(i), nullptr, scene);
        go->set_layer(9);
        const float a = i * 6.2831853f / n;  // a ring 16 m out, facing the player
        go->transform()->set_position({std::sin(a) * 16, 0, std::cos(a) * 16});
        // The extra 180 degrees turns the enemy inwards: for i = 0 it stands at (0, 0, 16) and
        // looks along -z at the origin. With 50 enemies, neighbours are 7.2 degrees or about 2 m
        // apart.
        go->transform()->set_rotation(Quaternion::Euler(0, a * 57.29578f + 180, 0));
        go->AddComponent<KinematicCharacterMotor>();
        auto* controller = go->AddComponent<GrimholdTestCharacterController>();
        go->AddComponent<Seeker>();
        auto* follower = go->AddComponent<GrimholdTest::GrimholdTestBuildPath>();
        auto* enemy = go->AddComponent<SingleEnemyManager>();
        enemy->set_enabled(false);  // wired here instead of by the start-up routine
        enemy->characterConfig = Of(Faction::Enemy);
        enemy->_BuffManager = go->AddComponent<BuffManager>();
        enemy->enemyProperty = go->AddComponent<EnemyProperty>();
        // The start-up routine is disabled, so the links back to the manager have to be set by
        // hand, here and on the attacker.
        enemy->enemyProperty->_SingleEnemyManager = enemy;
        enemy->enemyProperty->InitHp(PropFloat(100, 0));
        enemy->_EnemyAttacker = go->AddComponent<EnemyAttacker>();
        enemy->_EnemyAttacker->_SingleEnemyManager = enemy;
        enemy->_EnemyAttacker->HandlerAllAttackListInit(attacks);
        enemy->_GrimholdTestCharacterController = controller;
        enemy->grimholdTestBuildPath = follower;
        auto* eyes = world.CreateGameObject("Eyes", go->transform(), scene);
        eyes->transform()->set_localPosition({0, 1.7f, 0});
        enemy->eyesTransform = eyes->transform();
        auto* scheduler = go->AddComponent<GrimholdTest::AIBehaviorManager>();
        // The name has to be in place before Init, which creates the logic from it and returns
        // false if that fails.
        scheduler->LogicName = "BenchAiLogic";
        enemy->_AIBehaviorManager = scheduler;
        if (!scheduler->Init(enemy)) {
            state.SkipWithError("the set-up class was not created");
            return;
        }
        // Set only once all parts are linked and the scheduler has its logic, just before the
        // enemy is registered.
        enemy->isInit = true;
        all->RegisteredEnemy(go, enemy);
    }
    const float dt = 1.0f / 60.0f;
    world.StepFrames(60, dt);  // every enemy has seen the player and is in battle
    int fighting = 0;
    // Adds one for each live entry in battle; an empty entry adds nothing and so makes the check
    // below fail.
    for (auto& [go, e] : all->allEnemy) fighting += e && e->isBattle;
    if (fighting != n) {
        state.SkipWithError("not every enemy saw the player");
        return;
    }
    for (auto _ : state) world.Step(dt);
    state.SetItemsProcessed(state.iterations() * n);
    // Inverting the rate gives time divided by (iterations / 60), which is seconds per frame times
    // 60. For example, 600 iterations in 2 s give 2 / 10 = 0.2, a fifth of a 60 Hz frame.
    state.counters["frame_fraction_of_16.7ms"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ProjectSettings::Current() = ProjectSettings();
}

}  // namespace

BENCHMARK(BM_EnemyAIFrame)->Arg(50)->Unit(benchmark::kMillisecond);
