/*
 * Checks the input layer from raw device state up to axes, buttons, virtual controls and replayed
 * scripts. Tests on the fixture write into the device state, the virtual controls or a script
 * source, step the world, and then read the outcome through the static calls of Input and
 * VirtualInput. Device changes and virtual button presses need a step before they show, so the
 * order of writes, steps and reads is part of what is tested. The other tests run the parsers for
 * key names, settings and scripts over tables of cases, in which an empty error text marks valid
 * input. The expected numbers follow from the shared settings and a frame of 0.1 s.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/VirtualInput.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

// "Horizontal" appears twice, once for keys and once for joystick axis 0, so a single name has two
// sources to merge. "Vertical" gives its keys as plain strings and "Horizontal" as lists, so both
// forms get parsed. "Interact" is virtual only, which the name checks of the script tests rely on.
// The expected values below are worked out from the rates here, so a changed rate breaks them.
const char* kSettings = R"({
  "axes": [
    {"name": "Horizontal", "negative": ["A", "LeftArrow"], "positive": ["D", "RightArrow"],
     "sensitivity": 3, "gravity": 2, "snap": true},
    {"name": "Vertical", "negative": "S", "positive": "W", "sensitivity": 3, "gravity": 3},
    {"name": "Horizontal", "joystickAxis": 0, "deadZone": 0.19},
    {"name": "Mouse X", "mouse": "X", "sensitivity": 0.5},
    {"name": "RightStickHorizontal", "joystickAxis": 3, "invert": true}
  ],
  "buttons": [
    {"name": "Jump", "keys": ["Space", "joystick button 0"]},
    {"name": "RollAndSprint", "keys": ["LeftShift", "joystick button 1"]}
  ],
  "virtualButtons": ["Interact"]
})";

// GoogleTest builds a new fixture object for each test, so held keys, virtual buttons and the
// script source of one world do not carry over into the next test.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        InputSettings settings;
        std::vector<std::string> errors;
        // The message is evaluated only when the assertion fails, so the empty error list of a
        // successful load is not indexed.
        ASSERT_TRUE(InputSettings::FromJson(Json::parse(kSettings), settings, errors)) << errors[0];
        input.Configure(settings);
    }
    // With the default step, a rate of 3 per second moves an axis by 3 * 0.1 = 0.3 per frame.
    void Frame(float dt = 0.1f) { world.Step(dt); }
    DeviceState& device() { return input.device(); }

    World world;
    // Members are initialised in the order they are declared, so this reference has to stay below
    // the world it is taken from.
    InputSystem& input = world.System<InputSystem>();
};

TEST_F(InputTest, KeyAxisMovesBySensitivityAndReturnsByGravity) {
    device().keysHeld.insert(KeyCode::D);
    // Sensitivity 3 adds 0.3 per frame. The fourth step would reach 1.2 and is held at 1.
    const float rising[] = {0.3f, 0.6f, 0.9f, 1.0f};
    for (float expected : rising) {
        Frame();
        EXPECT_NEAR(Input::GetAxis("Horizontal"), expected, 1e-5);
        // The raw value skips the smoothing and is at its full 1 from the first frame on.
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    }
    device().keysHeld.clear();
    Frame();
    // One frame of gravity takes 2 * 0.1 = 0.2 off the full 1.0.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.8f, 1e-5);  // gravity 2
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);

    // Snap: the opposite key jumps through zero; without snap the value slides back first.
    device().keysHeld.insert(KeyCode::LeftArrow);
    // Snap drops the remaining 0.8 to zero before the step of 0.3 is taken, hence -0.3. Without
    // the drop the value would still be positive.
    Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5);
    device().keysHeld = {KeyCode::W};
    // Four frames are needed to bring "Vertical" to its full 1.0, because three reach only 0.9.
    for (int i = 0; i < 4; ++i) Frame();
    device().keysHeld = {KeyCode::S};
    Frame();
    // Without snap the value starts from 1.0 and loses 0.3. Sensitivity and gravity are both 3 on
    // this axis, so the result is the same whichever of them applies.
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.7f, 1e-5);

    // Both directions held cancel out; smoothing runs on unscaled time, so it works while paused.
    Time::set_timeScale(0);
    device().keysHeld = {KeyCode::W, KeyCode::S};
    Frame();
    // The cancelled keys leave a target of zero, so gravity takes another 0.3 off the 0.7 although
    // the time scale is 0.
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.4f, 1e-5);
}

TEST_F(InputTest, GamepadAxesUseDeadZoneInvertAndTheStrongestSourceWins) {
    device().joystickAxes[0] = 0.1f;  // inside the dead zone
    device().joystickAxes[3] = 0.5f;
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f);
    // No smoothing applies to a joystick axis: the inverted stick value is there in full after a
    // single frame.
    EXPECT_FLOAT_EQ(Input::GetAxis("RightStickHorizontal"), -0.5f);

    device().joystickAxes[0] = -0.6f;
    device().keysHeld.insert(KeyCode::D);  // the key axis is only at 0.3 yet
    Frame();
    // The sources are compared by size without sign, 0.6 against 0.3, and the winner keeps its
    // sign. Adding them would give -0.3. The value also shows that a stick outside its dead zone
    // of 0.19 is passed on without rescaling.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.6f);

    device().mouseDelta = {4, 2};
    Frame();
    // The delta of 4 is multiplied by the sensitivity 0.5 and nothing else: it is neither scaled
    // by the frame time nor limited to 1 as the key axes are.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.f);
    Frame();  // deltas last one frame
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
}

TEST_F(InputTest, DownAndUpLastExactlyOneFrame) {
    // A snapshot of one key and of the button bound to it, taken together so that both can be held
    // to the same edges. The values are given by position, so the order of the fields must match
    // the lists below.
    struct Seen {
        bool key, keyDown, keyUp, button, buttonDown, buttonUp;
    };
    auto seen = [] {
        return Seen{Input::GetKey(KeyCode::Space),   Input::GetKeyDown(KeyCode::Space),
                    Input::GetKeyUp(KeyCode::Space), Input::GetButton("Jump"),
                    Input::GetButtonDown("Jump"),    Input::GetButtonUp("Jump")};
    };
    // The same checks serve several steps, so the failure message needs the name of the step to
    // show which one went wrong.
    auto expect = [&](Seen want, const char* when) {
        Seen got = seen();
        EXPECT_EQ(got.key, want.key) << when;
        EXPECT_EQ(got.keyDown, want.keyDown) << when;
        EXPECT_EQ(got.keyUp, want.keyUp) << when;
        EXPECT_EQ(got.button, want.button) << when;
        EXPECT_EQ(got.buttonDown, want.buttonDown) << when;
        EXPECT_EQ(got.buttonUp, want.buttonUp) << when;
    };
    device().keysHeld.insert(KeyCode::Space);
    Frame();
    expect({true, true, false, true, true, false}, "pressed");
    Frame();
    expect({true, false, false, true, false, false}, "held");
    device().keysHeld.clear();
    Frame();
    expect({false, false, true, false, false, true}, "released");
    Frame();
    expect({false, false, false, false, false, false}, "idle");

    // A tap between two frames is still seen: down in one, up in the next.
    device().keyTaps.push_back(KeyCode::Space);
    // The tap is used up by this frame. Nothing here clears the list, and yet the next frame sees
    // the key as released.
    Frame();
    expect({true, true, false, true, true, false}, "tapped");
    Frame();
    expect({false, false, true, false, false, true}, "after the tap");

    // Two keys of one button: letting one go while the other is held is no release.
    device().keysHeld = {KeyCode::Space, KeyCode::JoystickButton0};
    Frame();
    // Assigning the set replaces it as a whole, which lets go of Space and keeps the joystick
    // button held.
    device().keysHeld = {KeyCode::JoystickButton0};
    Frame();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButtonUp("Jump"));
    // The release is still reported for the key itself, since only the button merges its keys.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));

    device().keysHeld = {KeyCode::Mouse1};
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A mouse button number out of range reads as not held.
    EXPECT_FALSE(Input::GetMouseButton(99));
}

TEST_F(InputTest, VirtualButtonsApplyNextFrameAndMergeWithDevices) {
    VirtualInput::SetButtonDown("Jump");
    // The read comes before the step on purpose: a virtual press is stored and takes effect when a
    // frame begins, so its down edge covers one whole frame.
    EXPECT_FALSE(Input::GetButton("Jump"));  // not before the next frame starts
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    // Input and VirtualInput report the same edge for a virtual press of a configured button.
    EXPECT_TRUE(VirtualInput::GetButtonDown("Jump"));
    Frame();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    // A device press while the virtual button is held is no new press.
    device().keyTaps.push_back(KeyCode::Space);
    Frame();
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    VirtualInput::SetButtonUp("Jump");
    // This frame ends the virtual hold and the tap from the frame before, so no source holds the
    // button any longer and the release can show.
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Jump"));

    // Down and up before a frame, or a press: one frame down, up the next.
    VirtualInput::SetButtonDown("Interact");
    VirtualInput::SetButtonUp("Interact");
    VirtualInput::PressButton("Jump");
    Frame();
    EXPECT_TRUE(VirtualInput::GetButtonDown("Interact"));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    Frame();
    EXPECT_TRUE(VirtualInput::GetButtonUp("Interact"));
    EXPECT_FALSE(VirtualInput::GetButton("Interact"));
    EXPECT_TRUE(Input::GetButtonUp("Jump"));

    // Virtual axes hold their value at once and merge with the configured ones.
    VirtualInput::SetAxis("Vertical", -0.8f);
    // No frame lies between the write and this read, unlike with virtual buttons. The keys of
    // "Vertical" are idle at 0, so the virtual value is the stronger one.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.8f);
    VirtualInput::SetAxis("Look", 0.25f);  // virtual only
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Look"), 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Look"), 0.25f);
    // An axis that was never set reads as 0.
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Nothing"), 0.f);
}

TEST_F(InputTest, UnknownNamesLogOnceAndReadAsIdle) {
    // The capture has to exist before the first lookup, because the errors are expected from the
    // first frame only.
    LogCapture log;
    // The two names in the loop are not configured. Three frames with two lookups each make six
    // failed reads, but the log may hold just one error per name.
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizonatl"), 0.f);
        EXPECT_FALSE(Input::GetButtonDown("Jmup"));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Horizonatl"));
    EXPECT_TRUE(log.Contains("Jmup"));
    Input::GetButton("RollAndSprint");  // configured, never pressed: no error
    // The count stays at 2, so the lookup of a configured button added nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// The cursor state reads back as soon as it is set, while the mouse position is read after a frame
// has taken over the device state.
TEST_F(InputTest, CursorAndMousePosition) {
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());
    Cursor::set_lockState(CursorLockMode::Locked);
    Cursor::set_visible(false);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::visible());
    device().mousePosition = {320, 200};
    Frame();
    // The position is a three-component vector whose z stays 0.
    EXPECT_EQ(Input::mousePosition(), Vector3(320, 200, 0));
}

TEST(KeyCodeNames, ParseAndName) {
    // The code is compared only for names that should parse, so the 0 in the failing rows is a
    // filler.
    struct Case {
        const char* name;
        bool ok;
        int code;
    };
    // Several spellings lead to one numbering: "c" and "C" both give 99, and a bare digit works
    // like the Alpha names. Numbered buttons count up from their first code, so joystick button 19
    // is 330 + 19 = 349 and mouse 1 is 323 + 1 = 324. Indices past the end, such as joystick
    // button 20, have to be refused, as they would otherwise run into codes beyond the range.
    const Case cases[] = {
        {"Space", true, 32},
        {"LeftShift", true, 304},
        {"Escape", true, 27},
        {"F2", true, 283},
        {"F15", true, 296},
        {"C", true, 99},
        {"c", true, 99},
        {"Alpha3", true, 51},
        {"7", true, 55},
        {"joystick button 0", true, 330},
        {"joystick button 19", true, 349},
        {"JoystickButton7", true, 337},
        {"mouse 1", true, 324},
        {"Mouse0", true, 323},
        {"UpArrow", true, 273},
        {"joystick button 20", false, 0},
        {"joystick button ", false, 0},
        {"joystick button -1", false, 0},
        {"F16", false, 0},
        {"mouse 9", false, 0},
        {"Spacebar", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        KeyCode code = KeyCode::None;
        EXPECT_EQ(ParseKeyCode(c.name, code), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(static_cast<int>(code), c.code) << c.name;
            KeyCode back;
            // The printed name must lead back to the same code, even when the code was first
            // reached through another spelling such as "7" or "mouse 1".
            EXPECT_TRUE(ParseKeyCode(KeyCodeName(code), back)) << KeyCodeName(code);
            EXPECT_EQ(back, code);
        }
    }
    EXPECT_EQ(KeyCodeName(KeyCode::LeftShift), "LeftShift");
    // Index 3 counts from the code of button 0: 330 + 3 = 333.
    EXPECT_EQ(JoystickButton(3), KeyCode(333));
}

TEST(InputSettingsJson, FaultsNameTheirPlaceAndTheRestLoads) {
    // The error text is searched for inside the reported message, so a row may give just the part
    // that matters, such as "not both".
    struct Case {
        const char* json;
        const char* error;  // empty: valid
    };
    // Each message begins with the path of the faulty value, with list indices counted from 0. The
    // value 1e39 is valid JSON but larger than a float can hold, so it is reported as not being a
    // number. For the dead zone, 1 and -0.1 are both refused.
    const Case cases[] = {
        {R"({"axes": [{"name": "H", "positive": "Spacebar"}]})",
         "input.axes[0].positive: unknown key \"Spacebar\""},
        {R"({"axes": [{"name": "H", "positive": ["D", 3]}]})",
         "input.axes[0].positive[1]: expected a key name"},
        {R"({"axes": [{"positive": "D"}]})", "input.axes[0]: entry without a name"},
        {R"({"axes": [{"name": "H", "gravity": "fast"}]})", "input.axes[0].gravity: expected a number"},
        {R"({"axes": [{"name": "H", "snap": 1}]})", "input.axes[0].snap: expected true or false"},
        {R"({"axes": [{"name": "H", "mouse": "Z"}]})",
         "input.axes[0].mouse: expected \"X\", \"Y\" or \"ScrollWheel\""},
        {R"({"axes": [{"name": "H", "joystickAxis": -1}]})",
         "input.axes[0].joystickAxis: expected an axis index"},
        {R"({"axes": [{"name": "H", "mouse": "X", "joystickAxis": 1}]})", "not both"},
        {R"({"axes": [{"name": "H", "sensitivty": 2}]})", "input.axes[0].sensitivty: unknown field"},
        {R"({"buttons": [{"name": "B", "key": "Space"}]})", "input.buttons[0].key: unknown field"},
        {R"({"buttons": {"name": "B"}})", "input.buttons: expected a list"},
        {R"({"buttons": [{"name": "B"}]})", "input.buttons[0].keys: a button needs at least one key"},
        {R"({"buttons": [{"name": "B", "keys": []}]})", "input.buttons[0].keys: a button needs"},
        {R"({"axes": [{"name": "H", "deadZone": 1e39}]})", "input.axes[0].deadZone: expected a number"},
        {R"({"axes": [{"name": "H", "deadZone": 1}]})", "input.axes[0].deadZone: expected a dead zone"},
        {R"({"axes": [{"name": "H", "deadZone": -0.1}]})", "input.axes[0].deadZone: expected a dead zone"},
        {R"({"axes": [{"name": "H", "sensitivity": -1e39}]})",
         "input.axes[0].sensitivity: expected a number"},
        {R"({"button": []})", "input.button: unknown field"},
        {R"([1, 2])", "input: expected an object"},
        {R"({"virtualButtons": ["Interact", 3]})", "input.virtualButtons[1]: expected a button name"},
        {R"({"virtualButtons": "Interact"})", "input.virtualButtons: expected a list"},
        {R"({"axes": [], "buttons": [{"name": "B", "keys": "joystick button 7"}]})", ""},
        {R"({"virtualButtons": ["Interact", "Sprint"]})", ""},
    };
    for (const Case& c : cases) {
        InputSettings settings;
        std::vector<std::string> errors;
        const bool ok = InputSettings::FromJson(Json::parse(c.json), settings, errors);
        // An empty text has its terminating zero as first character, which picks out the valid
        // rows.
        if (!*c.error) {
            EXPECT_TRUE(ok) << c.json;
            EXPECT_TRUE(errors.empty()) << c.json;
            continue;
        }
        EXPECT_FALSE(ok) << c.json;
        // Exactly one error is required, so a fault must not set off further reports. The
        // assertion also guards the access to the first entry below.
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }

    // A bad key leaves the rest of its entry and the other entries in place.
    InputSettings settings;
    std::vector<std::string> errors;
    InputSettings::FromJson(
        Json::parse(R"({"axes": [{"name": "H", "negative": ["Bad", "A"], "positive": "D"}],
                                           "buttons": [{"name": "Jump", "keys": "Space"}]})"),
        settings, errors);
    ASSERT_EQ(settings.axes.size(), 1u);
    // Only the unknown name is dropped from the list; the valid key after it survives.
    EXPECT_EQ(settings.axes[0].negative, std::vector<KeyCode>{KeyCode::A});
    EXPECT_TRUE(settings.HasButton("Jump"));
}

TEST(InputScript, MalformedLinesAreReportedWithTheirNumbers) {
    struct Case {
        const char* line;
        const char* error;  // empty: valid
    };
    // An axis line takes its last word as the value and the words before it as the name. "axis
    // Mouse X -0.25" therefore sets "Mouse X", while "axis Mouse X" tries to read "X" as a number,
    // and "axis 1" has too few words. Comments are cut off before the words are counted, so a
    // press followed by only a comment lacks its name. Event kinds are case-sensitive, and "nan"
    // is refused although common number parsers accept it.
    const Case cases[] = {
        {"0.0 axis Vertical 1", ""},
        {"0.5 axis Mouse X -0.25   # a name with a space", ""},
        {"1 press Jump", ""},
        {"2 key joystick button 3", ""},
        {"3 click UICanvas/UIStart/StartBtn", ""},
        {"   # only a comment", ""},
        {"abc press Jump", "expected a time in seconds, got \"abc\""},
        {"-1 press Jump", "expected a time in seconds"},
        {"1.0x press Jump", "expected a time in seconds"},
        {"nan press Jump", "expected a time in seconds"},
        {"1.0", "missing the event kind"},
        {"1.0 jump", "unknown event kind \"jump\""},
        {"1.0 press", "\"press\" needs a name"},
        {"1.0 press   # comment", "\"press\" needs a name"},
        {"1.0 axis Vertical", "\"axis\" needs a name and a value"},
        {"1.0 axis Mouse X", "expected an axis value, got \"X\""},
        {"1.0 axis 1", "\"axis\" needs a name and a value"},
        {"1.0 axis Vertical fast", "expected an axis value, got \"fast\""},
        {"1.0 key Spacebar", "unknown key \"Spacebar\""},
        {"1.0 Press Jump", "unknown event kind \"Press\""},
        {"1.0 axis Vertical 1e39", "axis value 1e39 is out of range"},
        {"1.0 axis Vertical -1e300", "out of range"},
        {"4 host ClientIdeMessage callMsg ok", ""},
        {"4 host ClientIdeMessage hideNavite", ""},
        {"4 host ClientIdeMessage", "\"host\" needs an object and a method"},
        {"4 host", "\"host\" needs a name"},
    };
    for (const Case& c : cases) {
        // The line under test comes third, after a valid line and a blank one.
        const std::string text = std::string("0 press Jump\n\n") + c.line + "\n";
        std::vector<ScriptError> errors;
        // A faulty script yields no source at all, only the list of errors. A valid one yields a
        // source and leaves the list empty.
        auto source = ScriptedInputSource::Parse(text, errors);
        if (!*c.error) {
            EXPECT_NE(source, nullptr) << c.line;
            EXPECT_TRUE(errors.empty()) << c.line << ": " << (errors.empty() ? "" : errors[0].ToString());
            continue;
        }
        EXPECT_EQ(source, nullptr) << c.line;
        ASSERT_EQ(errors.size(), 1u) << c.line;
        // Blank lines count too, so the number matches what a text editor shows.
        EXPECT_EQ(errors[0].line, 3) << c.line;
        EXPECT_NE(errors[0].message.find(c.error), std::string::npos) << errors[0].message;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(errors[0].ToString().rfind("line 3: ", 0), 0u);
    }

    // Every bad line is reported, and time may not go backwards.
    std::vector<ScriptError> errors;
    // The second line steps back from 2 to 1 and the third has no valid time. Both are reported,
    // so parsing goes on after the first fault.
    EXPECT_EQ(ScriptedInputSource::Parse("2 press A\n1 press B\nx\n", errors), nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].line, 2);
    EXPECT_NE(errors[0].message.find("before the previous"), std::string::npos);
    EXPECT_EQ(errors[1].line, 3);
}

TEST(InputScript, ByteOrderMarkIsSkippedAndErrorsBeyondALimitAreCounted) {
    std::vector<ScriptError> errors;
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows. Written in one piece, the 0 of "0.5" would become part of the last escape.
    auto source = ScriptedInputSource::Parse(
        "\xEF\xBB\xBF"
        "0.5 press Jump\n",
        errors);
    ASSERT_NE(source, nullptr) << (errors.empty() ? "" : errors[0].ToString());
    EXPECT_EQ(source->events().at(0).name, "Jump");
    // Only at the start: elsewhere it is part of the line.
    EXPECT_EQ(ScriptedInputSource::Parse("0 press A\n\xEF\xBB\xBF"
                                         "1 press B\n",
                                         errors),
              nullptr);

    std::string junk;
    for (int i = 0; i < 50; ++i) junk += "junk\n";
    // Drops the error of the parse above, so that the size checked below belongs to the next call
    // alone.
    errors.clear();
    size_t total = 0;
    // The limit of 3 caps only the errors that are stored. The total still counts all 50 bad
    // lines, and the stored ones are the first three.
    EXPECT_EQ(ScriptedInputSource::Parse(junk, errors, 3, total), nullptr);
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(total, 50u);
    EXPECT_EQ(errors[2].line, 3);
}

TEST(InputScript, NamesAndAxisValuesAreCheckedAgainstTheSettings) {
    InputSettings settings;
    std::vector<std::string> settingErrors;
    ASSERT_TRUE(InputSettings::FromJson(Json::parse(kSettings), settings, settingErrors));
    struct Case {
        const char* line;
        const char* error;  // empty: valid
    };
    // "Interact" is accepted by "virtual" but not by "press", which needs a button from the
    // configured list. Key and joystick axes take -1 to 1, mouse axes -1000 to 1000. The value
    // 1e30 fits into a float and so passes the parser, but fails this range check.
    const Case cases[] = {
        {"1 press Jump", ""},
        {"1 hold RollAndSprint", ""},
        {"1 release RollAndSprint", ""},
        {"1 virtual Interact", ""},
        {"1 virtual Jump", ""},  // on-screen controls may press named buttons too
        {"1 axis Horizontal -1", ""},
        {"1 axis Mouse X 40", ""},
        {"1 axis RightStickHorizontal 0.5", ""},
        {"1 key F2", ""},
        {"1 click Any/Path", ""},
        {"1 press Bogus", "unknown button \"Bogus\""},
        {"1 hold Bogus", "unknown button \"Bogus\""},
        {"1 release Bogus", "unknown button \"Bogus\""},
        {"1 press Interact", "unknown button \"Interact\""},
        {"1 virtual Bogus", "unknown virtual button \"Bogus\""},
        {"1 axis Bogus 1", "unknown axis \"Bogus\""},
        {"1 axis Vertical 1.01", "axis \"Vertical\" takes values from -1 to 1, got 1.01"},
        {"1 axis RightStickHorizontal -2", "from -1 to 1"},
        {"1 axis Mouse X 1e30", "from -1000 to 1000"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptError> errors;
        auto source = ScriptedInputSource::Parse(std::string("0 press Jump\n") + c.line + "\n", errors);
        // Parsing knows nothing of the settings, so lines with unknown names still give a source.
        // Only the separate name check refuses them.
        ASSERT_NE(source, nullptr) << c.line;
        const bool ok = source->CheckNames(settings, errors);
        if (!*c.error) {
            EXPECT_TRUE(ok) << c.line << ": " << (errors.empty() ? "" : errors[0].ToString());
            continue;
        }
        EXPECT_FALSE(ok) << c.line;
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0].line, 2) << c.line;
        EXPECT_NE(errors[0].message.find(c.error), std::string::npos) << errors[0].message;
    }
}

TEST_F(InputTest, ClickOnAMissingObjectIsAFailureNamingItsLine) {
    world.CreateGameObject("Button");
    std::vector<ScriptError> errors;
    auto source = ScriptedInputSource::Parse("0.1 click Button\n0.3 click Gone\n", errors);
    ASSERT_NE(source, nullptr);
    // The source asks this callback whether the target of a click exists. Here the answer depends
    // on the objects in the world at the moment it is called.
    source->clickTargetExists = [](const std::string& path) { return GameObject::Find(path) != nullptr; };
    input.SetSource(source);
    Frame();
    Frame();
    // Two frames bring the time to 0.2, past the click at 0.1 but short of the one at 0.3.
    EXPECT_TRUE(source->failures().empty());
    EXPECT_EQ(input.PendingClicks().size(), 1u);
    Frame();
    Frame();
    ASSERT_EQ(source->failures().size(), 1u);
    EXPECT_EQ(source->failures()[0].line, 2);
    EXPECT_NE(source->failures()[0].message.find("\"Gone\""), std::string::npos);
    // The failed click is not queued. The first one is still waiting because nothing in this test
    // takes it out.
    EXPECT_EQ(input.PendingClicks().size(), 1u);
}

TEST_F(InputTest, ScriptReplaysAcrossFrames) {
    const char* script = R"(
0.0  axis   Vertical 1        # hold an axis from now on
0.25 press  Jump              # down this frame, up the next
0.3  hold   RollAndSprint
0.6  release RollAndSprint
0.6  key    F2
0.7  click  UICanvas/UIStart/StartBtn
0.7  virtual Interact
0.8  axis   Vertical 0
0.9  hold   Jump
0.9  release Jump            # held and let go before a frame: still one press
)";
    std::vector<ScriptError> errors;
    auto source = ScriptedInputSource::Parse(script, errors);
    ASSERT_NE(source, nullptr);
    input.SetSource(source);

    // dt 0.1: frame n runs at time 0.1 n; an event is applied in the first frame at or after its time.
    struct Expect {
        // The vertical value and the sprint flag are states that last, the other flags are edges
        // seen in a single frame, and the click count is the length of the queue after the frame.
        int frame;
        float vertical;
        bool jumpDown, jumpUp, sprint, sprintUp, f2, interact;
        size_t clicks;
    };
    // The press at 0.25 falls between frames 2 and 3, so it goes down in frame 3 at 0.3 and up in
    // frame 4. The hold and release at 0.9 are both due in frame 9, yet the release shows only in
    // frame 10, so that neither edge is lost.
    const Expect table[] = {
        {1, 1, false, false, false, false, false, false, 0},
        {2, 1, false, false, false, false, false, false, 0},
        {3, 1, true, false, true, false, false, false, 0},
        {4, 1, false, true, true, false, false, false, 0},
        {5, 1, false, false, true, false, false, false, 0},
        {6, 1, false, false, false, true, true, false, 0},
        {7, 1, false, false, false, false, false, true, 1},
        {8, 0, false, false, false, false, false, false, 1},
        {9, 0, true, false, false, false, false, false, 1},
        {10, 0, false, true, false, false, false, false, 1},
    };
    for (const Expect& e : table) {
        Frame();
        // Each row holds for one frame number only. If the count is off, the test ends here,
        // because the rows after it would be compared with the wrong frames.
        ASSERT_EQ(Time::frameCount(), e.frame);
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), e.vertical) << "frame " << e.frame;
        EXPECT_EQ(Input::GetButtonDown("Jump"), e.jumpDown) << "frame " << e.frame;
        EXPECT_EQ(Input::GetButtonUp("Jump"), e.jumpUp) << "frame " << e.frame;
        EXPECT_EQ(Input::GetButton("RollAndSprint"), e.sprint) << "frame " << e.frame;
        EXPECT_EQ(Input::GetButtonUp("RollAndSprint"), e.sprintUp) << "frame " << e.frame;
        EXPECT_EQ(Input::GetKeyDown(KeyCode::F2), e.f2) << "frame " << e.frame;
        EXPECT_EQ(VirtualInput::GetButtonDown("Interact"), e.interact) << "frame " << e.frame;
        EXPECT_EQ(input.PendingClicks().size(), e.clicks) << "frame " << e.frame;
    }
    // The click from 0.7 is still at the front of the queue three frames later, as nothing has
    // collected it.
    EXPECT_EQ(input.PendingClicks().front().path, "UICanvas/UIStart/StartBtn");
    EXPECT_TRUE(source->finished());
}

TEST_F(InputTest, HostLinesAreHandedOnWithTheRestOfTheLineAsTheirArgument) {
    std::vector<ScriptError> errors;
    auto source = ScriptedInputSource::Parse(
        "0.1 host ClientIdeMessage callChannel {\"channelName\": \"vivo\"}\n0.2 host Bridge hideNavite\n",
        errors);
    ASSERT_NE(source, nullptr);
    std::vector<std::string> heard;
    // The callback keeps a reference to the list above, so the list has to live as long as this
    // source is being stepped.
    source->hostMessage = [&](const ScriptEvent& e) {
        heard.push_back(e.name + "|" + e.method + "|" + e.arg);
    };
    world.System<InputSystem>().SetSource(source);
    // The frames have to carry the script past its last event at 0.2.
    world.StepFrames(15);
    // The argument is the rest of the line as written, with its quotes and inner space. The second
    // message has none, which leaves an empty text after the last bar.
    EXPECT_EQ(heard, (std::vector<std::string>{"ClientIdeMessage|callChannel|{\"channelName\": \"vivo\"}",
                                               "Bridge|hideNavite|"}));
    // With nobody to take them, host lines are failures naming their line.
    source = ScriptedInputSource::Parse("0 host A b c\n", errors);
    // The new source has no message callback. Its event at time 0 is due at once, so a single
    // short frame is enough.
    world.System<InputSystem>().SetSource(source);
    world.Step(1.0f / 60);
    ASSERT_EQ(source->failures().size(), 1u);
    EXPECT_EQ(source->failures()[0].line, 1);
}

TEST_F(InputTest, ScriptRunsOnWhilePaused) {
    std::vector<ScriptError> errors;
    auto source = ScriptedInputSource::Parse("0.5 press Jump\n", errors);
    input.SetSource(source);
    Time::set_timeScale(0);
    // Five frames of unscaled time add up to 0.5 while scaled time stands still. The down edge
    // lasts one frame, so the press has to land in exactly the fifth.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
}

}  // namespace
