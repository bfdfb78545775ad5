/*
 * Checks the controller loader from both sides: a good file must give the expected layers, clips
 * and events, and bad input must give null plus messages that name the file and the field. The bad
 * inputs are small JSON texts, mostly put together by two helpers that wrap one faulty piece in an
 * otherwise valid controller. The expected messages carry array indices, so they depend on where
 * the helpers place that piece.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationTestUtil.h"
#include "engine/animation/AnimatorController.h"

using engine::AnimatorController;

namespace {

// Pins the contents of the controller file on disk by count, position and name, so adding or
// reordering layers, states or parameters there means updating the numbers here.
TEST(AnimatorControllerLoad, TestControllerLoadsWholly) {
    animtest::RegisterTestTypes();
    auto c = animtest::LoadTestController();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, "TestCharacter");
    // Fatal on a mismatch, because the lines below index layers 1 and 2 without another check.
    ASSERT_EQ(c->layers.size(), 3u);
    EXPECT_EQ(c->parameters.size(), 6u);
    EXPECT_EQ(c->layers[1].defaultWeight, 0.0f);
    EXPECT_TRUE(c->layers[2].ikPass);
    // "Empty" states carry no clip; each named clip is one shared clip.
    std::vector<std::string> names;
    for (const auto& clip : c->animationClips()) names.push_back(clip->name);
    // Vectors compare element by element, so this checks the order and that no clip is listed
    // twice, as well as the names.
    EXPECT_EQ(names, (std::vector<std::string>{"Run", "Slash", "Dodge_Back", "Dash", "Jump", "Falling",
                                               "Land", "Right Turn 45", "BowDraw"}));
    const auto& slash = c->layers[0].states[1].clip;
    // Also a guard: events 0 and 1 are read right after it.
    ASSERT_EQ(slash->events().size(), 4u);
    // Same-time events keep their authored order; normalised times become seconds.
    EXPECT_EQ(slash->events()[0].functionName, "EnableCombo");
    EXPECT_EQ(slash->events()[1].stringParameter, "RightHandWeapon");
    EXPECT_FLOAT_EQ(c->layers[0].states[0].clip->events()[1].time, 0.75f);
}

struct BadCase {
    const char* json;
    const char* expected;  // a fragment of one error
};

// The smallest layer the cases treat as valid, so an error in a text built on it comes from what
// was added.
constexpr const char* kLayer = R"({"name": "Base", "states": [{"name": "Idle", "length": 1}]})";

// Puts rest after the closing bracket of the layers array, so it has to bring its own leading
// comma: `, "bogus": 1` becomes a second top-level key beside "layers".
std::string WithLayer(const std::string& rest) {
    return std::string("{\"layers\": [") + kLayer + "]" + rest + "}";
}
// Places state after the built-in Idle, so it becomes states[1], and a second state in the same
// string becomes states[2]. That is where the indices in the expected messages come from. The
// arguments go in as raw JSON: params and transitions are whole arrays, while state is one or more
// objects separated by commas.
std::string WithState(const std::string& state, const std::string& params = "[]",
                      const std::string& transitions = "[]") {
    return R"({"parameters": )" + params +
           R"(, "layers": [{"name": "Base", "states": [{"name": "Idle", "length": 1}, )" + state +
           R"(], "transitions": )" + transitions + "}]}";
}

// Table-driven: each row pairs a faulty text with a piece of the message it must cause. To cover
// another rule of the loader, add a row.
TEST(AnimatorControllerLoad, BadContentIsReportedWithFileAndField) {
    // One Float and one Trigger are enough for the condition cases: "Jump" is in neither, "If"
    // does not fit the Float, and "Maybe" is no mode even for the Trigger.
    const std::string p = R"([{"name": "Speed", "type": "Float"}, {"name": "Go", "type": "Trigger"}])";
    // The second string is searched for inside each error, so it may leave out the start of the
    // path. For example, "states[1].speed: expected a number" also matches when the message has
    // "layers[0]." in front. Keep enough of the path to tell the intended error from others.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json {", "bad.json: malformed JSON"},
        {"[]", "bad.json: expected a JSON object"},
        {R"({"layers": []})", "layers: at least one layer is needed"},
        {WithLayer(R"(, "bogus": 1)"), "bogus: unknown field"},
        {R"({"parameters": [{"name": "a", "type": "Double"}], "layers": [)" + std::string(kLayer) + "]}",
         "parameters[0].type: unknown parameter type 'Double'"},
        {R"({"parameters": [{"name": "a", "type": "Float", "default": true}], "layers": [)" +
             std::string(kLayer) + "]}",
         "parameters[0].default: expected a number"},
        {WithState(R"({"name": "Idle", "length": 1})"), "layers[0].states[1].name: duplicate state 'Idle'"},
        {WithState(R"({"name": "A", "length": -1})"), "layers[0].states[1].length: must be greater than 0"},
        {WithState(R"({"name": "A", "loop": true})"), "layers[0].states[1].length: missing"},
        {WithState(R"({"name": "A", "length": "long"})"), "layers[0].states[1].length: expected a number"},
        {WithState(R"({"name": "A", "length": 1, "speed": "fast"})"), "states[1].speed: expected a number"},
        {WithState(
             R"({"name": "A", "length": 1, "events": [{"function": "F", "time": 0.1, "normalizedTime": 0.1}]})"),
         "states[1].events[0]: give either"},
        {WithState(R"({"name": "A", "length": 1, "events": [{"function": "F", "time": 2}]})"),
         "states[1].events[0].time: outside the clip"},
        {WithState(R"({"name": "A", "length": 1, "events": [{"time": 0.5}]})"),
         "events[0].function: missing"},
        {WithState(R"({"name": "A", "length": 1, "events": [{"function": "F", "time": 0.5, "int": 1.5}]})"),
         "events[0].int: expected an integer"},
        {WithState(R"({"name": "A", "length": 1, "rootMotion": {"keys": [{"t": 0.5}, {"t": 0.2}]}})"),
         "states[1].rootMotion.keys[1].t: must be ascending"},
        {WithState(R"({"name": "A", "length": 1, "rootMotion": {"mode": "Spline", "keys": []}})"),
         "rootMotion.mode: unknown mode 'Spline'"},
        {WithState(R"({"name": "A", "length": 1, "rootMotion": {"keys": [{"t": 0, "position": [1, 2]}]}})"),
         "keys[0].position: expected [x, y, z]"},
        {WithState(R"({"name": "A", "length": 1, "behaviours": [{"type": "NoSuchBehaviour"}]})"),
         "behaviours[0].type: unknown state behaviour 'NoSuchBehaviour'"},
        {WithState(
             R"({"name": "A", "length": 1, "behaviours": [{"type": "TestResetBool", "fields": {"targetBool": 5}}]})"),
         "behaviours[0].fields"},
        {WithState(
             R"({"name": "A", "clip": "Shared", "length": 1}, {"name": "B", "clip": "Shared", "length": 2})"),
         "states[2]: clip 'Shared' is already described by state 'A'"},
        {WithState(R"({"name": "A", "length": 1})", p, R"([{"from": "Idle", "to": "Nowhere"}])"),
         "transitions[0].to: unknown state 'Nowhere'"},
        {WithState(R"({"name": "A", "length": 1})", p,
                   R"([{"from": "Idle", "to": "A", "conditions": [{"parameter": "Jump", "mode": "If"}]}])"),
         "conditions[0].parameter: unknown parameter 'Jump'"},
        {WithState(R"({"name": "A", "length": 1})", p,
                   R"([{"from": "Idle", "to": "A", "conditions": [{"parameter": "Speed", "mode": "If"}]}])"),
         "conditions[0].mode: 'If' does not apply"},
        {WithState(R"({"name": "A", "length": 1})", p,
                   R"([{"from": "Idle", "to": "A", "conditions": [{"parameter": "Go", "mode": "Maybe"}]}])"),
         "conditions[0].mode: unknown condition mode 'Maybe'"},
        {WithState(R"({"name": "A", "length": 1})", p, R"([{"from": "Any", "to": "A"}])"),
         "transitions[0]: an any-state transition without conditions"},
        {WithState(R"({"name": "A", "length": 1})", p, R"([{"from": "Idle", "to": "A", "duration": -1}])"),
         "transitions[0].duration: must not be negative"},
        {R"({"layers": [)" + std::string(kLayer) + R"(, {"name": "Upper", "weight": 2, "states": []}]})",
         "layers[1].weight: must be within 0..1"},
        {R"({"layers": [{"name": "Base", "defaultState": "Run", "states": []}]})",
         "layers[0].defaultState: unknown state 'Run'"},
    };
    // Needed for the TestResetBool row: with the type unregistered, the loader would complain
    // about behaviours[0].type and never reach the fields.
    animtest::RegisterTestTypes();
    for (const auto& [json, expected] : cases) {
        // Fresh for each row, so a message from an earlier text cannot satisfy a later one.
        std::vector<std::string> errors;
        auto c = AnimatorController::LoadFromText(json, "bad.json", errors);
        // One fault is enough to refuse the whole controller; no partly built one is handed back.
        EXPECT_EQ(c, nullptr) << json;
        bool found = false;
        for (const auto& e : errors) {
            // One matching error is enough, so a text may cause further messages without failing
            // its row.
            found = found || e.find(expected) != std::string::npos;
            // rfind with position 0 can match only at the start, so this is a prefix test: every
            // error, not just the expected one, has to begin with the file name.
            EXPECT_EQ(e.rfind("bad.json: ", 0), 0u) << e;
        }
        // Prints the input and all the errors received, since the rows share this line and the
        // line number alone would not tell which one failed.
        EXPECT_TRUE(found) << "expected '" << expected << "' for " << json << "\ngot:\n"
                           << ::testing::PrintToString(errors);
    }
}

// Looks at how many errors come back, which the table above leaves open.
TEST(AnimatorControllerLoad, ReportsEveryFaultOfAFileAndMissingFiles) {
    std::vector<std::string> errors;
    // State A has a zero length and a number as its tag, and state B has a number as its clip. A
    // loader that stopped at the first fault would return one error instead of three. The count is
    // exact, so a change that adds or drops a message for either state shows up here.
    auto c = AnimatorController::LoadFromText(
        WithState(R"({"name": "A", "length": 0, "tag": 5}, {"name": "B", "clip": 7})"), "two.json", errors);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);

    // Emptied so that the next count covers the missing file alone.
    errors.clear();
    EXPECT_EQ(AnimatorController::LoadFromFile("/nonexistent/x.controller.json", errors), nullptr);
    // Fatal on a mismatch, because errors[0] does not exist if the list is empty.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot open '/nonexistent/x.controller.json'"), std::string::npos);
}

}  // namespace
