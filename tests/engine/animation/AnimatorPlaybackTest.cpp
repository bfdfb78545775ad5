/*
 * Drives an Animator through its public calls and checks the states, blends, parameters, state
 * behaviours and IK goals that result. Requests made between steps are carried out by the next
 * world step, which also advances the state it switches to; this is why a freshly played state
 * never reads as time 0 after a step. The fixture supplies the world, controller, animator and
 * log, and static counters in the test behaviours show when states are entered, updated and left.
 * Expected times are worked out from the 1/32 s step and the clip length, for example 0.03125 /
 * 0.5 = 0.0625 for one step of Attack.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AnimationTestUtil.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorHooks.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Time.h"

using engine::Animator;

namespace animtest {
namespace {

constexpr float kStep = 1.0f / 32.0f;  // exact in binary, so clip boundaries land on frames

using PlaybackTest = AnimatorFixture;

TEST_F(PlaybackTest, PlayTakesEffectAtTheNextStepOnTheRightLayer) {
    // No step has run yet: the default states can be read as soon as the controller is bound, by
    // short name or with the layer name in front.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Locomotion"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Empty"));
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
    EXPECT_EQ(animator->GetLayerWeight(2), 1.0f);

    animator->Play("Attack");
    // The request is only queued, so the old state is still reported until the step.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
    world.Step(kStep);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Attack"));
    EXPECT_TRUE(info.IsTag("Attack"));
    EXPECT_FALSE(info.IsTag("Dodge"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0625f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FALSE(info.loop);

    // Without a time the playing state carries on; with one it restarts.
    world.Step(kStep);
    animator->Play("Attack");
    world.Step(kStep);
    // Three steps of 0.0625 each; a restart by the second Play would have given 0.0625.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1875f);
    animator->Play("Attack", 0, 0.0f);
    world.Step(kStep);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0625f);

    // Layer -1 finds the layer that has the state; the last request of a frame wins.
    animator->Play("Draw", -1, 0.5f);
    animator->Play("Draw", -1, 0.25f);
    world.Step(kStep);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(2).IsName("Draw"));
    // 0.25 from the later request plus one step of 0.03125 on a 1 s clip; had the first request
    // won, it would be 0.53125.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(2).normalizedTime, 0.28125f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));

    // Speed scales every layer.
    animator->set_speed(2);
    world.Step(kStep);
    // At speed 2 the step counts double: 0.28125 + 2 * 0.03125.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(2).normalizedTime, 0.34375f);
}

TEST_F(PlaybackTest, UnknownStatesAndLayersAreReportedAndChangeNothing) {
    animator->Play("Nope");
    // Attack exists, but on layer 0. Naming a layer limits the search to it, so this fails just as
    // an unknown state does.
    animator->Play("Attack", 1);
    animator->CrossFade("Attack", 0.2f, 7);
    world.Step(kStep);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "state 'Nope' could not be found"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "state 'Attack' could not be found in layer 1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "layer 7 does not exist"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Empty"));
    // An index past the last layer gives an empty info, with hash 0.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(9).nameHash, 0);
}

TEST_F(PlaybackTest, CrossFadesRunSideBySideOnSeveralLayers) {
    // 0.25 of Locomotion's 1 s = 0.25 s on the base layer; 0.125 s fixed on the lower body.
    animator->CrossFade("Attack", 0.25f, 0);
    animator->SetLayerWeight(1, 1);
    // CrossFade takes its duration as a fraction of the current state's length, this call in
    // seconds.
    animator->CrossFadeInFixedTime("Right Turn 45", 0.125f, 1);
    world.Step(kStep);
    ASSERT_TRUE(animator->IsInTransition(0));
    ASSERT_TRUE(animator->IsInTransition(1));
    EXPECT_FALSE(animator->IsInTransition(2));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
    auto next = animator->GetNextAnimatorStateInfo(0);
    EXPECT_TRUE(next.IsName("Attack"));
    // The target runs from the first step of the blend, not from its end.
    EXPECT_FLOAT_EQ(next.normalizedTime, 0.0625f);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(1).IsName("Right Turn 45"));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(2).nameHash, 0);
    // Layer 2 rests in Empty, but that is its current state; without a transition there is no next
    // state to name.
    EXPECT_FALSE(animator->GetNextAnimatorStateInfo(2).IsName("Empty"));

    StepSeconds(3 * kStep, kStep);  // 0.125 s in
    EXPECT_FALSE(animator->IsInTransition(1));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Right Turn 45"));
    EXPECT_TRUE(animator->IsInTransition(0));
    StepSeconds(4 * kStep, kStep);  // 0.25 s in
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    // Eight steps since the blend began, 0.25 s of a 0.5 s clip: the time carries over when the
    // next state becomes the current one.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(PlaybackTest, CrossFadeEdgeCases) {
    // A cross-fade towards the state already being blended to carries on.
    animator->CrossFade("Attack", 0.25f, 0);
    world.Step(kStep);
    animator->CrossFade("Attack", 0.25f, 0);
    world.Step(kStep);
    EXPECT_TRUE(animator->IsInTransition(0));
    // Two steps in; a blend started afresh by the second call would read 0.0625.
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.125f);
    // Playing the target without a time ends the blend where it is.
    animator->Play("Attack");
    world.Step(kStep);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1875f);
    // A zero duration switches at once; a fixed offset is in seconds.
    animator->CrossFadeInFixedTime("Jump", 0, 0, 0.3f);
    world.Step(kStep);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    // 0.3 s into the 0.6 s Jump is 0.5, plus the step just made. 0.6 is not exact in binary, hence
    // the tolerance.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + kStep / 0.6f, 1e-5f);
}

TEST_F(PlaybackTest, TriggerIsConsumedByTheTransitionThatTestsIt) {
    animator->SetTrigger("Attack");
    // A trigger reads as a bool until it is used up.
    EXPECT_TRUE(animator->GetBool("Attack"));
    world.Step(kStep);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Attack"));
    // Cleared when the blend starts, not when it ends; a trigger still set would send Locomotion
    // back into Attack later.
    EXPECT_FALSE(animator->GetBool("Attack"));
    // Attack hands back to Locomotion by its exit time and is not entered again.
    StepSeconds(0.75f, kStep);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
    EXPECT_FALSE(animator->IsInTransition(0));

    animator->SetTrigger("Attack");
    animator->ResetTrigger("Attack");
    // ResetTrigger came before any step could test the trigger, so no transition starts.
    world.Step(kStep);
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(PlaybackTest, ConditionsAllHaveToHold) {
    struct Case {
        bool inAir;
        float vertical;
        bool falls;
    };
    for (Case c :
         {Case{false, 0, false}, Case{true, 0, true}, Case{true, 0.7f, false}, Case{true, 0.49f, true}}) {
        // Clears the state and parameters of the case before, so each case starts from Locomotion.
        animator->Rebind();
        animator->SetBool("isInAir", c.inAir);
        animator->SetFloat("Vertical", c.vertical);
        world.Step(kStep);
        world.Step(kStep);
        // After two steps the blend may be running or already over, so Falling counts as reached
        // either as the next state or as the current one.
        bool falling = animator->IsInTransition(0)
                           ? animator->GetNextAnimatorStateInfo(0).IsName("Falling")
                           : animator->GetCurrentAnimatorStateInfo(0).IsName("Falling");
        EXPECT_EQ(falling, c.falls) << c.inAir << " " << c.vertical;
    }
}

TEST_F(PlaybackTest, ExitTimeAtTheClipEndWithoutBlendSwitchesAtOnce) {
    animator->Play("Land");
    // 12 steps reach 0.375 of 0.4 s, about 0.94 normalised; the 13th passes the end.
    StepSeconds(0.375f, kStep);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Land"));
    world.Step(kStep);  // reaches 0.4 s = normalised 1
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(PlaybackTest, StateBehavioursRunOnEnterAndRebindRestoresDefaults) {
    world.Step(kStep);
    EXPECT_EQ(TestResetBool::enters, 1);  // the default state is entered too
    animator->SetBool("isInteracting_Base", true);
    animator->Play("Attack");
    // 14 steps, 0.875 normalised. Locomotion has not been entered again, so the bool set above
    // must still be true.
    StepSeconds(0.4375f, kStep);  // just before the exit time hands back to Locomotion
    EXPECT_TRUE(animator->GetBool("isInteracting_Base"));
    StepSeconds(0.25f, kStep);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
    // Entering Locomotion runs the behaviour that clears the bool, and brings the count to 2.
    EXPECT_FALSE(animator->GetBool("isInteracting_Base"));
    EXPECT_EQ(TestResetBool::enters, 2);

    animator->SetInteger("Combo", 3);
    animator->SetLayerWeight(2, 0.25f);
    animator->Play("Draw");
    world.Step(kStep);
    // Undoes all of the above at once: the parameter goes back to its default, the weight to the
    // controller's 1 rather than the 0.25 set here, and the layer to its default state at time 0.
    animator->Rebind();
    EXPECT_EQ(animator->GetInteger("Combo"), 0);
    EXPECT_EQ(animator->GetLayerWeight(2), 1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(2).IsName("Empty"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(2).normalizedTime, 0);
}

TEST_F(PlaybackTest, BehavioursSeeEnterUpdateAndExitOfTheirState) {
    animator->Play("Attack");
    world.Step(kStep);
    EXPECT_EQ(TestStateSpy::enters, 1);
    EXPECT_EQ(TestStateSpy::updates, 1);
    // Blending out still updates the state; it exits when the blend ends.
    StepSeconds(0.625f, kStep);
    EXPECT_EQ(TestStateSpy::exits, 1);
    // 21 steps have run: the state is updated in steps 1 to 18, blending out included, and step 19
    // ends the blend and exits it.
    EXPECT_EQ(TestStateSpy::updates, 18);  // not in the step that ends the blend
    // Interrupted by a new state: exits at once, with the time it had reached.
    animator->Play("Attack");
    StepSeconds(0.125f, kStep);
    animator->Play("Jump");
    world.Step(kStep);
    EXPECT_EQ(TestStateSpy::enters, 2);
    EXPECT_EQ(TestStateSpy::exits, 2);
    // Four steps of Attack, 0.125 / 0.5. The step that switches to Jump does not advance Attack
    // any further.
    EXPECT_FLOAT_EQ(TestStateSpy::lastExitTime, 0.25f);
}

TEST_F(PlaybackTest, AnimatorWithoutControllerIgnoresEverything) {
    engine::GameObject* bare = world.CreateGameObject("Bare");
    auto* a = bare->AddComponent<Animator>();
    a->Play("Attack");
    a->CrossFade("Attack", 0.1f);
    // The damped overload has to cope without a controller too, as there is no stored value to
    // start from.
    a->SetFloat("Vertical", 1, 0.1f, kStep);
    a->SetTrigger("Attack");
    a->SetLayerWeight(0, 1);
    world.Step(kStep);
    EXPECT_FALSE(a->isInitialized());
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).nameHash, 0);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_EQ(a->layerCount(), 0);
    EXPECT_EQ(a->deltaPosition(), engine::Vector3());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // An override controller with nothing under it plays nothing either.
    a->set_runtimeAnimatorController(std::make_shared<engine::AnimatorOverrideController>());
    a->Play("Attack");
    world.Step(kStep);
    // Having an override controller is not enough: with no base there are no layers or states to
    // bind.
    EXPECT_FALSE(a->isInitialized());
}

TEST_F(PlaybackTest, DampedFloatsApproachWithoutOvershoot) {
    const float dt = 1.0f / 60.0f;
    float previous = 0;
    for (int i = 0; i < 60; ++i) {
        animator->SetFloat("Vertical", 1.0f, 0.1f, dt);
        float v = animator->GetFloat("Vertical");
        if (i < 20) {
            // Strict growth is asked only of the first 20 calls; close to 1 a step can become too
            // small to change a float, so later calls need only not fall back.
            EXPECT_GT(v, previous);
        }
        EXPECT_GE(v, previous);
        EXPECT_LE(v, 1.0f);
        previous = v;
    }
    // 60 calls of 1/60 s make 1 s, ten times the damping time.
    EXPECT_GT(previous, 0.99f);
    // A longer damping time lags more; no damping sets the value outright.
    animator->SetFloat("Horizontal", 0);
    animator->SetFloat("Vertical", 0);
    // 0.1 s in all: a whole damping time for Vertical but only a fifth of one for Horizontal.
    for (int i = 0; i < 6; ++i) {
        animator->SetFloat("Vertical", 1.0f, 0.1f, dt);
        animator->SetFloat("Horizontal", 1.0f, 0.5f, dt);
    }
    EXPECT_LT(animator->GetFloat("Horizontal"), animator->GetFloat("Vertical"));
    animator->SetFloat(Animator::StringToHash("Vertical"), 0.3f, 0.0f, dt);
    EXPECT_EQ(animator->GetFloat("Vertical"), 0.3f);
}

TEST_F(PlaybackTest, MissingOrMistypedParametersWarnOnceAndReadAsDefaults) {
    for (int i = 0; i < 3; ++i) animator->SetFloat("NoSuch", 1.0f);
    EXPECT_EQ(animator->GetFloat("NoSuch"), 0.0f);
    animator->SetInteger("Vertical", 2);
    // One for the unknown name, however often it is set or read, and one for writing an integer to
    // the float Vertical.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_EQ(animator->GetFloat("Vertical"), 0.0f);
    EXPECT_TRUE(animator->HasParameter(Animator::StringToHash("Combo")));
    // Unchanged by the failed writes: setting an unknown name does not create a parameter.
    EXPECT_EQ(animator->parameterCount(), 6);
}

TEST_F(PlaybackTest, OnlyEnabledAnimatorsAdvanceOnScaledTime) {
    animator->set_enabled(false);
    world.Step(kStep);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    animator->set_enabled(true);
    world.time().timeScale = 0;
    world.Step(kStep);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    animator->set_updateMode(engine::AnimatorUpdateMode::UnscaledTime);
    world.Step(kStep);
    // The two steps before left the time at 0, one through the disabled component and one through
    // the zero scale; unscaled time ignores the scale, so this step adds kStep on a 1 s clip.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, kStep);
    world.Destroy(go);
    world.Step(kStep);
    // Destroying the object must also take its animator off the system's list, or the system would
    // go on stepping it.
    EXPECT_TRUE(world.System<engine::AnimationSystem>().animators().empty());
}

TEST_F(PlaybackTest, FieldsCarryTheControllerAsAnAsset) {
    // The writer stores the controller as this path, so it has to be set before Fields is called.
    controller->path = "Assets/AB/Anim/Test.controller.json";
    animator->set_applyRootMotion(true);
    engine::JsonFieldWriter writer;
    animator->Fields(writer);
    EXPECT_EQ(writer.result()["runtimeAnimatorController"], "Assets/AB/Anim/Test.controller.json");
    EXPECT_EQ(writer.result()["applyRootMotion"], true);

    // A clone gets the controller through its fields and binds on first use.
    engine::GameObject* copy = world.Instantiate(go);
    auto* other = copy->GetComponent<Animator>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->runtimeAnimatorController(), controller);
    // No step has run since Instantiate, so asking for the state is itself what binds the clone.
    EXPECT_TRUE(other->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
}

// Sets IK goals in the IK pass and notes the layers it was called for.
class IKProbe : public engine::Behaviour, public engine::IAnimatorIKHandler {
public:
    std::vector<int> layers;
    // Called through the IAnimatorIKHandler interface, so no message is registered for this class,
    // unlike for event receivers.
    void OnAnimatorIK(int layer) override {
        layers.push_back(layer);
        auto* a = GetComponent<Animator>();
        a->SetIKPosition(engine::AvatarIKGoal::LeftFoot, engine::Vector3(1, 2, 3));
        a->SetIKPositionWeight(engine::AvatarIKGoal::LeftFoot, 0.5f);
        // Out of range on purpose; it reads back as 1.
        a->SetIKRotationWeight(engine::AvatarIKGoal::RightHand, 2.0f);
        a->SetLookAtPosition(engine::Vector3(0, 1, 5));
        a->SetLookAtWeight(1, 0.25f);
    }
};

TEST_F(PlaybackTest, IKPassRunsForLayersThatAskAndRecordsGoals) {
    auto* probe = go->AddComponent<IKProbe>();
    world.Step(kStep);
    world.Step(kStep);
    // Once per step, and only for layer 2: the other layers do not ask for an IK pass.
    EXPECT_EQ(probe->layers, (std::vector<int>{2, 2}));
    EXPECT_EQ(animator->ikPassCount(), 2);
    EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::LeftFoot), engine::Vector3(1, 2, 3));
    EXPECT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftFoot), 0.5f);
    EXPECT_EQ(animator->GetIKRotationWeight(engine::AvatarIKGoal::RightHand), 1.0f);
    EXPECT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::RightFoot), 0.0f);
    EXPECT_EQ(animator->lookAt().position, engine::Vector3(0, 1, 5));
    EXPECT_EQ(animator->lookAt().bodyWeight, 0.25f);
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::LeftFoot), nullptr);
    // Weights do not linger into a pass that sets none.
    probe->set_enabled(false);
    // With the probe disabled nobody sets a weight in this step, so the 0.5 of the last one must
    // be gone.
    world.Step(kStep);
    EXPECT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftFoot), 0.0f);
}

}  // namespace
}  // namespace animtest
