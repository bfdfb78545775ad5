#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/RandomInputSource.h"
#include "app/RunWatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/DeviceState.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventSystem.h"
#include "tests/engine/ui/UITestUtil.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A floor box whose lowest point is y -1 (floor for the watch: -2), and a character on it.
struct WatchWorld : ::testing::Test {
    engine::LogCapture log;
    engine::World world;
    GameObject* character = nullptr;
    void SetUp() override {
        GameObject* floor = world.CreateGameObject("Floor");
        floor->transform()->set_position({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->set_size({20, 1, 20});
        character = world.CreateGameObject("Walker");
        character->AddComponent<engine::KinematicCharacterMotor>();
    }
};

TEST_F(WatchWorld, FindsNonFiniteTransformsAndFallenCharactersByName) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        bool onCharacter;  // else on a plain child object of the floor
        Vector3 position;
        std::string mention;  // empty: sound
    } cases[] = {
        {"standing", true, {0, 0, 0}, ""},
        {"just under the floor's bottom, within the margin", true, {0, -1.9f, 0}, ""},
        {"fallen out",
         true,
         {0, -2.5f, 0},
         "character \"Walker\" at y -2.5 is below the level's floor (y -2)"},
        {"a plain object far below", false, {0, -500, 0}, ""},
        {"NaN on a character",
         true,
         {nan, 0, 0},
         "\"Walker\" is at a position or rotation that is not finite"},
        {"infinite on a child",
         false,
         {0, inf, 0},
         "\"Floor/Prop\" is at a position or rotation that is not finite"},
    };
    GameObject* prop = world.CreateGameObject("Prop", GameObject::Find("Floor")->transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        character->transform()->set_position({0, 0, 0});
        prop->transform()->set_position({0, 0, 0});
        (c.onCharacter ? character : prop)->transform()->set_position(c.position);
        RunWatch watch;
        const std::string problem = watch.Check(world);
        if (c.mention.empty())
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.mention), std::string::npos) << problem;
    }
}

TEST_F(WatchWorld, TheFloorIsTheLowestFixedColliderAndMovingOnesAndVolumesDoNotCount) {
    // A trigger volume, a falling crate and the character's own collider all reach far lower.
    GameObject* volume = world.CreateGameObject("Volume");
    volume->transform()->set_position({0, -50, 0});
    volume->AddComponent<engine::BoxCollider>()->set_isTrigger(true);
    GameObject* crate = world.CreateGameObject("Crate");
    crate->transform()->set_position({5, -60, 0});
    crate->AddComponent<engine::BoxCollider>();
    crate->AddComponent<engine::Rigidbody>();
    character->AddComponent<engine::BoxCollider>()->set_size({1, 200, 1});
    // A fixed ledge below the floor lowers it.
    GameObject* pit = world.CreateGameObject("PitBottom");
    pit->transform()->set_position({30, -10, 0});
    pit->AddComponent<engine::BoxCollider>();

    RunWatch watch;
    EXPECT_EQ(watch.Check(world), "");
    float y = 0;
    ASSERT_TRUE(watch.floor(y));
    EXPECT_FLOAT_EQ(y, -10.5f - RunWatch::kFloorMargin);
    character->transform()->set_position({0, -12, 0});
    EXPECT_NE(watch.Check(world), "");
}

TEST(RunWatchTest, ALevelWithoutFixedCollidersHasNoFloorToFallBelow) {
    engine::LogCapture log;
    engine::World world;
    GameObject* character = world.CreateGameObject("Walker");
    character->AddComponent<engine::KinematicCharacterMotor>();
    character->transform()->set_position({0, -1000, 0});
    RunWatch watch;
    EXPECT_EQ(watch.Check(world), "");
    float y = 0;
    EXPECT_FALSE(watch.floor(y));
}

// The controls a random click may name: only those the press would reach, under a path that finds
// them.
TEST(RandomInputTest, PressableControlsAreTheReachableInteractableOnesUnderPathsThatFindThem) {
    engine::LogCapture log;
    engine::World world;
    world.System<engine::PointerEventSystem>();
    GameObject* canvas = uitest::MakeCanvas(world);
    auto button = [&](const char* name, GameObject* parent, engine::Vector2 at) {
        GameObject* go = uitest::MakeRect(world, name, parent, at, {100, 100});
        go->AddComponent<engine::Button>();
        return go;
    };
    GameObject* open = button("Open", canvas, {100, 100});
    button("Covered", canvas, {300, 100});
    uitest::MakeRect(world, "Cover", canvas, {300, 100}, {120, 120});  // drawn above, takes the press
    GameObject* off = button("Off", canvas, {500, 100});
    off->GetComponent<engine::Button>()->interactable = false;
    GameObject* faded = uitest::MakeRect(world, "Faded", canvas, {500, 500}, {400, 400}, false);
    faded->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    button("InFaded", faded, {200, 200});
    // Two siblings of one name: the path finds the first, hidden one, so the second is left out.
    GameObject* twinA = button("Twin", canvas, {700, 100});
    twinA->SetActive(false);
    button("Twin", canvas, {900, 100});
    uitest::MakeRect(world, "Label", open, {50, 50}, {20, 20});  // a press on it goes to Open
    // Names a script line cannot carry whole: a comment sign, space at the end.
    button("Slot#2", canvas, {100, 300});
    button("Slot ", canvas, {300, 300});
    world.StepFrames(1);

    std::vector<GameObject*> found = RandomInputSource::PressableControls(world);
    EXPECT_EQ(found, std::vector<GameObject*>{open});

    twinA->SetActive(true);
    world.StepFrames(1);
    found = RandomInputSource::PressableControls(world);
    EXPECT_EQ(found, (std::vector<GameObject*>{open, twinA}));
}

TEST(RandomInputTest, TheSameSeedMakesTheSameScriptAndEveryLineReadsBackAsOneEvent) {
    engine::LogCapture log;
    engine::InputSettings settings;
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::InputSettings::FromJson(
        nlohmann::json::parse(
            R"({"axes": [{"name": "Vertical", "positive": "W"}, {"name": "Mouse X", "mouse": "X"}],
                                 "buttons": [{"name": "Jump", "keys": "Space"}], "virtualButtons": ["Interact"]})"),
        settings, errors));
    // The recorded text and the events as each poll applied them.
    auto run = [&](uint64_t seed) {
        std::string text;
        std::vector<engine::ScriptEvent> applied;
        RandomInputSource source(seed, settings, "Host",
                                 [&](const std::string& line) { text += line + "\n"; });
        engine::DeviceState state;
        for (int frame = 1; frame <= 600; ++frame) {
            source.Poll(frame / 60.0, state);
            const auto& events = source.script().events();
            applied.insert(applied.end(), events.begin(), events.end());
        }
        return std::make_pair(text, applied);
    };
    auto [a, eventsA] = run(11);
    auto [b, eventsB] = run(11);
    auto [c, eventsC] = run(12);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Ten seconds at most 0.6 s apart; every line but the header an event, and all applied.
    EXPECT_GE(eventsA.size(), 16u);
    EXPECT_EQ(static_cast<size_t>(std::count(a.begin(), a.end(), '\n')), eventsA.size() + 1);
    EXPECT_FALSE(log.Contains("does not read back"));
    // The text replays: it parses whole, names only known inputs and gives the same events.
    std::vector<engine::ScriptError> parseErrors;
    auto replay = engine::ScriptedInputSource::Parse(a, parseErrors);
    ASSERT_TRUE(replay) << (parseErrors.empty() ? "" : parseErrors[0].ToString());
    EXPECT_TRUE(replay->CheckNames(settings, parseErrors));
    ASSERT_EQ(replay->events().size(), eventsA.size());
    for (size_t i = 0; i < eventsA.size(); ++i) {
        const auto& x = replay->events()[i];
        const auto& y = eventsA[i];
        EXPECT_EQ(x.time, y.time);
        EXPECT_EQ(x.kind, y.kind);
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.value, y.value);
        EXPECT_EQ(x.line, y.line);
    }
}

// A soak runs for hours: once applied, nothing of the generated input is kept, recorded or not.
TEST(RandomInputTest, AppliedInputIsNotKept) {
    engine::LogCapture log;
    RandomInputSource source(5, engine::InputSettings{}, "Host");
    engine::DeviceState state;
    size_t most = 0;
    // Ten minutes at 60 frames a second: some 2,000 events.
    for (int frame = 1; frame <= 36000; ++frame) {
        source.Poll(frame / 60.0, state);
        most = std::max(most, source.script().events().size());
        state = engine::DeviceState{};
    }
    EXPECT_LE(most, 2u);
}

// Clicks are aimed at the controls as they stand before the frame's clicks land, so a frame never
// takes two: the first could open or close what the second names.
TEST(RandomInputTest, AFrameTakesAtMostOneClickHoweverManyEventsFallDueInIt) {
    engine::LogCapture log;
    engine::World world;
    world.System<engine::PointerEventSystem>();
    GameObject* canvas = uitest::MakeCanvas(world);
    uitest::MakeRect(world, "Go", canvas, {100, 100}, {100, 100})->AddComponent<engine::Button>();
    world.StepFrames(1);
    RandomInputSource source(3, engine::InputSettings{}, "Host");
    engine::DeviceState state;
    size_t clicks = 0;
    for (int poll = 1; poll <= 40; ++poll) {
        // Whole seconds: several events fall due in each poll.
        source.Poll(poll, state);
        EXPECT_LE(state.clicks.size(), 1u) << "poll " << poll;
        clicks += state.clicks.size();
        state.clicks.clear();
    }
    EXPECT_GT(clicks, 5u);
    EXPECT_LT(clicks, 40u);
}

}  // namespace
