#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/imgui/Event.h"
#include "engine/imgui/GUI.h"
#include "engine/imgui/GUIBehaviour.h"
#include "engine/imgui/GUISystem.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

const Rect kA{10, 10, 50, 20};
const Rect kB{100, 10, 50, 20};
const Vector2 kInA{20, 15};
const Vector2 kInB{110, 15};
const Vector2 kOutside{300, 300};

class GUITest : public ::testing::Test {
protected:
    // One event through two buttons A and B; returns which reported a click ("A", "B", "").
    std::string Send(EventType type, const Vector2& at, int button = 0) {
        Event e(type, at, button);
        std::string clicked;
        gui.Run(e, [&] {
            if (GUI::Button(kA, "A")) clicked += "A";
            if (GUI::Button(kB, "B")) clicked += "B";
        });
        return clicked;
    }

    World world;
    GUISystem& gui = world.System<GUISystem>();
};

TEST_F(GUITest, AButtonClicksOnlyForAPressAndReleaseOnIt) {
    struct Case {
        const char* what;
        Vector2 down, up;
        int button;
        std::string clicked;
    } cases[] = {
        {"press and release on A", kInA, kInA, 0, "A"},
        {"press on A, release outside", kInA, kOutside, 0, ""},
        {"press outside, release on A", kOutside, kInA, 0, ""},
        {"press on A, release on B", kInA, kInB, 0, ""},
        {"right button", kInB, kInB, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Send(EventType::MouseDown, c.down, c.button), "") << c.what;
        EXPECT_EQ(Send(EventType::MouseUp, c.up, c.button), c.clicked) << c.what;
        EXPECT_EQ(gui.hotControl(), 0) << c.what;
    }
}

TEST_F(GUITest, ATakenEventIsUsedAndRepaintRecordsTheButtons) {
    Event down(EventType::MouseDown, kInA);
    gui.Run(down, [] { GUI::Button(kA, "A"); });
    EXPECT_EQ(down.type, EventType::Used);
    EXPECT_EQ(Event::current(), nullptr) << "only inside a pass";

    Send(EventType::Repaint, kInA);
    ASSERT_EQ(gui.drawn().size(), 2u);
    EXPECT_EQ(gui.drawn()[0].position, kA);
    EXPECT_EQ(gui.drawn()[0].text, "A");
    EXPECT_TRUE(gui.drawn()[0].pressed);
    EXPECT_FALSE(gui.drawn()[1].pressed);
    EXPECT_EQ(Send(EventType::MouseUp, kInA), "A");
}

// The button pressed is gone at the release: no other button may take the release as its click.
TEST_F(GUITest, APressWhoseButtonVanishedClicksNothing) {
    Event down(EventType::MouseDown, kInB);
    gui.Run(down, [] {
        GUI::Button(kA, "A");
        GUI::Button(kB, "B");
    });
    Event up(EventType::MouseUp, kInA);
    gui.Run(up, [] { GUI::Button(kA, "A"); });
    EXPECT_EQ(gui.hotControl(), 0);
    EXPECT_EQ(Send(EventType::MouseUp, kInB), "") << "a release without its press";
    EXPECT_EQ(Send(EventType::MouseDown, kInA), "");
    EXPECT_EQ(Send(EventType::MouseUp, kInA), "A") << "the next press works";
}

TEST_F(GUITest, OutsideAPassAButtonIsAnErrorNotAClick) {
    LogCapture log;
    EXPECT_FALSE(GUI::Button(kA, "A"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "outside a GUI pass"));
}

class ClickCounter : public GUIBehaviour {
public:
    int clicks = 0;
    std::vector<EventType> seen;
    void OnGUI() override {
        seen.push_back(Event::current()->type);
        if (GUI::Button(kA, "A")) ++clicks;
    }
};

// The frame's pass: mouse presses and releases become events, y measured down from the top.
TEST_F(GUITest, TheFramePassDeliversMouseEventsToEnabledBehaviours) {
    gui.screenHeight = 100;
    auto* counter = world.CreateGameObject("Gui")->AddComponent<ClickCounter>();
    DeviceState& device = world.System<InputSystem>().device();
    device.mousePosition = {kInA.x, 100 - kInA.y};
    world.Step(0.02f);
    device.keysHeld.insert(KeyCode::Mouse0);
    world.Step(0.02f);
    device.keysHeld.clear();
    world.Step(0.02f);
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(counter->seen,
              (std::vector<EventType>{EventType::Repaint, EventType::MouseDown, EventType::Repaint,
                                      EventType::MouseUp, EventType::Repaint}));

    counter->set_enabled(false);
    counter->seen.clear();
    world.Step(0.02f);
    EXPECT_TRUE(counter->seen.empty());
}

}  // namespace
