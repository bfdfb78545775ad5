/*
 * Times physics queries, the transform sync and the character motor. The query runs build one
 * static scene before the timing loop, so setup stays out of the measurement, and they derive each
 * position from the iteration count. The static Physics calls sync transforms first while the
 * NoSync runs ask the PhysicsWorld directly, so comparing a pair shows the price of the sync. The
 * motor run builds its own room and drives Wanderer controllers through whole world steps.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/motor/MotorTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// 1,000 static colliders on a 32 x 32 grid, 3 units apart, boxes and spheres mixed.
std::unique_ptr<World> StaticScene() {
    auto world = std::make_unique<World>();
    RegisterMotorTypes();
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = world->CreateGameObject("S");
        // The last row is partial: i = 999 gives column 7 and row 31, so x = 21 and z = 93.
        go->transform()->set_position({(i % 32) * 3.0f, 0, (i / 32) * 3.0f});
        go->set_layer(i % 4);
        // A row has 32 columns, an even number, so boxes fill the odd columns and spheres the even
        // ones.
        if (i % 2) {
            go->AddComponent<BoxCollider>()->set_size({1.5f, 1.5f, 1.5f});
        } else {
            go->AddComponent<SphereCollider>()->set_radius(0.8f);
        }
    }
    // The NoSync runs depend on this sync to find the colliders where their transforms put them.
    Physics::SyncTransforms();
    return world;
}

void BM_OverlapSphere1000(benchmark::State& state) {
    auto world = StaticScene();
    std::array<Collider*, 20> buffer{};
    int i = 0, found = 0;
    for (auto _ : state) {
        // Steps of 3.1 over a grid of 3 vary the overlap: step 10 gives x = 31, 1 past the
        // collider at 30, and step 29 gives 89.9, 2.9 past the one at 87. The pattern repeats
        // after 900 queries.
        Vector3 p((i % 30) * 3.1f, 0.2f, ((i / 30) % 30) * 3.1f);
        found += Physics::OverlapSphereNonAlloc(p, 1.5f, buffer);
        ++i;
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OverlapSphere1000);

void BM_CapsuleCast1000(benchmark::State& state) {
    auto world = StaticScene();
    std::array<RaycastHit, 20> buffer{};
    int i = 0, found = 0;
    for (auto _ : state) {
        // Starts halfway between two columns. At x = 1.5 the capsule covers 1.1 to 1.9, while the
        // sphere at 0 ends at 0.8 and the box at 3 begins at 2.25, so the cast runs down a free
        // lane.
        Vector3 p((i % 30) * 3.0f + 1.5f, 0, -2);
        found += Physics::CapsuleCastNonAlloc(p + Vector3(0, -0.5f, 0), p + Vector3(0, 0.5f, 0), 0.4f,
                                              {0, 0, 1}, buffer, 10);
        ++i;
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_CapsuleCast1000);

// The same queries without the transform sync the static API does first (a motor's own queries).
void BM_CapsuleSweepNoSync1000(benchmark::State& state) {
    auto world = StaticScene();
    PhysicsWorld& pw = world->System<PhysicsWorld>();
    int i = 0, found = 0;
    RaycastHit hit;
    for (auto _ : state) {
        Vector3 p((i % 30) * 3.0f + 1.5f, 0, -2);
        // Same capsule as in BM_CapsuleCast1000: end centres 1 apart plus two radii of 0.4 make
        // the height of 1.8.
        found += pw.SweepClosest(QueryShape::Capsule(p, Quaternion::identity(), 0.4f, 1.8f), {0, 0, 1}, 10,
                                 QueryFilter{}, &hit, false);
        ++i;
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_CapsuleSweepNoSync1000);

void BM_OverlapSphereNoSync1000(benchmark::State& state) {
    auto world = StaticScene();
    PhysicsWorld& pw = world->System<PhysicsWorld>();
    std::vector<Collider*> out;
    int i = 0;
    size_t found = 0;
    for (auto _ : state) {
        Vector3 p((i % 30) * 3.1f, 0.2f, ((i / 30) % 30) * 3.1f);
        pw.Overlap(QueryShape::Sphere(p, 1.5f), QueryFilter{}, out);
        found += out.size();
        ++i;
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OverlapSphereNoSync1000);

void BM_SyncTransforms1000(benchmark::State& state) {
    auto world = StaticScene();
    // Nothing moves between the calls, so this is the cost of a sync over unchanged transforms.
    for (auto _ : state) Physics::SyncTransforms();
}
BENCHMARK(BM_SyncTransforms1000);

// Walks straight on and turns a quarter whenever it bumps into something.
class Wanderer : public Behaviour, public ICharacterController {
public:
    KinematicCharacterMotor* Motor = nullptr;
    Vector3 dir{1, 0, 0};
    void Awake() override {
        // The motor must already be on the object when this runs, since the result is used
        // unchecked; BM_MotorStep adds it before the Wanderer.
        Motor = GetComponent<KinematicCharacterMotor>();
        Motor->CharacterController = this;
    }
    void UpdateRotation(Quaternion& q, float) override { q = Quaternion::LookRotation(dir); }
    void UpdateVelocity(Vector3& v, float dt) override {
        // On stable ground the velocity is replaced, giving a steady speed of 4 along the slope;
        // in the air gravity adds up, 0.6 downwards per 0.02 step.
        if (Motor->GroundingStatus().IsStableOnGround)
            v = Motor->GetDirectionTangentToSurface(dir, Motor->GroundingStatus().GroundNormal) * 4.0f;
        else
            v += Vector3(0, -30, 0) * dt;
    }
    void BeforeCharacterUpdate(float) override {}
    void PostGroundingUpdate(float) override {}
    void AfterCharacterUpdate(float, const Vector3&) override {}
    bool IsColliderValidForCollisions(Collider*) override { return true; }
    void OnGroundHit(Collider*, const Vector3&, const Vector3&, HitStabilityReport&) override {}
    void OnMovementHit(Collider*, const Vector3& n, const Vector3&, HitStabilityReport& r) override {
        // Turns only for unstable surfaces met within 60 degrees of head-on. Heading (1, 0, 0)
        // becomes (0, 0, 1), which runs along the wall, so a repeated hit on it does not turn the
        // walker again.
        if (!r.IsStable && Vector3::Dot(n, dir) < -0.5f) dir = Vector3(-dir.z, 0, dir.x);
    }
    void ProcessHitStabilityReport(Collider*, const Vector3&, const Vector3&, const Vector3&,
                                   const Quaternion&, HitStabilityReport&) override {}
    void OnDiscreteCollisionDetected(Collider*) override {}
};

// One physics step (one frame of exactly the fixed step) of N motors in a 30 x 30 walled room.
void BM_MotorStep(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    World world;
    RegisterMotorTypes();
    world.time().fixedDeltaTime = 0.02f;
    auto box = [&world](Vector3 p, Vector3 s) {
        GameObject* go = world.CreateGameObject("Room");
        go->transform()->set_position(p);
        go->AddComponent<BoxCollider>()->set_size(s);
    };
    // The floor's top lies at y = 0, where the walkers start; the walls' inner faces lie at 15.
    box({0, -0.5f, 0}, {32, 1, 32});
    box({15.5f, 1.5f, 0}, {1, 3, 32});
    box({-15.5f, 1.5f, 0}, {1, 3, 32});
    box({0, 1.5f, 15.5f}, {32, 3, 1});
    box({0, 1.5f, -15.5f}, {32, 3, 1});
    for (int i = 0; i < n; ++i) {
        GameObject* go = world.CreateGameObject("Walker");
        go->transform()->set_position({-13.0f + (i % 10) * 2.8f, 0, -13.0f + (i / 10) * 2.8f});
        go->AddComponent<KinematicCharacterMotor>();
        auto* w = go->AddComponent<Wanderer>();
        float a = i * 2.39996f;
        w->dir = Vector3(std::cos(a), 0, std::sin(a));
    }
    world.StepFrames(50, 0.02f);  // settle on the ground and get going
    for (auto _ : state) world.Step(0.02f);
    // The inverted rate is seconds divided by iterations * n * 1e-6: 1,000 steps of 10 motors in
    // 0.5 s give 50 microseconds per motor.
    state.counters["per_motor_us"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MotorStep)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
