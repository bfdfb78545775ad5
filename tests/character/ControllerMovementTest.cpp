/*
 * Drives the character controller and its motor through a stepped world and checks where the body
 * ends up when walking, sprinting, jumping, crouching, falling, dodging or being pushed. A typical
 * test spawns a character, feeds inputs through Run for some steps of 0.02 s, then reads the
 * motor, the transform, the controller's flags or the animator. Others call a controller method
 * directly to check one formula without the physics around it. Loops that spawn a character per
 * case destroy the old one and step the world before the next.
 */
#include <cmath>

#include "ControllerTestUtil.h"
#include "engine/core/Object.h"
#include "foundation/Dir_Type.h"

using namespace ctrltest;

TEST_F(ControllerFixture, WalksCameraRelativeAtStableSpeedAndFacesTheMove) {
    // dir is the expected unit direction in world space, with h along x and v along z at yaw 0.
    // Input (3, 4) has length 5 and is cut to (0.6, 0.8).
    struct Case {
        float cameraYaw, h, v;
        Vector3 dir;
    } cases[] = {
        {0, 0, 1, {0, 0, 1}},
        {90, 0, 1, {1, 0, 0}},       // camera turned right: forward input goes +x
        {0, -1, 0, {-1, 0, 0}},      // strafe left
        {0, 3, 4, {0.6f, 0, 0.8f}},  // over-long input is cut to length 1
    };
    for (const Case& k : cases) {
        Spawn({0, 0, 0}, false);
        ctrl->_OrientationMethod = OrientationMethod::TowardsMovement;
        PlayerCharacterInputs in = Move(k.h, k.v);
        in.MoveAmount = 1;
        in.CameraRotation = Quaternion::Euler(0, k.cameraYaw, 0);
        Run(50, in);  // 1 s: well past the velocity smoothing
        // The same 10 is expected in each row, so over-long input changes the direction but must
        // not buy extra speed.
        EXPECT_NEAR(motor->BaseVelocity().magnitude(), 10.0f, 0.05f) << k.cameraYaw << " " << k.h;
        Vector3 moved = Pos();
        EXPECT_NEAR(moved.normalized().x, k.dir.x, 0.02f) << k.cameraYaw << " " << k.h;
        EXPECT_NEAR(moved.normalized().z, k.dir.z, 0.02f) << k.cameraYaw << " " << k.h;
        EXPECT_NEAR(moved.y, 0, 0.02f);
        EXPECT_GT(Vector3::Dot(ctrl->transform()->forward(), k.dir), 0.99f) << k.cameraYaw << " " << k.h;
        EXPECT_FALSE(ctrl->isInAir);
        Object::Destroy(ctrl->gameObject());
        // Stepping after Destroy lets the removal take effect before the next case spawns at the
        // same origin, where two capsules would overlap.
        world.Step(dt);
    }
}

TEST_F(ControllerFixture, SprintUsesSprintSpeedAndCanMoveFalseStopsDead) {
    Spawn({0, 0, 0}, false);
    ctrl->MaxSprintStableMoveSpeed = 16;
    PlayerCharacterInputs in = Move(0, 1);
    in.Sprint = true;
    Run(50, in);
    EXPECT_TRUE(ctrl->isSprint);
    EXPECT_NEAR(motor->BaseVelocity().magnitude(), 16.0f, 0.1f);

    ctrl->CanMove = false;
    Run(1, in);
    // Compared exactly and after a single step: the stop must bypass the velocity smoothing, not
    // fade towards zero.
    EXPECT_EQ(motor->BaseVelocity(), Vector3::zero());
    float z = Pos().z;
    Run(10, in);
    EXPECT_NEAR(Pos().z, z, 1e-4f);
}

TEST_F(ControllerFixture, StandingStillDoesNotTurnUntilATurnBehindWasSeen) {
    Spawn({0, 0, 0}, false);
    Run(5);
    Quaternion before = ctrl->transform()->rotation();
    PlayerCharacterInputs in;
    in.CameraRotation = Quaternion::Euler(0, 60, 0);  // look input changes, no move, no action
    Run(20, in);
    EXPECT_LT(Quaternion::Angle(before, ctrl->transform()->rotation()), 0.01f);
    EXPECT_FALSE(ctrl->isTurn);

    in.CameraRotation = Quaternion::Euler(0, 180, 0);  // behind: a turn is seen and never forgotten
    Run(1, in);
    EXPECT_TRUE(ctrl->isTurn);
    in.CameraRotation = Quaternion::Euler(0, 90, 0);
    // The 60 degree look earlier left the body still. With a turn seen, a look of 90 degrees now
    // rotates it to +x without any move input.
    Run(60, in);
    EXPECT_GT(Vector3::Dot(ctrl->transform()->forward(), {1, 0, 0}), 0.99f);
}

TEST_F(ControllerFixture, JumpRisesLandsAndIsRefusedDuringABaseLayerAction) {
    Spawn({0, 0, 0});
    Run(3);
    PlayerCharacterInputs in;
    in.JumpDown = true;
    Run(1, in);
    float peak = 0;
    bool wasInAir = false;
    // Rising at 10 against gravity 30 gives about 0.67 s of flight, some 33 steps, so 60 steps
    // cover the jump and the landing.
    for (int i = 0; i < 60; ++i) {
        Run(1);
        peak = std::max(peak, Pos().y);
        wasInAir = wasInAir || ctrl->isInAir;
    }
    EXPECT_TRUE(wasInAir);
    EXPECT_NEAR(peak, 10.0f * 10.0f / (2 * 30.0f), 0.3f);  // JumpUpSpeed 10 against gravity 30
    EXPECT_NEAR(Pos().y, 0, 0.02f);
    EXPECT_TRUE(motor->GroundingStatus().IsStableOnGround);

    // A second jump after landing works again (the jump was given back on the ground) once the
    // landing action has handed back to locomotion.
    handler->set_isInteracting_Base(false);
    in.JumpDown = true;
    Run(1, in);
    // After 0.1 s the height is about 10 x 0.1 - 15 x 0.01 = 0.85, clear of the 0.5 checked next.
    Run(5);
    EXPECT_GT(Pos().y, 0.5f);
    Run(60);

    handler->set_isInteracting_Base(true);
    // The refused request must also be dropped. If it stayed pending, the jump would fire as soon
    // as the action ended.
    Run(1, in);
    Run(10);
    EXPECT_NEAR(Pos().y, 0, 0.02f);
    EXPECT_FALSE(ctrl->_jumpRequested);
}

TEST_F(ControllerFixture, CrouchShrinksTheCapsuleAndStandingUpRestoresItUnlessObstructed) {
    Spawn({0, 0, 0}, false);
    // Radius 0.4 and height 1.8 differ from the crouched 0.5 and 1.0, so the checks at the end can
    // tell a restored capsule from an untouched one.
    motor->SetCapsuleDimensions(0.4f, 1.8f, 0.9f);  // this character's own standing capsule
    Run(2);
    PlayerCharacterInputs in;
    in.CrouchDown = true;
    Run(2, in);
    EXPECT_NEAR(motor->Settings.CapsuleHeight, 1.0f, 1e-5f);
    EXPECT_NEAR(motor->Settings.CapsuleYOffset, 0.5f, 1e-5f);
    EXPECT_NEAR(motor->Settings.CapsuleRadius, 0.5f, 1e-5f);
    EXPECT_NEAR(ctrl->MeshRoot->localScale().y, 0.5f, 1e-5f);

    // A low ceiling above the crouched head keeps the character down.
    BoxCollider* ceiling = Box("Ceiling", {0, 1.6f, 0}, {4, 0.2f, 4});
    in = {};
    in.CrouchUp = true;
    // The ceiling's underside is at 1.6 - 0.1 = 1.5, above the crouched height of 1.0 but below
    // the standing 1.8, so the character fits only while crouched.
    Run(5, in);
    EXPECT_TRUE(ctrl->_isCrouching);
    EXPECT_NEAR(motor->Settings.CapsuleHeight, 1.0f, 1e-5f);
    EXPECT_NEAR(ctrl->MeshRoot->localScale().y, 0.5f, 1e-5f);

    Object::Destroy(ceiling->gameObject());
    // No new CrouchUp is sent: the earlier request is still pending and goes through once the
    // space is free.
    Run(3);
    EXPECT_FALSE(ctrl->_isCrouching);
    EXPECT_NEAR(motor->Settings.CapsuleRadius, 0.4f, 1e-5f);
    EXPECT_NEAR(motor->Settings.CapsuleHeight, 1.8f, 1e-5f);
    EXPECT_NEAR(motor->Settings.CapsuleYOffset, 0.9f, 1e-5f);
    EXPECT_NEAR(ctrl->MeshRoot->localScale().y, 1.0f, 1e-5f);
}

TEST_F(ControllerFixture, LongFallStartsFallingAtEveryStepThenLands) {
    Spawn({0, 12, 0});  // about 0.9 s of fall
    float fallingTime = -1;
    int frames = 0;
    // The cap of 200 steps, 4 s, ends the loop if the character never lands, and the assertion
    // after it then reports that.
    while (!motor->GroundingStatus().IsStableOnGround && frames < 200) {
        Run(1);
        ++frames;
        AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
        if (current.IsName("Falling")) fallingTime = current.normalizedTime;  // the last seen
    }
    ASSERT_LT(frames, 200);
    // Restarted at every physics step, the one-second clip never gets past its first frame.
    EXPECT_GE(fallingTime, 0.f);
    // 0.05 of a one-second clip is two and a half steps, so a clip left to run through the fall
    // would soon pass it.
    EXPECT_LT(fallingTime, 0.05f);
    Run(2);
    EXPECT_EQ(BaseState(), "Land");
    EXPECT_EQ(ctrl->inAirTimer, 0);
    EXPECT_EQ(character->hp, 100);  // nothing records the air speed, so a landing hurts no one
}

TEST_F(ControllerFixture, ShortHopDuringADodgeKeepsTheDodge) {
    Spawn({0, 0.6f, 0});  // about 0.2 s of fall
    handler->PlayTargetAnimation("Dodge_LeftDown", true, false, false);
    // The fall takes about 10 of these 20 steps, so the landing is included. Neither Falling nor
    // Land may replace the dodge.
    Run(20);
    EXPECT_TRUE(motor->GroundingStatus().IsStableOnGround);
    EXPECT_EQ(BaseState(), "Dodge_LeftDown");
}

TEST_F(ControllerFixture, LandingDamageFollowsTheRememberedAirSpeed) {
    // The ratio is the remembered speed over the cap of 15, and damage begins only above 0.8. For
    // 13.5 the ratio is 0.9 and the loss (0.9 - 0.5) x 2 = 0.8 of 100, leaving 20. At exactly 12
    // the same formula would take 60, so whether the comparison is strict matters a great deal.
    struct Case {
        float airSpeed, hpAfter;
    } cases[] = {
        {0, 100},     // no speed remembered
        {12, 100},    // exactly 4/5 of the air cap: no damage
        {13.5f, 20},  // ratio 0.9: (0.9 - 0.5) x 2 of the maximum
        {15, 0},      // ratio 1: all of it
    };
    Spawn({0, 0, 0});
    for (const Case& k : cases) {
        character->hp = 100;
        ctrl->currentInAirMaxSpeed = k.airSpeed;
        ctrl->HandlerLand();
        EXPECT_NEAR(character->hp, k.hpAfter, 1e-3f) << k.airSpeed;
        // Landing uses up the remembered speed, so one fall is not charged twice.
        EXPECT_EQ(ctrl->currentInAirMaxSpeed, 0);
    }
    Vector3 fast{0, -40, 0};
    // The velocity is cut to the cap first and the cut speed is what gets remembered: 15, not 40.
    ctrl->HandleInAirVelocity(fast);
    EXPECT_NEAR(fast.magnitude(), 15.0f, 1e-4f);
    EXPECT_NEAR(ctrl->currentInAirMaxSpeed, 15.0f, 1e-4f);
}

TEST_F(ControllerFixture, DodgeRootMotionMovesThroughTheMotorAndStopsAtWalls) {
    // The free dodge covers 2 units backwards. With the wall centred at z = -1 and half its 0.2
    // thickness in front, the 0.5 capsule radius stops the body at -0.4.
    struct Case {
        bool wall;
        float expectZ;
    } cases[] = {{false, -2.0f}, {true, -1.0f + 0.1f + 0.5f}};  // wall face at z = -0.9
    for (const Case& k : cases) {
        BoxCollider* wall = k.wall ? Box("Wall", {0, 1, -1}, {4, 2, 0.2f}) : nullptr;
        Spawn({0, 0, 0});
        Run(3);
        PlayerCharacterInputs in;
        in.Roll = true;  // no move input: the back dodge
        Run(1, in);
        Run(40);
        EXPECT_NEAR(Pos().z, k.expectZ, 0.08f) << k.wall;
        EXPECT_NEAR(Pos().y, 0, 0.02f) << k.wall;
        Object::Destroy(ctrl->gameObject());
        if (wall) Object::Destroy(wall->gameObject());
        world.Step(dt);
        handler = nullptr;
    }
}

TEST_F(ControllerFixture, FullRootMotionFollowsTheAnimationAndToleratesAZeroStep) {
    Spawn({0, 0, 0});
    Run(2);
    handler->HandlerFullRootMotion();
    EXPECT_EQ(ctrl->CurrentCharacterState, CharacterState::FullRootMotion);
    // Sets the animation's displacement by hand: 0.1 over a step of 0.02 s must come out as a
    // velocity of 5.
    ctrl->_rootMotionPositionDelta = {0, 0, 0.1f};
    Vector3 v;
    ctrl->UpdateVelocity(v, 0.02f);
    EXPECT_NEAR(v.z, 5.0f, 1e-4f);
    ctrl->UpdateVelocity(v, 0.0f);  // a zero-length step would divide by zero
    EXPECT_EQ(v, Vector3::zero());
    handler->CancelFullRootMotion();
    EXPECT_EQ(ctrl->CurrentCharacterState, CharacterState::Default);
}

TEST_F(ControllerFixture, PushFadesOutAlongItsDirectionAndIgnoresNonDirections) {
    // runs tells whether the push starts at all, moves whether it shifts the body; a push can do
    // the first without the second.
    struct Case {
        Dir_Type dir;
        float force;
        bool runs, moves;
    } cases[] = {
        {Dir_Type::Back, 1000, true, true},
        {Dir_Type::Right, 1000, true, true},
        {Dir_Type::None, 1000, false, false},
        {Dir_Type::LastDir, 1000, false, false},
        // Outside the enumeration: no push, never one towards the world's origin.
        {static_cast<Dir_Type>(42), 1000, false, false},
        {static_cast<Dir_Type>(-1), 1000, false, false},
        {Dir_Type::Back, 0.01f, true, false},  // a weak push runs its course but moves nothing
    };
    for (const Case& k : cases) {
        Spawn({0, 0, 0}, false);
        Run(3);
        Vector3 start = Pos();
        ctrl->SetForceMove(k.force, ctrl->transform(), k.dir);
        // Checked before any step, so a refused direction must be turned down by the call itself.
        // After 30 steps an accepted push has to have ended on its own.
        EXPECT_EQ(ctrl->isForceMove, k.runs) << static_cast<int>(k.dir);
        Run(30);
        Vector3 moved = Pos() - start;
        EXPECT_FALSE(ctrl->isForceMove);
        if (k.moves) {
            Vector3 expect = k.dir == Dir_Type::Back ? Vector3(0, 0, -1) : Vector3(1, 0, 0);
            EXPECT_GT(Vector3::Dot(moved, expect), 0.1f) << static_cast<int>(k.dir);
            // The cross product with a unit vector gives the distance off that line, so this
            // catches sideways and vertical drift alike.
            EXPECT_NEAR(Vector3::Cross(moved, expect).magnitude(), 0, 0.01f);
        } else {
            EXPECT_LT(moved.magnitude(), 1e-4f) << static_cast<int>(k.dir);
        }
        Object::Destroy(ctrl->gameObject());
        world.Step(dt);
    }
}

TEST_F(ControllerFixture, SecondPushWhileOneRunsIsIgnored) {
    Spawn({0, 0, 0}, false);
    Run(3);
    ctrl->SetForceMove(1000, ctrl->transform(), Dir_Type::Back);
    Run(2);
    // Stronger and opposite to the first push, so accepting it would show in the final position as
    // well as in the stored direction.
    ctrl->SetForceMove(5000, ctrl->transform(), Dir_Type::Front);
    EXPECT_EQ(ctrl->_forceMoveSpeedDirType, Dir_Type::Back);
    Run(30);
    EXPECT_LT(Pos().z, -0.1f);
}

TEST_F(ControllerFixture, MotorCallbacksIgnoreListedCollidersAndReportEachStep) {
    Spawn({0, 0, 0});
    BoxCollider* wall = Box("Wall", {0, 1, 2}, {4, 2, 0.2f});
    ctrl->IgnoredColliders.push_back(wall);
    EXPECT_FALSE(ctrl->IsColliderValidForCollisions(wall));
    // The floor is the control: it is not on the list and must keep colliding, or the character
    // would drop through it.
    EXPECT_TRUE(ctrl->IsColliderValidForCollisions(floor));

    int updates = 0, moves = 0;
    Vector3 lastVelocity;
    // The counter's address serves as the subscriber's key. The lambdas refer to locals, so the
    // controller must not be stepped once these are out of scope.
    ctrl->AfterCharacterUpdateAC.Add(&updates, [&](Vector3 v) {
        ++updates;
        lastVelocity = v;
    });
    ctrl->AfterCharacterMoveAC.Add(&moves, [&] { ++moves; });
    // Steps taken earlier may already have counted, so only the difference is compared: one input
    // reset per step.
    int resets = character->inputResets;
    Run(60, Move(0, 1));
    EXPECT_GT(Pos().z, 3.0f);  // walked through the ignored wall
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(moves, 60);
    EXPECT_EQ(character->inputResets - resets, 60);
    EXPECT_NEAR(lastVelocity.z, 10.0f, 0.05f);
}

TEST_F(ControllerFixture, DisablingTheControllerDisablesTheMotor) {
    Spawn({0, 0, 0}, false);
    // The motor has to follow in both directions: it must stop with its controller and come back
    // with it.
    ctrl->set_enabled(false);
    EXPECT_FALSE(motor->enabled());
    ctrl->set_enabled(true);
    EXPECT_TRUE(motor->enabled());
}
