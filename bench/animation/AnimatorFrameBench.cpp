/*
 * Measures what a world step costs when it is filled with animators that share one controller
 * loaded from a file. The setup registers the behaviour types, loads the controller and builds the
 * characters outside the timed loop; each timed iteration feeds parameters to every animator and
 * then steps the world once.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// The test controller also names a spy behaviour; here it does nothing.
class BenchStateSpy : public engine::StateMachineBehaviour {};

// Writes one bool parameter when its state is entered. Fields names the two members so that they
// can be filled from outside.
class BenchResetBool : public engine::StateMachineBehaviour {
public:
    std::string targetBool;
    bool status = false;
    void OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo&, int) override {
        a->SetBool(targetBool, status);
    }
    void Fields(engine::FieldVisitor& v) override {
        v("targetBool", targetBool);
        v("status", status);
    }
};

// One frame of N animators on the test character's controller: three layers, looping locomotion
// with foot events, damped blend values set every frame, and an attack every second.
void BM_AnimatorFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::RegisterAnimationTypes();
    // Registered before the load because the controller refers to its behaviours by these names.
    engine::StateMachineBehaviour::Register<BenchResetBool>("TestResetBool");
    engine::StateMachineBehaviour::Register<BenchStateSpy>("TestStateSpy");
    std::vector<std::string> errors;
    auto controller = engine::AnimatorController::LoadFromFile(
        ANIMATION_BENCH_DATA "/TestCharacter.controller.json", errors);
    if (!controller) {
        for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
        state.SkipWithError("controller failed to load");
        return;
    }
    engine::World world;
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        auto* go = world.CreateGameObject("Character");
        auto* a = go->AddComponent<engine::Animator>();
        a->set_runtimeAnimatorController(controller);
        a->set_applyRootMotion(true);
        animators.push_back(a);
    }
    const float dt = 1.0f / 60.0f;
    int frame = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < animators.size(); ++i) {
            engine::Animator* a = animators[i];
            a->SetFloat("Vertical", 1.0f, 0.1f, dt);
            a->SetFloat("Horizontal", 0.0f, 0.1f, dt);
            // The index shifts each animator's attack by a frame, so the cross-fades are spread
            // out. With 100 animators, frame 0 starts numbers 0 and 60 and frame 59 starts 1 and
            // 61: one or two a frame.
            if ((frame + static_cast<int>(i)) % 60 == 0) a->CrossFade("Attack", 0.2f, 0);
        }
        world.Step(dt);
        ++frame;
    }
    // Counts animator updates, not frames, so the rate stays comparable when the number of
    // animators changes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorFrame)->Arg(100);

}  // namespace
