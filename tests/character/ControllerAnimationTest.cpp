#include "ControllerTestUtil.h"
#include "character/AICharacterInputs.h"
#include "engine/core/Log.h"
#include "foundation/GameCommon.h"

using namespace ctrltest;

TEST(ControllerDodgeTable, FirstMatchingRowWinsAtEveryBoundary) {
    const float dz = GameCommon::InputDeadZone;
    struct Case {
        float amount;
        bool locked;
        float v, h;
        std::string expect;
    } cases[] = {
        {dz, true, 1, 1, "Dodge_Back"},  // no move strength: back
        {0, false, 0, 0, "Dodge_Back"},
        {1, false, -1, -1, "Dodge_Font"},  // not locked: always forward
        {1, true, -1, -1, "Dodge_LeftDown"},
        {1, true, 1, -1, "Dodge_LeftUp"},
        {1, true, -1, 1, "Dodge_RightDown"},
        {1, true, 1, 1, "Dodge_RightUp"},
        {1, true, 0, -1, "Dodge_Left"},
        {1, true, 0, 1, "Dodge_Right"},
        {1, true, -1, 0, "Dodge_Back"},
        {1, true, 1, 0, "Dodge_Font"},
        // On the dead zone's edges: the strict comparisons decide.
        {1, true, -dz, -1, "Dodge_Left"},  // v not below -dz: no diagonal
        {1, true, dz, -1, ""},             // v neither above dz nor below it
        {1, true, dz, 1, ""},
        {1, true, -1, -dz, "Dodge_Back"},
        {1, true, 1, dz, ""},
        {1, true, 0, 0, ""},  // strength without axes
    };
    for (const Case& k : cases)
        EXPECT_EQ(GrimholdTestCharacterController::ChooseRollAnimation(k.amount, k.locked, k.v, k.h),
                  k.expect)
            << k.amount << " " << k.locked << " v " << k.v << " h " << k.h;
}

TEST_F(ControllerFixture, RollPlaysTheChosenDodgeOnceAndAnEmptyChoiceNothing) {
    Spawn({0, 0, 0});
    Run(2);
    LogCapture log;
    PlayerCharacterInputs in = Move(-1, -1);
    in.isLockOnTarget = true;
    in.CurLockOnTargetPos = {0, 0, 10};
    in.Roll = true;
    Run(1, in);
    EXPECT_TRUE(ctrl->isRoll);
    Run(1);
    EXPECT_EQ(BaseState(), "Dodge_LeftDown");
    EXPECT_FALSE(ctrl->isRoll);  // cleared once the dodge owns the base layer
    EXPECT_TRUE(handler->isInteracting_Base());
    EXPECT_TRUE(log.Contains("v:-1,h:-1:Dodge_LeftDown")) << log.Dump();

    // While the dodge runs, another roll request is dropped.
    Run(1, in);
    EXPECT_FALSE(ctrl->_RollRequested);
    EXPECT_FALSE(ctrl->isRoll);

    handler->set_isInteracting_Base(false);
    handler->PlayTargetAnimation("Locomotion", false, false, false);
    Run(2);
    in = Move(0, 0);
    in.MoveAmount = 1;  // strength without axes: no dodge fits
    in.isLockOnTarget = true;
    in.Roll = true;
    Run(1, in);
    Run(1);
    EXPECT_EQ(BaseState(), "Locomotion");
    EXPECT_FALSE(handler->isInteracting_Base());
    EXPECT_FALSE(ctrl->isRoll);
}

TEST_F(ControllerFixture, LocomotionBlendValues) {
    struct Case {
        bool locked, sprint;
        float h, v, vertical, horizontal;
    } cases[] = {
        {true, false, 0, 1, 1, 0},   // locked on, full speed along the camera's forward
        {true, false, 1, 0, 0, 1},   // locked on, strafing right
        {false, true, 0, 1, 2, 0},   // sprinting at sprint speed
        {false, false, 1, 0, 1, 0},  // unlocked: speed only
        {false, false, 0, 0, 0, 0},  // no input
    };
    for (const Case& k : cases) {
        Spawn({0, 0, 0});
        ctrl->MaxSprintStableMoveSpeed = 14;
        character->lockOnFlag = k.locked;
        PlayerCharacterInputs in = Move(k.h, k.v);
        in.Sprint = k.sprint;
        Run(60, in);
        EXPECT_NEAR(animator->GetFloat("Vertical"), k.vertical, 0.01f) << k.locked << k.sprint << k.h << k.v;
        EXPECT_NEAR(animator->GetFloat("Horizontal"), k.horizontal, 0.01f)
            << k.locked << k.sprint << k.h << k.v;
        Object::Destroy(ctrl->gameObject());
        world.Step(dt);
    }
}

TEST_F(ControllerFixture, FootStepsRunOnlyWhileSprintingOutsideActions) {
    Spawn({0, 0, 0});
    GameObject* foot = world.CreateGameObject("Foot");
    auto* step = foot->AddComponent<FootStep>();
    ctrl->Steps.push_back(step);
    using ClipType = SurfaceAudio::FootstepClipType;
    PlayerCharacterInputs in = Move(0, 1);
    in.Sprint = true;
    Run(2, in);
    EXPECT_EQ(step->CurrentFootstepClipType, ClipType::run);
    handler->set_isInteracting_Base(true);
    Run(1, in);
    EXPECT_EQ(step->CurrentFootstepClipType, ClipType::walk);
    handler->set_isInteracting_Base(false);
    step->CurrentFootstepClipType = ClipType::run;  // the next step sets it back
    Run(1, Move(0, 1));
    EXPECT_EQ(step->CurrentFootstepClipType, ClipType::walk);

    Object::Destroy(foot);  // a destroyed emitter is skipped
    world.Step(dt);
    Run(2, in);
}

TEST_F(ControllerFixture, PlayerSoundsFollowTheMoveStrength) {
    Spawn({0, 0, 0});
    auto* sounds = ctrl->gameObject()->AddComponent<SoundRecorder>();
    Run(3, Move(0, 1));
    Run(2);
    EXPECT_EQ(sounds->walk, 3);
    EXPECT_EQ(sounds->breath, 2);
    AICharacterInputs ai;
    ai.MoveVector = {0, 0, 1};
    ctrl->SetInputs(ai);  // AI input makes no sound
    EXPECT_EQ(sounds->walk, 3);

    // A sound component that is replaced is followed; none at all is no fault.
    Object::Destroy(sounds);
    Run(1, Move(0, 1));
    auto* replacement = ctrl->gameObject()->AddComponent<SoundRecorder>();
    Run(2, Move(0, 1));
    EXPECT_EQ(replacement->walk, 2);
}

TEST_F(ControllerFixture, TurnOnTheSpotPlaysOnceOnTheLowerBody) {
    Spawn({0, 0, 0});
    Run(2);
    ctrl->HandleTurn(dt);  // no turn seen yet
    Run(1);
    EXPECT_EQ(State(1), "Empty");
    PlayerCharacterInputs in;
    in.CameraRotation = Quaternion::Euler(0, 180, 0);
    Run(1, in);
    ASSERT_TRUE(ctrl->isTurn);
    ctrl->HandleTurn(dt);
    Run(1);
    EXPECT_EQ(State(1), "Right Turn 45");
    EXPECT_TRUE(handler->isInteracting_LowerBody());
}

TEST_F(ControllerFixture, AWatcherFollowsEveryStateTransition) {
    Spawn({0, 0, 0});
    Run(2);
    std::vector<std::pair<CharacterState, CharacterState>> seen;
    int key = 0;
    ctrl->CharacterStateChanged.Add(
        &key, [&seen](CharacterState from, CharacterState to) { seen.emplace_back(from, to); });
    // The full-root-motion window as its animation events open and close it.
    ctrl->gameObject()->SendMessage("HandlerFullRootMotion");
    Run(3);
    ctrl->gameObject()->SendMessage("CancelFullRootMotion");
    // Climbing without a ladder is refused: no transition to report.
    LogCapture log;
    ctrl->TransitionToState(CharacterState::Climbing);
    EXPECT_EQ(seen, (std::vector<std::pair<CharacterState, CharacterState>>{
                        {CharacterState::Default, CharacterState::FullRootMotion},
                        {CharacterState::FullRootMotion, CharacterState::Default}}));
    EXPECT_EQ(ctrl->CurrentCharacterState, CharacterState::Default);
}
