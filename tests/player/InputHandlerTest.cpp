#include "tests/player/PlayerFixture.h"

namespace {

class InputHandlerTest : public PlayerFixture {
protected:
    InputHandler* input = nullptr;
    GrimholdTestCharacterController* controller = nullptr;
    void SetUp() override {
        PlayerFixture::SetUp();
        MakePlayer();
        StartUp();
        input = manager->inputHandler.get();
        controller = manager->_GrimholdTestCharacterController.get();
    }
    struct Seen {
        bool sprint = false, rollRecord = false, rolling = false;
    };
    // Runs until game time `t`, recording which flags were ever seen set.
    Seen RunUntil(double t) {
        Seen seen;
        while (world.time().time < t - 1e-6) {
            world.Step(1 / 60.f);
            seen.sprint |= input->sprintFlag;
            seen.rollRecord |= controller->currPlayerInputCache.Roll;
            seen.rolling |= controller->isRoll;
        }
        return seen;
    }
};

// A press released within 0.2 s of moving is a roll; a longer hold while moving is a sprint.
TEST_F(InputHandlerTest, RollOrSprintByHoldTime) {
    struct Case {
        double hold;
        bool sprint, roll;
    } cases[] = {{0.15, false, true}, {0.35, true, false}};
    for (const Case& c : cases) {
        double t0 = world.time().time;
        input->rollFlag = false;
        Script("0 axis Vertical 1\n" + std::to_string(t0 + 0.1) + " hold RollAndSprint\n" +
               std::to_string(t0 + 0.1 + c.hold) + " release RollAndSprint\n");
        Seen seen = RunUntil(t0 + c.hold + 0.3);
        EXPECT_EQ(seen.sprint, c.sprint) << c.hold;
        EXPECT_EQ(seen.rollRecord, c.roll) << "the record carries the roll request";
        EXPECT_EQ(seen.rolling, c.roll) << "the controller rolls";
        EXPECT_FALSE(input->rollFlag) << "a roll request is consumed by the controller";
        EXPECT_FALSE(input->sprintFlag) << "released";
        EXPECT_FLOAT_EQ(input->sprintInputTimer, 0);
    }
}

TEST_F(InputHandlerTest, StandingStillPressIsARoll) {
    Script("0.1 press RollAndSprint\n");
    EXPECT_TRUE(RunUntil(world.time().time + 0.3).rolling);
    EXPECT_FALSE(input->rollFlag);
}

TEST_F(InputHandlerTest, MovementRecordAndNoInputTime) {
    Script("0 axis Vertical 1\n0 axis Horizontal 1\n");
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(input->moveAmount, 1) << "clamped sum of both axes";
    EXPECT_FLOAT_EQ(controller->currPlayerInputCache.MoveAmount, 1);
    EXPECT_FLOAT_EQ(input->NoInputTime, 0);
    EXPECT_EQ(controller->currPlayerInputCache.CameraTFForward, camera->transform()->forward());
}

// One-frame flags are gone after the frame; the roll request and escape are not one-frame flags.
TEST_F(InputHandlerTest, OneFrameFlagsClearAfterTheFrame) {
    input->y_Input.current = input->a_Input_Down.current = input->b_Input.current = true;
    input->rollFlag = input->esc_Input.current = true;
    world.Step(1 / 60.f);
    EXPECT_FALSE(input->y_Input.current);
    EXPECT_FALSE(input->a_Input_Down.current);
    EXPECT_TRUE(input->rollFlag);
    EXPECT_TRUE(input->esc_Input.current);
    input->ResetInputCache();
    EXPECT_FALSE(input->rollFlag);
}

TEST_F(InputHandlerTest, TextEntryStateStopsPlayerInput) {
    InputContentManager::Instance().EnterInputContentState();
    Script("0 axis Vertical 1\n");
    world.StepFrames(20);
    InputContentManager::Instance().EnterNormalState();
    EXPECT_FLOAT_EQ(input->vertical, 0);
    EXPECT_FLOAT_EQ(controller->currPlayerInputCache.MoveVertical, 0);
}

TEST_F(InputHandlerTest, OpenWindowLeavesOnlyEscape) {
    PlayerHooks::HasUIOpenExclude = [] { return true; };
    Script("0 axis Vertical 1\n0.1 press Jump\n");
    world.StepFrames(20);
    EXPECT_GT(input->vertical, 0) << "axes are still read";
    EXPECT_FLOAT_EQ(controller->currPlayerInputCache.MoveVertical, 0) << "but no record is sent";
}

}  // namespace
