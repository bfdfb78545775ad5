/*
 * Registers the test components and state behaviours, loads the test controller from disk and
 * builds the fixture's object from both. Registration comes before loading, so that behaviour
 * names in a controller file can be resolved. The registered message handlers all lead into one
 * recording method, whose entries the query methods then read.
 */
#include "AnimationTestUtil.h"

#include "engine/core/Time.h"

namespace animtest {

// Statics last for the whole process, so the fixture zeroes the counts before each of its tests.
int TestResetBool::enters = 0;
int TestStateSpy::enters = 0;
int TestStateSpy::updates = 0;
int TestStateSpy::exits = 0;
float TestStateSpy::lastExitTime = 0;

void EventRecorder::Record(const char* function, const engine::MessageArg& arg) {
    entries.push_back({function, arg.intValue, arg.floatValue, arg.stringValue, engine::Time::frameCount()});
}

std::vector<std::string> EventRecorder::Names() const {
    std::vector<std::string> out;
    for (const Entry& e : entries) out.push_back(e.function);
    return out;
}

int EventRecorder::Count(const std::string& function) const {
    int n = 0;
    // The comparison adds 1 or 0, so a name that was never recorded gives 0.
    for (const Entry& e : entries) n += e.function == function;
    return n;
}

void RegisterTestTypes() {
    engine::RegisterAnimationTypes();
    // Handlers are registered under these strings, so a new event needs a Message line here as
    // well as a method.
    engine::TypeRegistry::Instance()
        .Register<EventRecorder, engine::Behaviour>("AnimTest.EventRecorder")
        .Message("FootL", &EventRecorder::FootL)
        .Message("FootR", &EventRecorder::FootR)
        .Message("EnableCombo", &EventRecorder::EnableCombo)
        .Message("EnableCollider", &EventRecorder::EnableCollider)
        .Message("SetRotationSharpness", &EventRecorder::SetRotationSharpness)
        .Message("DisableCombo", &EventRecorder::DisableCombo)
        .Message("TakeArrow", &EventRecorder::TakeArrow)
        .Message("DrawDone", &EventRecorder::DrawDone)
        .Message("HeavySwing", &EventRecorder::HeavySwing)
        .Message("Midway", &EventRecorder::Midway);
    engine::StateMachineBehaviour::Register<TestResetBool>("TestResetBool");
    engine::StateMachineBehaviour::Register<TestStateSpy>("TestStateSpy");
}

std::shared_ptr<engine::AnimatorController> LoadTestController() {
    std::vector<std::string> errors;
    auto c = engine::AnimatorController::LoadFromFile(ANIMATION_TEST_DATA "/TestCharacter.controller.json",
                                                      errors);
    // Each loader error becomes a non-fatal failure, so the function still returns and the caller
    // has to check for null.
    for (const auto& e : errors) ADD_FAILURE() << e;
    return c;
}

void AnimatorFixture::SetUp() {
    RegisterTestTypes();
    TestResetBool::enters = 0;
    TestStateSpy::enters = TestStateSpy::updates = TestStateSpy::exits = 0;
    controller = LoadTestController();
    // A fatal failure leaves SetUp here, and GoogleTest then skips the test body, which would
    // otherwise meet null pointers.
    ASSERT_NE(controller, nullptr);
    go = world.CreateGameObject("Hero");
    animator = go->AddComponent<engine::Animator>();
    recorder = go->AddComponent<EventRecorder>();
    animator->set_runtimeAnimatorController(controller);
}

void AnimatorFixture::StepSeconds(float seconds, float dt) {
    // Adding 0.5 rounds to the nearest frame: 0.5 s at 1/60 gives 30 steps even if the division
    // lands just below 30, where plain truncation would lose one.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) world.Step(dt);
}

}  // namespace animtest
