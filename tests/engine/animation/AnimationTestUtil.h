/*
 * Gives animation tests a way to watch what an animator does from outside. Events sent to the
 * object end up as entries in a recorder, while state callbacks raise static counters or set a
 * parameter on the animator. The fixture joins these to a world and a loaded controller, and a
 * test then advances time and reads the entries and counters.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace animtest {

// Records every animation event that reaches its object, with the frame it arrived in.
class EventRecorder : public engine::Behaviour {
public:
    // Holds its own copies of the event's values, so an entry outlives the message that brought
    // it.
    struct Entry {
        std::string function;
        int intValue;
        float floatValue;
        std::string stringValue;
        // Frame count at arrival; two entries with the same value came in the same frame.
        int frame;
    };
    std::vector<Entry> entries;

    void Record(const char* function, const engine::MessageArg& arg);
    // One handler for each event name, because Record takes the name from its caller and not from
    // the argument.
    void FootL(const engine::MessageArg& a) { Record("FootL", a); }
    void FootR(const engine::MessageArg& a) { Record("FootR", a); }
    void EnableCombo(const engine::MessageArg& a) { Record("EnableCombo", a); }
    void EnableCollider(const engine::MessageArg& a) { Record("EnableCollider", a); }
    void SetRotationSharpness(const engine::MessageArg& a) { Record("SetRotationSharpness", a); }
    void DisableCombo(const engine::MessageArg& a) { Record("DisableCombo", a); }
    void TakeArrow(const engine::MessageArg& a) { Record("TakeArrow", a); }
    void DrawDone(const engine::MessageArg& a) { Record("DrawDone", a); }
    void HeavySwing(const engine::MessageArg& a) { Record("HeavySwing", a); }
    void Midway(const engine::MessageArg& a) { Record("Midway", a); }

    // Names in order of arrival, repeats included.
    std::vector<std::string> Names() const;
    int Count(const std::string& function) const;
};

// Sets a bool parameter when its state is entered.
class TestResetBool : public engine::StateMachineBehaviour {
public:
    std::string targetBool;
    bool status = false;
    // Shared by all instances, so a test can read it without reaching the behaviour inside the
    // controller.
    static int enters;
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo&, int) override {
        ++enters;
        animator->SetBool(targetBool, status);
    }
    // Ties the keys under "fields" in the controller JSON to the members; a value of the wrong
    // type, such as 5 for targetBool, makes the load fail.
    void Fields(engine::FieldVisitor& v) override {
        v("targetBool", targetBool);
        v("status", status);
    }
};

// Counts the callbacks of the state it sits on, across all animators.
class TestStateSpy : public engine::StateMachineBehaviour {
public:
    static int enters, updates, exits;
    // Keeps the latest exit only, so read it once exits has gone up.
    static float lastExitTime;
    void OnStateEnter(engine::Animator*, const engine::AnimatorStateInfo&, int) override { ++enters; }
    void OnStateUpdate(engine::Animator*, const engine::AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(engine::Animator*, const engine::AnimatorStateInfo& info, int) override {
        ++exits;
        lastExitTime = info.normalizedTime;
    }
};

// Call this before loading a controller that names the test behaviours, or their types are
// reported as unknown.
void RegisterTestTypes();
std::shared_ptr<engine::AnimatorController> LoadTestController();

// A world with one object carrying an animator on the test controller and an event recorder.
class AnimatorFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    void SetUp() override;
    // Steps whole frames, seconds / dt rounded to the nearest; 1 s at the default dt makes 60.
    void StepSeconds(float seconds, float dt = kDt);

    // Declared before the world, so it is built first and destroyed last and still exists while
    // the world is torn down.
    engine::LogCapture log;
    engine::World world;
    std::shared_ptr<engine::AnimatorController> controller;
    // These three are filled in by SetUp and come from the world, so tests use them without
    // deleting them.
    engine::GameObject* go = nullptr;
    engine::Animator* animator = nullptr;
    EventRecorder* recorder = nullptr;
};

}  // namespace animtest
