/*
 * Drives the player's input handler with scripted or hand-set input, steps the game world, and
 * checks the handler's fields, the record handed to the character controller, and the hooks and
 * events that fire. In the first fixture the frame itself mostly runs the handler, so input
 * travels from script to handler to the controller's currPlayerInputCache. The second fixture
 * binds its own buttons and axes, plays one frame, then calls single handlers through
 * InputHandlerAccess. Script times are absolute game time, so tests that run several cases in one
 * world build them from the current clock and undo held input between cases.
 */
#include <sstream>

#include "engine/input/DeviceState.h"
#include "engine/input/InputSource.h"
#include "engine/input/VirtualInput.h"
#include "foundation/EventCenter.h"
#include "player/PlayerInventory.h"
#include "tests/player/PlayerFixture.h"

namespace {

class InputHandlerTest : public PlayerFixture {
protected:
    // Both pointers are borrowed from the manager, which keeps ownership. They are filled only
    // after MakePlayer and StartUp have run, so code placed earlier in SetUp must not use them.
    InputHandler* input = nullptr;
    GrimholdTestCharacterController* controller = nullptr;
    void SetUp() override {
        PlayerFixture::SetUp();
        MakePlayer();
        StartUp();
        input = manager->inputHandler.get();
        controller = manager->_GrimholdTestCharacterController.get();
    }
    // Flags gathered over many frames. Each is or-ed in after a step, so one that is set for a
    // single frame and cleared again still counts, where a look at the final state would miss it.
    struct Seen {
        bool sprint = false, rollRecord = false, rolling = false;
    };
    // Runs until game time `t`, recording which flags were ever seen set.
    Seen RunUntil(double t) {
        Seen seen;
        // The margin absorbs rounding in the summed frame times: with a target of 0.45, a clock at
        // 0.4499999 counts as arrived instead of running one frame too many.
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
    // The press comes 0.1 s after t0, so a hold of 0.15 is released at 0.25 and must roll, while a
    // hold of 0.35 is released at 0.45 and must sprint. Both keep at least 0.05 s away from the
    // 0.2 s limit, which is about three frames, so frame rounding cannot tip the result.
    struct Case {
        double hold;
        bool sprint, roll;
    } cases[] = {{0.15, false, true}, {0.35, true, false}};
    for (const Case& c : cases) {
        double t0 = world.time().time;
        // No request may be pending when a case starts, or a roll seen later could belong to the
        // case before.
        input->rollFlag = false;
        Script("0 axis Vertical 1\n" + std::to_string(t0 + 0.1) + " hold RollAndSprint\n" +
               std::to_string(t0 + 0.1 + c.hold) + " release RollAndSprint\n");
        // Ends 0.2 s after the release, which leaves frames for the controller to take up the roll
        // request and for the handler to clear its flag and timer.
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
    // No movement axis is scripted, so the same button is judged with the player at rest, where
    // hold time does not decide between roll and sprint in this test.
    Script("0.1 press RollAndSprint\n");
    EXPECT_TRUE(RunUntil(world.time().time + 0.3).rolling);
    EXPECT_FALSE(input->rollFlag);
}

TEST_F(InputHandlerTest, MovementRecordAndNoInputTime) {
    Script("0 axis Vertical 1\n0 axis Horizontal 1\n");
    world.StepFrames(30);
    // Each axis is at 1, so the sum of 2 is cut to 1; the controller's record must carry the cut
    // value too.
    EXPECT_FLOAT_EQ(input->moveAmount, 1) << "clamped sum of both axes";
    EXPECT_FLOAT_EQ(controller->currPlayerInputCache.MoveAmount, 1);
    EXPECT_FLOAT_EQ(input->NoInputTime, 0);
    EXPECT_EQ(controller->currPlayerInputCache.CameraTFForward, camera->transform()->forward());
}

// One-frame flags are gone after the frame; the roll request and escape are not one-frame flags.
TEST_F(InputHandlerTest, OneFrameFlagsClearAfterTheFrame) {
    // The flags are written straight into the handler with no script behind them, so what is left
    // after the step shows what the frame itself clears.
    input->y_Input.current = input->a_Input_Down.current = input->b_Input.current = true;
    input->rollFlag = input->esc_Input.current = true;
    world.Step(1 / 60.f);
    EXPECT_FALSE(input->y_Input.current);
    EXPECT_FALSE(input->a_Input_Down.current);
    EXPECT_TRUE(input->rollFlag);
    EXPECT_TRUE(input->esc_Input.current);
    // The roll request outlives the frame, so dropping it without a roll takes an explicit reset.
    input->ResetInputCache();
    EXPECT_FALSE(input->rollFlag);
}

TEST_F(InputHandlerTest, TextEntryStateStopsPlayerInput) {
    InputContentManager::Instance().EnterInputContentState();
    Script("0 axis Vertical 1\n");
    world.StepFrames(20);
    // The manager is reached through Instance() and does not belong to this fixture, so normal
    // state is put back here. The checks below read what the 20 frames left behind, since no step
    // follows the switch.
    InputContentManager::Instance().EnterNormalState();
    EXPECT_FLOAT_EQ(input->vertical, 0);
    EXPECT_FLOAT_EQ(controller->currPlayerInputCache.MoveVertical, 0);
}

TEST_F(InputHandlerTest, OpenWindowLeavesOnlyEscape) {
    // Reports a window as open for the whole run. Text entry already keeps the handler's axes at
    // 0; an open window acts one stage later, between the handler's axes and the controller's
    // record.
    PlayerHooks::HasUIOpenExclude = [] { return true; };
    Script("0 axis Vertical 1\n0.1 press Jump\n");
    world.StepFrames(20);
    EXPECT_GT(input->vertical, 0) << "axes are still read";
    EXPECT_FLOAT_EQ(controller->currPlayerInputCache.MoveVertical, 0) << "but no record is sent";
}

}  // namespace

namespace {

// The touch layout reads movement, look and jump from the on-screen controls only; roll, like
// everything else, still comes from the engine's input.
TEST_F(InputHandlerTest, TheTouchLayoutTakesMovementLookAndJumpFromTheScreen) {
    struct Case {
        const char* name;
        InputEngine layout;
        std::string script;  // engine input, from now on
        float virtualVertical, virtualMouseX;
        // Null when the case presses nothing on the screen.
        const char* virtualPress;
        float vertical, mouseX;
        bool jumped, rolled;
    } cases[] = {
        {"keyboard moves the keyboard layout", InputEngine::PC, "axis Vertical 1", 0, 0, nullptr, 1, 0, false,
         false},
        {"keyboard does not move the touch layout", InputEngine::Mobile, "axis Vertical 1", 0, 0, nullptr, 0,
         0, false, false},
        {"the screen's stick and look pad", InputEngine::Mobile, "", 1, 0.4f, nullptr, 1, 0.4f, false, false},
        {"the engine's jump is not the touch layout's", InputEngine::Mobile, "press Jump", 0, 0, nullptr, 0,
         0, false, false},
        {"the screen's jump", InputEngine::Mobile, "", 0, 0, "Jump", 0, 0, true, false},
        {"roll from the engine's input", InputEngine::Mobile, "press RollAndSprint", 0, 0, nullptr, 0, 0,
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input->_InputEngine = c.layout;
        const std::string now = std::to_string(world.time().time);
        // A case that uses the screen alone keeps an empty script. Otherwise the current time goes
        // in front: at 2 s, "press Jump" becomes "2.000000 press Jump".
        std::string script = c.script.empty() ? "" : now + " " + c.script + "\n";
        if (c.virtualPress) script += now + " virtual " + c.virtualPress + "\n";
        Script(script);
        // Written for each case, zeros included, so no case depends on the stick or look pad
        // values of the one before.
        engine::VirtualInput::SetAxis("Vertical", c.virtualVertical);
        engine::VirtualInput::SetAxis("Mouse X", c.virtualMouseX);
        bool jumped = false, rolled = false;
        for (int frame = 0; frame < 20; ++frame) {
            world.Step(1 / 60.f);
            jumped |= controller->currPlayerInputCache.JumpDown;
            // Either sign counts, because the controller uses up the request when it starts the
            // roll: rollFlag may be false again by the time the step returns, with isRoll set
            // instead.
            rolled |= input->rollFlag || controller->isRoll;
        }
        EXPECT_NEAR(input->vertical, c.vertical, 1e-5f);
        EXPECT_NEAR(input->mouseX, c.mouseX, 1e-5f);
        EXPECT_EQ(jumped, c.jumped);
        EXPECT_EQ(rolled, c.rolled);
        // Everything let go, and the player back on its feet, before the next case.
        Script(std::to_string(world.time().time) + " axis Vertical 0\n");
        engine::VirtualInput::SetAxis("Vertical", 0);
        engine::VirtualInput::SetAxis("Mouse X", 0);
        world.StepFrames(90);
    }
}

// The keyboard layout adds the gamepad's sticks to the keys and mouse, except the right stick's
// horizontal, which turns the view the other way.
TEST_F(InputHandlerTest, TheRightSticksHorizontalTurnsAgainstTheMouse) {
    struct Case {
        const char* axis;
        // A pointer to member lets one loop check a different handler field for each axis.
        float InputHandler::*field;
        float value;
    } cases[] = {
        {"Mouse X", &InputHandler::mouseX, 0.5f},
        {"RightStickHorizontal", &InputHandler::mouseX, -0.5f},
        {"Mouse Y", &InputHandler::mouseY, 0.5f},
        {"RightStickVertical", &InputHandler::mouseY, 0.5f},
        {"LeftStickHorizontal", &InputHandler::horizontal, 0.5f},
        {"LeftStickVertical", &InputHandler::vertical, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        const std::string now = std::to_string(world.time().time);
        Script(now + " axis " + c.axis + " 0.5\n");
        world.StepFrames(2);
        EXPECT_NEAR(input->*c.field, c.value, 1e-5f);
        // Two axes can feed one field, so each goes back to zero before the next. Mouse X left at
        // 0.5 with RightStickHorizontal at 0.5 would give 0.5 - 0.5 = 0 instead of the expected
        // -0.5.
        Script(std::to_string(world.time().time) + " axis " + c.axis + " 0\n");
        world.StepFrames(2);
    }
}

// With the cache on, the last set flag in the fixed order is remembered; with none set the cache
// keeps what it had; with the cache off it is None.
TEST_F(InputHandlerTest, TheInputCacheRemembersTheLastFlagInItsOrder) {
    using Cache = InputHandler::InputHandlerCache;
    // With y_Input and rb_Input both set the result is y_Input, so y_Input comes later in the
    // handler's order; in the same way a_Input wins over lt_Input and d_Pad_Left over d_Pad_Right.
    // The position inside the set list plays no part: the winner stands first in some rows and
    // last in another.
    struct Case {
        bool receive;
        std::vector<InputBool InputHandler::*> set;
        Cache before, after;
    } cases[] = {
        {false, {&InputHandler::rb_Input}, Cache::y_Input, Cache::None},
        {true, {&InputHandler::rb_Input}, Cache::None, Cache::rb_Input},
        {true, {&InputHandler::y_Input, &InputHandler::rb_Input}, Cache::None, Cache::y_Input},
        {true, {&InputHandler::d_Pad_Left, &InputHandler::d_Pad_Right}, Cache::None, Cache::d_Pad_Left},
        {true, {&InputHandler::lt_Input, &InputHandler::a_Input}, Cache::None, Cache::a_Input},
        {true, {}, Cache::x_Input, Cache::x_Input},
    };
    InputHandlerAccess access{input};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        // Clears the flags of the previous case. It comes before the cache settings so that the
        // reset cannot disturb them.
        input->ResetInput();
        input->isReceiveCache = c.receive;
        input->currentInputHandlerCache = c.before;
        for (auto flag : c.set) (input->*flag).current = true;
        // Called directly, with no step in between, so the flags set by hand are not replaced by a
        // fresh reading of the input.
        access.HandlerInputCache();
        EXPECT_EQ(input->currentInputHandlerCache, c.after);
    }
}

// The handlers the frame does not call, with the gamepad's combat layout set up.
class InputHandlersTest : public PlayerFixture {
protected:
    InputHandler* input = nullptr;
    void SetUp() override {
        PlayerFixture::SetUp();
        // Bound before the player is made and started. The pad directions are axes, not buttons,
        // which lets the tests below give partial values such as 0.9 or -0.5.
        InputSettings(R"({"axes": [{"name": "DPadHorizontal", "joystickAxis": 5},
                                   {"name": "DPadVertical", "joystickAxis": 6},
                                   {"name": "Mouse X", "mouse": "X"}, {"name": "Mouse Y", "mouse": "Y"}],
                          "buttons": [{"name": "ChangeLeftWeapon", "keys": ["Alpha1"]},
                                      {"name": "ChangeRightWeapon", "keys": ["Alpha2"]},
                                      {"name": "QuickWeaponSlot", "keys": ["Alpha3"]},
                                      {"name": "Bag", "keys": ["B"]}, {"name": "UseItem", "keys": ["R"]}]})");
        MakePlayer();
        StartUp();
        input = manager->inputHandler.get();
        input->playerInventory = inventory;
    }
    void TearDown() override { PlayerHooks::SetNextSpellToCurr = nullptr; }
    // Plays `script` (times from now) for one frame and leaves the input of that frame in place.
    void Frame(const std::string& script) {
        // Each non-empty line gets the same current time, so a script of two presses puts both
        // into one frame: at 1.5 s both lines start with 1.500000. An empty script plays a frame
        // with nothing new in it.
        std::string timed;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) timed += std::to_string(world.time().time) + " " + line + "\n";
        Script(timed);
        world.Step(1 / 60.f);
    }
    std::shared_ptr<PlayerInventory> inventory = std::make_shared<PlayerInventory>();
};

// Right switches the right-hand weapon; up switches the spell unless left is pressed too; nothing
// while the body is in an action.
TEST_F(InputHandlersTest, QuickSlotsSwitchTheWeaponOrTheSpell) {
    int spells = 0;
    // The lambda refers to the local counter, so the hook must not outlive this test; TearDown
    // clears it.
    PlayerHooks::SetNextSpellToCurr = [&spells] { ++spells; };
    // The weapon index starts at 0 and the spell count at 0, so the two numbers tell which switch
    // took place. Up pressed together with right gives 1 and 0: the weapon changes and the spell
    // does not. A pad axis at 0.9 does nothing, while 1 counts as pressed.
    struct Case {
        const char* name;
        std::string script;
        bool busy;
        int weaponIndex, spellSwitches;
    } cases[] = {
        {"right button", "press ChangeRightWeapon", false, 1, 0},
        {"right on the pad", "axis DPadHorizontal 1", false, 1, 0},
        {"up button", "press QuickWeaponSlot", false, 0, 1},
        {"up on the pad", "axis DPadVertical 1", false, 0, 1},
        {"up with left", "press QuickWeaponSlot\npress ChangeLeftWeapon", false, 0, 0},
        {"up with right", "press QuickWeaponSlot\npress ChangeRightWeapon", false, 1, 0},
        {"pad not fully over", "axis DPadHorizontal 0.9", false, 0, 0},
        {"in an action", "press ChangeRightWeapon\npress QuickWeaponSlot", true, 0, 0},
    };
    InputHandlerAccess access{input};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inventory->currentRightWeaponIndex = 0;
        spells = 0;
        manager->_AnimatiorHandler->set_isInteracting_Base(c.busy);
        Frame(c.script);
        access.HandleQuickSlotsInput();
        EXPECT_EQ(inventory->currentRightWeaponIndex, c.weaponIndex);
        EXPECT_EQ(spells, c.spellSwitches);
        manager->_AnimatiorHandler->set_isInteracting_Base(false);
        // Centres the pad, so an axis left at 1 does not count as a press in the next case.
        Frame("axis DPadHorizontal 0\naxis DPadVertical 0");
    }
}

TEST_F(InputHandlersTest, BagPanelAndItemButtons) {
    InputHandlerAccess access{input};
    int bags = 0, panels = 0;
    EventCenter::Event_BagInput.Add(this, [&bags] { ++bags; });
    Frame("");
    access.HandleBagInput();
    access.HandleAIPanelInput();
    EXPECT_FALSE(input->bag_Input.current);
    // Both inputs arrive in this one frame, and the handlers read it repeatedly without another
    // step. The panel handler therefore sees the key twice, first with no hook and then with one,
    // and the count ends at 1.
    Frame("press Bag\nkey Y");
    access.HandleBagInput();
    access.HandleAIPanelInput();  // no panel to show: nothing happens
    PlayerHooks::ShowOrCloseAIPanel = [&panels] { ++panels; };
    access.HandleAIPanelInput();
    EXPECT_TRUE(input->bag_Input.current);
    EXPECT_EQ(bags, 1);
    EXPECT_EQ(panels, 1);
    // The listener refers to the local counter bags, so it is removed before the test ends.
    EventCenter::Event_BagInput.Clear();
    Frame("");
    access.HandleBagInput();
    EXPECT_TRUE(input->bag_Input.current) << "the bag flag stays set";
    PlayerHooks::ShowOrCloseAIPanel = nullptr;

    // The rows run in order and build on each other: release undoes the hold of the first row, and
    // -0.5 replaces the -1 before it. Unlike the bag flag, d_Pad_Down falls back to false once the
    // input no longer qualifies.
    struct Case {
        std::string script;
        bool down;
    } items[] = {{"hold UseItem", true},
                 {"release UseItem", false},
                 {"axis DPadVertical -1", true},
                 {"axis DPadVertical -0.5", false}};
    for (const Case& c : items) {
        SCOPED_TRACE(c.script);
        Frame(c.script);
        access.HandleUseItem();
        EXPECT_EQ(input->d_Pad_Down.current, c.down);
    }
}

// Answers every poll with a mouse at a fixed screen point.
class MouseAt : public engine::InputSource {
public:
    explicit MouseAt(engine::Vector2 at) : at_(at) {}
    // Sets the position alone and ignores the time, so the mouse stays put however many frames are
    // stepped.
    void Poll(double, engine::DeviceState& state) override { state.mousePosition = at_; }

private:
    engine::Vector2 at_;
};

TEST_F(InputHandlersTest, ThePointerIsOverWhatTheUiLayerHasUnderIt) {
    engine::Transform* cam = camera->cameraTransform.get();
    auto* panel = world.CreateGameObject("Panel");
    panel->set_layer(5);
    // Places a 1 by 1 panel three units straight ahead of the camera and turned with it. It
    // reaches a little under ten degrees to each side of the view's centre, so a ray through the
    // middle meets it and one through the corner passes by.
    panel->transform()->SetPositionAndRotation(cam->position() + cam->forward() * 3, cam->rotation());
    panel->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0.1f});
    world.Step(1 / 60.f);
    struct Case {
        const char* name;
        engine::Vector2 mouse;
        int layer;
        bool over;
    } cases[] = {
        {"centre, on the UI layer", {960, 540}, 5, true},
        {"corner", {0, 0}, 5, false},
        {"centre, another layer", {960, 540}, 0, false},
    };
    InputHandlerAccess access{input};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The collider stays in the same place, so the third case differs from the first in its
        // layer alone.
        panel->set_layer(c.layer);
        world.System<engine::InputSystem>().SetSource(std::make_shared<MouseAt>(c.mouse));
        // The mouse position comes from polling the source, so a frame has to run before the
        // pointer is asked about.
        world.Step(1 / 60.f);
        EXPECT_EQ(access.isPointerOverUI(), c.over);
    }
}

}  // namespace
