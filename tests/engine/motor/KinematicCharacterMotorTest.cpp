/*
 * Drives KinematicCharacterMotor in a small physics world and checks where the capsule ends up,
 * what ground it reports and which calls its controller gets. A typical test adds boxes and a
 * WalkController, sets a velocity, advances the world with Run and reads the transform and
 * grounding status. Expected distances come from speed times 0.02 s per step, less the capsule
 * radius of 0.5 where a wall stops it.
 */
#include <gtest/gtest.h>

#include <array>

#include "MotorTestUtil.h"
#include "engine/core/JsonFields.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace motor_test;

namespace {

constexpr float kStep = 0.02f;  // one physics step per frame

// Gives each test a World of its own with a floor in it. The fixed time step equals the frame time
// passed to StepFrames, so Run counts physics steps and Run(50) is one second.
class MotorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterMotorTypes();
        world.time().fixedDeltaTime = kStep;
        // Centred at -0.5 and 1 high, the floor has its top at y = 0, the height at which a
        // standing character's position is expected.
        floor = Box(world, "Floor", {0, -0.5f, 0}, {100, 1, 100});
    }
    void Run(int steps) { world.StepFrames(steps, kStep); }
    Vector3 Pos(WalkController* c) { return c->transform()->position(); }
    World world;
    BoxCollider* floor = nullptr;
};

}  // namespace

TEST_F(MotorFixture, StandsOnFlatGroundAndCallsControllerInOrder) {
    // Starts above the floor, so it has to fall and settle first. Logging is switched on after
    // that, which keeps the log to one step at rest.
    WalkController* c = Character(world, {0, 0.3f, 0});
    Run(20);
    EXPECT_NEAR(Pos(c).y, 0.0f, 0.02f);
    EXPECT_TRUE(c->Motor->GroundingStatus().IsStableOnGround);
    EXPECT_NEAR(c->Motor->GroundingStatus().GroundNormal.y, 1.0f, 1e-3f);
    EXPECT_EQ(c->Motor->GroundingStatus().GroundCollider, floor);
    c->logCalls = true;
    Run(1);
    // The ground is probed and judged before the controller is asked for rotation and velocity, so
    // it can choose them knowing whether it stands. The comparison is exact: a further probe or a
    // changed order fails here.
    EXPECT_EQ(c->calls, (std::vector<std::string>{"Before", "GroundHit", "Stability", "PostGrounding",
                                                  "Rotation", "Velocity", "After", "AfterMove"}));
    float y = Pos(c).y;
    Run(50);
    EXPECT_NEAR(Pos(c).y, y, 1e-4f);  // no drift at rest
}

TEST_F(MotorFixture, WallStopsAndSlidesWithoutTunnellingAtAnySpeed) {
    Box(world, "Wall", {3, 1, 0}, {0.2f, 2, 20});  // near face at x = 2.9
    struct Case {
        float speed;
    } cases[] = {{5}, {40}, {200}};  // up to 4 units a step, far more than the wall is thick
    for (const Case& k : cases) {
        WalkController* c = Character(world, {0, 0, 0});
        Run(2);
        // The z part runs along the wall; the capsule has to lose its speed into the wall and keep
        // this.
        c->walk = {k.speed, 0, 2};
        Run(40);
        // The centre should stop one radius before the face, at 2.9 - 0.5 = 2.4. The band from
        // 2.35 to 2.42 rejects both sinking in and stopping early.
        EXPECT_LT(Pos(c).x, 2.9f - 0.5f + 0.02f) << k.speed;
        EXPECT_GT(Pos(c).x, 2.9f - 0.5f - 0.05f) << k.speed;
        EXPECT_GT(Pos(c).z, 1.0f) << k.speed;  // kept sliding along the wall
        EXPECT_TRUE(c->Motor->GroundingStatus().IsStableOnGround);
        // The cases share one world, so the old character has to go before the next one starts;
        // the step after the destroy falls between the two.
        Object::Destroy(c->gameObject());
        Run(1);
    }
}

TEST_F(MotorFixture, ClimbsStepsUpToMaxStepHeightOnly) {
    struct Case {
        float height;
        bool climbs;
    } cases[] = {{0.2f, true}, {0.45f, true}, {0.7f, false}};
    for (const Case& k : cases) {
        // Centred at half its height, the box rests on the floor with its top at k.height.
        BoxCollider* step = Box(world, "Step", {5, k.height / 2, 0}, {4, k.height, 4});  // front at x = 3
        WalkController* c = Character(world, {0, 0, 0});
        Run(2);
        c->walk = {4, 0, 0};
        // 60 steps at 4 units a second are at most 4.8 units: enough to mount the step at x = 3,
        // not enough to reach its far edge at x = 7.
        Run(60);
        if (k.climbs) {
            EXPECT_NEAR(Pos(c).y, k.height, 0.03f) << k.height;
            EXPECT_GT(Pos(c).x, 3.5f) << k.height;
            EXPECT_TRUE(c->Motor->GroundingStatus().IsStableOnGround);
        } else {
            EXPECT_NEAR(Pos(c).y, 0.0f, 0.03f) << k.height;
            // With a radius of 0.5 the capsule meets the front at x = 2.5; the rest is slack.
            EXPECT_LT(Pos(c).x, 2.6f) << k.height;
        }
        Object::Destroy(c->gameObject());
        Object::Destroy(step->gameObject());
        Run(1);
    }
}

TEST_F(MotorFixture, WalksUpGentleSlopesAndIsRefusedBySteepOnes) {
    struct Case {
        float angle;
        bool climbs;
    } cases[] = {{30, true}, {70, false}};
    for (const Case& k : cases) {
        // A long thin board tilted about z, rising towards +x, its lower end buried in the floor.
        float len = 20;
        float a = k.angle * 3.14159265f / 180;
        // Places the board by its lower end: going back half the length along the slope from this
        // centre leads to (2, -0.1), just under the floor's surface. The character thus meets a
        // slope and not the board's end, whatever the angle.
        Vector3 center(2 + std::cos(a) * len / 2, std::sin(a) * len / 2 - 0.1f, 0);
        BoxCollider* ramp = Box(world, "Ramp", center, {len, 0.2f, 6}, {0, 0, k.angle});
        WalkController* c = Character(world, {0, 0, 0});
        Run(2);
        c->walk = {4, 0, 0};
        Run(80);
        if (k.climbs) {
            EXPECT_GT(Pos(c).y, 1.5f) << k.angle;
        } else {
            // The capsule may be lifted a little at the foot of the slope, but it must not gain
            // height or ground along it.
            EXPECT_LT(Pos(c).y, 0.6f) << k.angle;
            EXPECT_LT(Pos(c).x, 2.5f) << k.angle;
        }
        Object::Destroy(c->gameObject());
        Object::Destroy(ramp->gameObject());
        Run(1);
    }
}

TEST_F(MotorFixture, FallsAndLands) {
    WalkController* c = Character(world, {0, 5, 0});
    Run(1);
    EXPECT_FALSE(c->Motor->GroundingStatus().FoundAnyGround);
    bool landed = false;
    // Steps one at a time to catch the first stable step. The status before it has to be unstable,
    // which shows that LastGroundingStatus holds the previous step and not a copy of the current
    // one.
    for (int i = 0; i < 100 && !landed; ++i) {
        Run(1);
        landed = c->Motor->GroundingStatus().IsStableOnGround;
        if (landed) {
            EXPECT_FALSE(c->Motor->LastGroundingStatus().IsStableOnGround);
        }
    }
    ASSERT_TRUE(landed);
    EXPECT_NEAR(Pos(c).y, 0.0f, 0.02f);
    EXPECT_GT(Pos(c).y, -0.001f);
    // Jumping: ungrounded for the given time, then back on the ground.
    c->Motor->ForceUnground(0.1f);
    c->impulse = {0, 5, 0};
    Run(1);
    EXPECT_FALSE(c->Motor->GroundingStatus().FoundAnyGround);
    // 5 units a second for one step is 0.1; half of that leaves room for gravity.
    EXPECT_GT(Pos(c).y, 0.05f);
    Run(60);
    EXPECT_TRUE(c->Motor->GroundingStatus().IsStableOnGround);
}

TEST_F(MotorFixture, SetPositionAppliesAtOnceAndMovedTransformsAreAdopted) {
    WalkController* c = Character(world, {0, 0, 0});
    Run(3);
    c->Motor->SetPositionAndRotation({10, 0, 4}, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Pos(c), Vector3(10, 0, 4));
    EXPECT_EQ(c->Motor->TransientPosition(), Vector3(10, 0, 4));
    // A yaw of 90 turns forward to +x, so the rotation has been taken over without a step as well.
    EXPECT_NEAR(c->Motor->CharacterForward().x, 1.0f, 1e-4f);
    // Queries see the capsule at its new place before any step.
    EXPECT_EQ(Physics::OverlapSphere({10, 1, 4}, 0.1f).size(), 1u);
    Run(1);
    EXPECT_NEAR(Pos(c).x, 10.0f, 1e-4f);
    // Moves the transform behind the motor's back. The motor has to start its step from there
    // instead of writing its own stored position over it.
    c->transform()->set_position({-5, 0, 0});
    Run(1);
    EXPECT_NEAR(Pos(c).x, -5.0f, 1e-4f);
    // Small turns made on the transform by other code are kept, not overwritten.
    for (int i = 0; i < 10; ++i) {
        // Ten turns of 0.05 degrees on top of the yaw of 90 make 90.5. A coarse comparison in the
        // motor would take such a turn for no change and undo it each time.
        c->transform()->Rotate(Vector3(0, 0.05f, 0));
        Run(1);
    }
    EXPECT_NEAR(c->transform()->eulerAngles().y, 90.5f, 0.01f);
    EXPECT_EQ(c->Motor->TransientPosition().x, Pos(c).x);
}

TEST_F(MotorFixture, IgnoredCollidersAndLayersArePassedThrough) {
    BoxCollider* wall = Box(world, "Wall", {3, 1, 0}, {0.2f, 2, 20});
    WalkController* c = Character(world, {0, 0, 0});
    // The controller can exclude single colliders; 40 steps at 10 units a second are 8 units, well
    // past the wall at 3.
    c->ignored.push_back(wall);
    Run(2);
    c->walk = {10, 0, 0};
    Run(40);
    EXPECT_GT(Pos(c).x, 5.0f);
    // Back on the other side, the wall on a layer the motor does not collide with.
    c->ignored.clear();
    // The list is cleared first, so from here on the layer mask alone decides whether the wall
    // blocks.
    c->Motor->SetPosition({0, 0, 0});
    wall->gameObject()->set_layer(4);
    // The mask has one bit per layer, and this one has all bits set but that of layer 4.
    c->Motor->Settings.CollidableLayers = ~(1 << 4);
    Run(40);
    EXPECT_GT(Pos(c).x, 5.0f);
    c->Motor->SetPosition({0, 0, 0});
    // -1 sets all bits again, so the same wall has to stop the character near x = 2.4.
    c->Motor->Settings.CollidableLayers = -1;
    Run(40);
    EXPECT_LT(Pos(c).x, 2.5f);
}

TEST_F(MotorFixture, SolvingSwitchesAndCapsuleChanges) {
    Box(world, "Wall", {3, 1, 0}, {0.2f, 2, 20});
    WalkController* c = Character(world, {0, 0, 0});
    Run(2);
    c->Motor->SetGroundSolvingActivation(false);
    c->Motor->SetMovementCollisionsSolvingActivation(false);
    // With ground and collisions switched off nothing would hold the character up, so gravity has
    // to go too for it to stay level.
    c->gravity = Vector3::zero();
    c->walk = {10, 0, 0};
    Run(40);
    EXPECT_FALSE(c->Motor->GroundingStatus().FoundAnyGround);
    EXPECT_GT(Pos(c).x, 5.0f);  // straight through the wall
    c->Motor->SetGroundSolvingActivation(true);
    c->Motor->SetMovementCollisionsSolvingActivation(true);
    // The arguments are radius, height and the height of the centre. A centre at 0.5 with a height
    // of 1 keeps the foot at the character's position.
    c->Motor->SetCapsuleDimensions(0.25f, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(c->Motor->Capsule->height(), 1.0f);
    EXPECT_FLOAT_EQ(c->Motor->Capsule->center().y, 0.5f);
    // The new top is at 1.0 above the position and the sphere starts at 1.5. Finding nothing shows
    // that the physics scene has the smaller capsule, not just the component's fields.
    EXPECT_TRUE(Physics::OverlapSphere(Pos(c) + Vector3(0, 1.6f, 0), 0.1f).empty());
}

TEST_F(MotorFixture, CharacterOverlapSkipsSelfAndFiltersLayersAndTriggers) {
    WalkController* c = Character(world, {0, 0, 0});
    // The zone spans z = 0.3 to 0.5 and so reaches into the capsule; being a trigger, it can
    // overlap without pushing the character away.
    BoxCollider* zone = Box(world, "Ladder", {0, 1, 0.4f}, {1, 2, 0.2f});
    zone->set_isTrigger(true);
    zone->gameObject()->set_layer(7);
    Run(2);
    std::array<Collider*, 8> found{};
    Vector3 p = c->Motor->TransientPosition();
    Quaternion r = c->Motor->TransientRotation();
    // The caller owns the buffer. Hits are written from its front, and the return value says how
    // many there are.
    EXPECT_EQ(c->Motor->CharacterOverlap(p, r, found, 1 << 7, QueryTriggerInteraction::Collide), 1);
    EXPECT_EQ(found[0], zone);
    EXPECT_EQ(c->Motor->CharacterOverlap(p, r, found, 1 << 7, QueryTriggerInteraction::Ignore), 0);
    EXPECT_EQ(c->Motor->CharacterOverlap(p, r, found, 1 << 0, QueryTriggerInteraction::Collide), 0);
    c->ignored.push_back(zone);
    // The mask takes in all layers, yet the count is 0: the motor's own capsule, the floor it
    // stands on and the ignored zone all stay out.
    EXPECT_EQ(c->Motor->CharacterOverlap(p, r, found, -1, QueryTriggerInteraction::Collide), 0);
}

TEST_F(MotorFixture, PushedOutOfOverlapsAndMotorsBlockEachOther) {
    WalkController* a = Character(world, {0, 0, 0});
    WalkController* b = Character(world, {4, 0, 0});
    Run(2);
    a->walk = {3, 0, 0};
    Run(60);
    // The capsules touch when their centres are two radii apart, at x = 4 - 1 = 3. The next check
    // shows that b is not shoved along.
    EXPECT_LT(Pos(a).x, 3.05f);  // stopped by b's capsule (radius 0.5 each)
    EXPECT_NEAR(Pos(b).x, 4.0f, 1e-3f);
    // Dropped into a box, the motor is pushed out and tells its controller.
    a->walk = Vector3::zero();
    Box(world, "Crate", {-5, 0.5f, 0}, {1, 1, 1});
    // The crate spans x = -5.5 to -4.5. With its centre at -5.4 the capsule reaches 0.6 past the
    // near face, and the way out is to x = -6.
    a->Motor->SetPosition({-5.4f, 0, 0});
    a->logCalls = true;
    Run(1);
    // Looks for the overlap call anywhere in the log, since its place among the other calls is not
    // the point here.
    EXPECT_NE(std::find(a->calls.begin(), a->calls.end(), "Discrete"), a->calls.end());
    Run(5);
    EXPECT_LT(Pos(a).x, -5.95f);
}

namespace {

// Answers only what every controller must: the rest of the calls are the interface's defaults.
class SlideController : public Behaviour, public ICharacterController {
public:
    // Handed to the motor unchanged on each step, with no gravity in it, so the expected path is
    // simply 1 unit a second along x.
    Vector3 velocity{1, 0, 0};
    void UpdateRotation(Quaternion&, float) override {}
    void UpdateVelocity(Vector3& v, float) override { v = velocity; }
};

}  // namespace

TEST_F(MotorFixture, AControllerAnsweringOnlyRotationAndVelocityDrivesTheMotor) {
    GameObject* go = world.CreateGameObject("Slider");
    go->transform()->set_position({0, 0.01f, 0});
    auto* motor = go->AddComponent<KinematicCharacterMotor>();
    auto* c = go->AddComponent<SlideController>();
    // The motor calls whatever this points to, so it is set before the first step.
    motor->CharacterController = c;
    Run(50);
    EXPECT_NEAR(go->transform()->position().x, 1.0f, 0.05f);
    // The slider starts 0.01 above the floor and has no downward velocity, so the motor has to
    // find the ground by its own probing.
    EXPECT_TRUE(motor->GroundingStatus().IsStableOnGround);
    EXPECT_EQ(motor->BaseVelocity(), Vector3(1, 0, 0));
}

TEST_F(MotorFixture, TuningValuesLoadUnderTheMotorsOwnFieldNames) {
    struct Case {
        const char* field;
        Json value;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        bool (*holds)(const CharacterMotorSettings&);
    };
    // JSON holds 0.35 as a double; narrowed to float it equals 0.35f exactly, so == is fine here.
    // The mask 513 is 512 + 1, bits 0 and 9, and checks more than a single low bit.
    const Case cases[] = {
        {"MaxStepHeight", 0.35, [](const CharacterMotorSettings& s) { return s.MaxStepHeight == 0.35f; }},
        {"MaxStableSlopeAngle", 45,
         [](const CharacterMotorSettings& s) { return s.MaxStableSlopeAngle == 45; }},
        {"StableGroundLayers", 1, [](const CharacterMotorSettings& s) { return s.StableGroundLayers == 1; }},
        {"CollidableLayers", 513, [](const CharacterMotorSettings& s) { return s.CollidableLayers == 513; }},
        {"StepHandling", false, [](const CharacterMotorSettings& s) { return !s.StepHandling; }},
        {"CapsuleRadius", 0.35, [](const CharacterMotorSettings& s) { return s.CapsuleRadius == 0.35f; }},
    };
    for (const Case& c : cases) {
        // A new motor for each case keeps a value loaded earlier from hiding a field that was not
        // read.
        auto* motor = world.CreateGameObject(c.field)->AddComponent<KinematicCharacterMotor>();
        Json fields = {{c.field, c.value}};
        JsonFieldReader reader(fields);
        motor->Fields(reader);
        EXPECT_TRUE(c.holds(motor->Settings)) << c.field;
    }
    // The capsule follows its loaded dimensions.
    auto* motor = world.CreateGameObject("Sized")->AddComponent<KinematicCharacterMotor>();
    Json fields = {{"CapsuleRadius", 0.35}, {"CapsuleHeight", 1.8}, {"CapsuleYOffset", 0.9}};
    JsonFieldReader reader(fields);
    motor->Fields(reader);
    // No step runs between loading and this check, so reading the fields must itself resize the
    // capsule.
    EXPECT_FLOAT_EQ(motor->Capsule->radius(), 0.35f);
    EXPECT_FLOAT_EQ(motor->Capsule->height(), 1.8f);
}
