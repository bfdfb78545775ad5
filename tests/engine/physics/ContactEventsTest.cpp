/*
 * Records the contact callbacks that colliders deliver and compares them, in order, with the
 * expected sequence. Recorders on both sides of a contact append to one shared log, so a test sees
 * who was told and who was told first. The trigger tests move a kinematic ball by hand and step
 * the world once per change, clearing the log between steps; the last test lets a body fall under
 * simulation instead.
 */
#include <gtest/gtest.h>

#include "PhysicsTestUtil.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using namespace physics_test;

namespace {

// Writes every contact callback it hears as "Enter:Name" and so on.
class Recorder : public Behaviour {
public:
    // Not owned, and shared by several recorders; while it is null, callbacks are dropped.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider* c) override { Add("TEnter", c->name()); }
    void OnTriggerStay(Collider* c) override { Add("TStay", c->name()); }
    void OnTriggerExit(Collider* c) override { Add("TExit", c->name()); }
    void OnCollisionEnter(const Collision& c) override { Add("CEnter", c.collider->name()); }
    void OnCollisionStay(const Collision& c) override { Add("CStay", c.collider->name()); }
    void OnCollisionExit(const Collision& c) override { Add("CExit", c.collider->name()); }

private:
    // The listener comes first and the other party last: "Zone.TEnter:Ball" means that Zone was
    // told about Ball.
    void Add(const char* what, const std::string& other) {
        if (log) log->push_back(gameObject()->name() + "." + what + ":" + other);
    }
};

// A kinematic ball that the test moves through a trigger box; both carry recorders.
class TriggerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPhysicsTypes();
        // Equal to the frame time used by Step(), so that one call advances physics by one step; a
        // second step would add Stay entries to the log.
        world.time().fixedDeltaTime = 1.0f / 60.0f;
        // A trigger on layer 0 that spans -1 to 1 on each axis. The ball starts at x = 5 on layer
        // 9, well outside.
        zone = MakeBox(world, "Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
        zone->gameObject()->AddComponent<Recorder>()->log = &log;
        ball = MakeSphere(world, "Ball", {5, 0, 0}, 0.5f, 9);
        // Kinematic, so the ball stays where MoveBall puts it, while still supplying the body that
        // a trigger contact needs.
        ball->gameObject()->AddComponent<Rigidbody>()->set_isKinematic(true);
        ball->gameObject()->AddComponent<Recorder>()->log = &log;
    }
    void Step() { world.Step(1.0f / 60.0f); }
    void MoveBall(float x) { ball->transform()->set_position({x, 0, 0}); }
    World world;
    std::vector<std::string> log;
    BoxCollider* zone = nullptr;
    SphereCollider* ball = nullptr;
};

}  // namespace

TEST_F(TriggerFixture, EnterStayExitAcrossSteps) {
    Step();
    EXPECT_TRUE(log.empty());
    // The ball now spans x = 0 to 1, within the zone.
    MoveBall(0.5f);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Zone.TEnter:Ball", "Ball.TEnter:Zone"}));
    log.clear();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Zone.TStay:Ball", "Ball.TStay:Zone"}));
    log.clear();
    MoveBall(5);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Zone.TExit:Ball", "Ball.TExit:Zone"}));
    log.clear();
    Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerFixture, DisablingOrDestroyingMidContactEndsIt) {
    MoveBall(0);
    Step();
    log.clear();
    zone->set_enabled(false);  // the zone's own recorder is still enabled and hears it too
    // Checked before any step: disabling a collider delivers the exits at once, to both sides.
    EXPECT_EQ(log, (std::vector<std::string>{"Zone.TExit:Ball", "Ball.TExit:Zone"}));
    log.clear();
    Step();
    EXPECT_TRUE(log.empty());
    // The overlap was there all along, but enabling the collider again starts a new contact, so
    // the next step reports Enter and not Stay.
    zone->set_enabled(true);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Zone.TEnter:Ball", "Ball.TEnter:Zone"}));
    log.clear();
    Object::Destroy(ball->gameObject());
    Step();  // the destroyed side hears nothing; the zone hears the exit when it goes
    EXPECT_EQ(log, (std::vector<std::string>{"Zone.TExit:Ball"}));
    log.clear();
    Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerFixture, NeedsABodyAndRespectsTheLayerMatrix) {
    // Two static colliders never report.
    BoxCollider* other = MakeBox(world, "Static", {0, 0, 0}, {1, 1, 1});
    // This box overlaps the zone, while the ball is still away at x = 5, so the only touching pair
    // has no body.
    other->gameObject()->AddComponent<Recorder>()->log = &log;
    Step();
    EXPECT_TRUE(log.empty());
    Physics::IgnoreLayerCollision(0, 9);
    MoveBall(0);
    Step();
    EXPECT_TRUE(log.empty());
    // Lifting the ignore lets the existing overlap begin as a contact on the next step, without
    // the ball moving. It also restores the matrix, which is reached through static calls and not
    // through this world.
    Physics::IgnoreLayerCollision(0, 9, false);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Zone.TEnter:Ball", "Ball.TEnter:Zone"}));
}

TEST_F(TriggerFixture, ALayerChangeBetweenStepsStartsOrEndsTheContact) {
    // The ball rests inside the zone throughout: only its layer changes.
    Physics::IgnoreLayerCollision(0, 9);
    MoveBall(0);
    Step();
    EXPECT_TRUE(log.empty()) << "layer 9 ignores the zone's layer";
    struct Case {
        int layer;
        std::vector<std::string> heard;
    };
    // The rows are one continuous sequence, each relying on the contact state left by the row
    // before, so their order matters. The first 0 starts the contact and the second continues it;
    // likewise the first 9 ends it and the second is silent.
    const Case cases[] = {
        {0, {"Zone.TEnter:Ball", "Ball.TEnter:Zone"}},
        {0, {"Zone.TStay:Ball", "Ball.TStay:Zone"}},
        {9, {"Zone.TExit:Ball", "Ball.TExit:Zone"}},
        {9, {}},
        {0, {"Zone.TEnter:Ball", "Ball.TEnter:Zone"}},
    };
    for (const Case& c : cases) {
        log.clear();
        ball->gameObject()->set_layer(c.layer);
        Step();
        EXPECT_EQ(log, c.heard) << "on layer " << c.layer;
    }
    // Undoes the ignore set at the top, so that it does not carry over into other tests.
    Physics::IgnoreLayerCollision(0, 9, false);
}

TEST(ContactEvents, FallingBodyCollidesWithGroundAndRests) {
    World world;
    RegisterPhysicsTypes();
    std::vector<std::string> log;
    BoxCollider* ground = MakeBox(world, "Ground", {0, -0.5f, 0}, {10, 1, 10});
    ground->gameObject()->AddComponent<Recorder>()->log = &log;
    SphereCollider* ball = MakeSphere(world, "Ball", {0, 2, 0}, 0.5f);
    auto* body = ball->gameObject()->AddComponent<Rigidbody>();
    ball->gameObject()->AddComponent<Recorder>()->log = &log;
    world.StepFrames(90);
    // The ground's top is at y = 0, so a ball of radius 0.5 rests with its centre at 0.5.
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(body->velocity.y, 0.0f, 0.5f);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "Ground.CEnter:Ball");
    EXPECT_EQ(log[1], "Ball.CEnter:Ground");
    // Still a Stay after the last frame: the resting contact has not ended, and the ball is told
    // after the ground, as it was on Enter.
    EXPECT_EQ(log.back(), "Ball.CStay:Ground");
    // Switched to kinematic (ragdoll off), the body stops reporting collisions with statics.
    Rigidbody::SetKinematicBelow(ball->gameObject(), true, false);
    // Cleared after the switch, so the exits expected below come from the following steps and not
    // from the call itself. Two frames also show that each side hears its exit just once.
    log.clear();
    world.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Ground.CExit:Ball", "Ball.CExit:Ground"}));
}
