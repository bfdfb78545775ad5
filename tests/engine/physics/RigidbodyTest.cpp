/*
 * Checks how a physics step turns pushes, gravity and contacts into velocity and position. Each
 * test builds its own world, sets up bodies, steps the world and reads the results back from the
 * bodies and their transforms.
 */
#include <gtest/gtest.h>

#include "PhysicsTestUtil.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using namespace physics_test;

TEST(Rigidbody, ForceModesGravityAndKinematic) {
    World world;
    RegisterPhysicsTypes();
    world.time().fixedDeltaTime = 0.02f;
    struct Case {
        ForceMode mode;
        float mass;
        float expectedVx;  // after one 0.02 s step of a push of 10
    } cases[] = {
        {ForceMode::Force, 2, 10.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 2, 10.0f * 0.02f},
        {ForceMode::Impulse, 2, 10.0f / 2},
        {ForceMode::VelocityChange, 2, 10.0f},
    };
    for (const Case& c : cases) {
        GameObject* go = world.CreateGameObject("Body");
        auto* body = go->AddComponent<Rigidbody>();
        body->set_mass(c.mass);
        body->useGravity = false;
        body->AddForce({10, 0, 0}, c.mode);
        world.Step(0.02f);
        EXPECT_NEAR(body->velocity.x, c.expectedVx, 1e-4f) << static_cast<int>(c.mode);
        // Position moves by the velocity after the push, not before it: Force gives 10 / 2 * 0.02
        // = 0.1, then 0.1 * 0.02 = 0.002, where the old velocity of 0 would give no movement.
        EXPECT_NEAR(go->transform()->position().x, c.expectedVx * 0.02f, 1e-4f);
        Object::Destroy(go);
    }
    GameObject* go = world.CreateGameObject("Falling");
    auto* body = go->AddComponent<Rigidbody>();
    world.Step(0.02f);
    EXPECT_NEAR(body->velocity.y, -9.81f * 0.02f, 1e-4f);
    body->set_isKinematic(true);
    // Taken after the first step, which has already moved the body; from here on gravity must not
    // shift it at all.
    Vector3 at = go->transform()->position();
    world.StepFrames(3, 0.02f);
    EXPECT_EQ(go->transform()->position(), at);
}

TEST(Rigidbody, FastBodyStopsOnThinWallSide) {
    World world;
    RegisterPhysicsTypes();
    MakeBox(world, "Wall", {0, 0, 0}, {1, 10, 10});
    SphereCollider* ball = MakeSphere(world, "Ball", {-3, 0, 0}, 0.5f);
    auto* body = ball->gameObject()->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->velocity = {20, 0, 0};  // 0.4 a step: lands inside the wall's near half and is pushed back
    // Unhindered, 30 steps of 0.4 would carry the ball from -3 to 9. Touching the near face at
    // -0.5 puts its centre at -1, so -0.9 allows 0.1 of overlap.
    world.StepFrames(30);
    EXPECT_LT(ball->transform()->position().x, -0.9f);
}
