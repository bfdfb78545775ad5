/*
 * Steps a small world by hand and checks which clip events reach the receiving component, in which
 * frame and order, how often and with what arguments. The fixture supplies the world, animator,
 * controller, recorder and log; a test requests a state with Play, advances the world, then reads
 * what the recorder or the log has collected. Play only queues its request, so nothing of it shows
 * before the next step. Later tests take the recorder away or add a receiver that destroys its own
 * object, to see events reported, found by the content check or dropped.
 */
#include <gtest/gtest.h>

#include "AnimationTestUtil.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Time.h"

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::Animator;

namespace animtest {
namespace {

// A power of two, so step times add up without rounding and exact frame numbers can be asserted.
constexpr float kStep = 1.0f / 32.0f;

using EventsTest = AnimatorFixture;

TEST_F(EventsTest, EventsFireInTheFrameThatPassesTheirTimeWithTheirArguments) {
    // Gets the default state going first; whatever it recorded is then cleared, so the list holds
    // only what follows Play.
    world.Step(kStep);
    recorder->entries.clear();
    // Read before the first step after Play, so an event of step n has frame - start == n.
    int start = engine::Time::frameCount();
    animator->Play("Attack");
    // Attack is 0.5 s: each step is 1/16 of it. 0.1 s falls in step 4, 0.3 s in step 10, the end in 16.
    StepSeconds(0.5f, kStep);
    // ASSERT rather than EXPECT: with a shorter list the indexing below would read past the end.
    ASSERT_EQ(recorder->Names(), (std::vector<std::string>{"EnableCombo", "EnableCollider",
                                                           "SetRotationSharpness", "DisableCombo"}));
    const auto& e = recorder->entries;
    EXPECT_EQ(e[0].frame - start, 4);
    EXPECT_EQ(e[1].frame - start, 4);
    EXPECT_EQ(e[1].stringValue, "RightHandWeapon");
    EXPECT_EQ(e[2].frame - start, 10);
    EXPECT_FLOAT_EQ(e[2].floatValue, 2.5f);
    EXPECT_EQ(e[3].frame - start, 16);  // at the clip's very end, while blending out
    EXPECT_TRUE(animator->IsInTransition(0));
    // Held past its end, a clip that does not loop fires nothing more.
    StepSeconds(0.5f, kStep);
    // Counted by name, because Locomotion has taken over by now and its foot events can be in the
    // list too.
    EXPECT_EQ(recorder->Count("EnableCombo"), 1);
    EXPECT_EQ(recorder->Count("DisableCombo"), 1);
}

TEST_F(EventsTest, SeveralEventsInOneFrameComeInTimeOrderAcrossLayers) {
    world.Step(kStep);
    recorder->entries.clear();
    animator->Play("Attack");
    animator->Play("Draw");  // its event at time 0 comes first
    // 10/32 s passes Draw's event at 0 and Attack's at 0.1 and 0.3, but not the one at 0.5. Draw
    // is on layer 2 and Attack on layer 0, so firing layer by layer would put TakeArrow last.
    world.Step(0.3125f);
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"TakeArrow", "EnableCombo", "EnableCollider",
                                                           "SetRotationSharpness"}));
}

TEST_F(EventsTest, LoopingClipsFireEachCycleAndSilentLayersFireNothing) {
    animator->SetLayerWeight(2, 0);
    animator->Play("Draw");
    StepSeconds(2.5f, kStep);  // Locomotion loops: FootL at 0.25, 1.25, 2.25; FootR at 0.75, 1.75
    EXPECT_EQ(recorder->Count("FootL"), 3);
    EXPECT_EQ(recorder->Count("FootR"), 2);
    EXPECT_EQ(recorder->Count("TakeArrow"), 0);
    EXPECT_EQ(recorder->Count("DrawDone"), 0);
    for (const auto& e : recorder->entries) EXPECT_EQ(e.intValue, e.function == "FootL" ? 1 : 2);

    // A step longer than a cycle still passes every event, in order.
    recorder->entries.clear();
    // The explicit time 0 restarts the loop; without it Locomotion would carry on from where it
    // is.
    animator->Play("Locomotion", 0, 0.0f);
    world.Step(0.3125f);
    world.Step(0.3125f);
    world.Step(0.3125f);
    world.Step(0.3125f);  // 1.25 s
    // The steps end at 0.3125, 0.625, 0.9375 and 1.25 s: FootL comes in the first, nothing in the
    // second, FootR in the third, and FootL again in the fourth, since an event exactly at a
    // step's end belongs to that step.
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"FootL", "FootR", "FootL"}));
}

TEST_F(EventsTest, EventsAtStartAndEndOfAClipFireOnceEach) {
    animator->Play("Draw");
    // Twice Draw's 1 s, so an event at either edge that fired again would show as a count of 2.
    StepSeconds(2.0f, kStep);
    EXPECT_EQ(recorder->Count("TakeArrow"), 1);
    EXPECT_EQ(recorder->Count("DrawDone"), 1);
}

TEST_F(EventsTest, OverrideControllerSwapsClipsByName) {
    auto heavy = std::make_shared<AnimationClip>("HeavySlash", 1.0f);
    heavy->AddEvent(AnimationEvent{0.5f, "HeavySwing", 0, 0, ""});
    auto over = std::make_shared<engine::AnimatorOverrideController>(controller);
    // The key is the name of the replaced clip, not of a state: Attack is the state that plays
    // Slash.
    over->SetClip("Slash", heavy);
    EXPECT_EQ(over->GetClip("Slash"), heavy);
    over->SetClip("NoSuchClip", heavy);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no clip 'NoSuchClip'"));
    over->SetClip("NoSuchClip", nullptr);

    animator->set_runtimeAnimatorController(over);
    animator->Play("Attack");
    // 24 steps pass HeavySwing at 0.5 s yet leave Attack at 0.75 of the longer clip, before its
    // exit time, so its length can still be read below.
    StepSeconds(0.75f, kStep);
    EXPECT_EQ(recorder->Count("HeavySwing"), 1);
    EXPECT_EQ(recorder->Count("EnableCombo"), 0);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
    bool listed = false, original = false;
    for (const auto& c : over->animationClips()) {
        listed = listed || c == heavy;
        original = original || c->name == "Slash";
    }
    EXPECT_TRUE(listed);
    EXPECT_FALSE(original);

    // A swap made while bound takes effect at the next step; the base controller is untouched.
    over->SetClip("Slash", nullptr);
    // A null clip removes the override, so Attack is back on the 0.5 s Slash.
    world.Step(kStep);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.5f);
    EXPECT_EQ(controller->layers[0].states[1].clip->name, "Slash");
}

TEST_F(EventsTest, EventAddedAtRunTimeFiresAndIsListed) {
    std::shared_ptr<AnimationClip> run;
    for (const auto& c : animator->runtimeAnimatorController()->animationClips())
        if (c->name == "Run") run = c;
    ASSERT_NE(run, nullptr);
    run->AddEvent(AnimationEvent{0.5f, "Midway", 7, 0, ""});
    // Puts Locomotion back at time 0, so the 1 s below is exactly one cycle.
    animator->Rebind();
    std::vector<std::string> names;
    for (const auto& e : run->events()) names.push_back(e.functionName);
    // Midway was added last but is listed by its time, between 0.25 and 0.75.
    EXPECT_EQ(names, (std::vector<std::string>{"FootL", "Midway", "FootR"}));
    StepSeconds(1.0f, kStep);
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"FootL", "Midway", "FootR"}));
    EXPECT_EQ(recorder->entries[1].intValue, 7);
}

// An event receiver that destroys its own object: the rest of that step's events are dropped.
class SelfDestroyer : public engine::Behaviour {
public:
    // Static, so the counts can still be read once the component is gone with its object.
    static int combos, colliders;
    void EnableCombo() {
        ++combos;
        engine::World::Get().Destroy(gameObject());
    }
    void EnableCollider() { ++colliders; }
};
int SelfDestroyer::combos = 0;
int SelfDestroyer::colliders = 0;

TEST_F(EventsTest, ReceiverDestroyingItsObjectStopsFurtherEvents) {
    engine::TypeRegistry::Instance()
        .Register<SelfDestroyer, engine::Behaviour>("AnimTest.SelfDestroyer")
        .Message("EnableCombo", &SelfDestroyer::EnableCombo)
        .Message("EnableCollider", &SelfDestroyer::EnableCollider);
    go->AddComponent<SelfDestroyer>();
    animator->Play("Attack");
    // One step passes both events, so EnableCollider is still pending when EnableCombo destroys
    // the object.
    world.Step(0.3125f);
    EXPECT_EQ(SelfDestroyer::combos, 1);
    EXPECT_EQ(SelfDestroyer::colliders, 0);
}

TEST_F(EventsTest, AnEventNobodyReceivesIsReportedOncePerMethod) {
    animator->SetLayerWeight(2, 0);
    engine::Object::DestroyImmediate(recorder);
    log.Clear();
    StepSeconds(2.5f, kStep);  // FootL passes three times, FootR twice
    int footL = 0, footR = 0;
    for (const auto& e : log.entries()) {
        if (e.level != engine::LogLevel::Warning) continue;
        if (e.text.find("calls FootL") != std::string::npos) ++footL;
        if (e.text.find("calls FootR") != std::string::npos) ++footR;
    }
    EXPECT_EQ(footL, 1) << log.Dump();
    EXPECT_EQ(footR, 1) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the event at 0.25s of clip")) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no component of '" + go->name() + "' receives"))
        << log.Dump();
}

TEST_F(EventsTest, AWatcherSeesEveryLayerStateChange) {
    // The first step enters the default state; done before the watcher is added, it stays out of
    // the list.
    world.Step(kStep);
    std::vector<std::string> seen;
    int key = 0;
    animator->layerStateChanged.Add(&key, [&seen](int layer, const std::string& from, const std::string& to) {
        seen.push_back(std::to_string(layer) + ":" + from + ">" + to);
    });
    // 0.1 of Locomotion's 1 s, so the blend is over within the 0.2 s that follow and Attack is
    // still short of its exit time.
    animator->CrossFade("Attack", 0.1f, 0);
    StepSeconds(0.2f, kStep);
    animator->Play("Locomotion", 0, 0.0f);
    world.Step(kStep);
    EXPECT_EQ(seen, (std::vector<std::string>{"0:Locomotion>Attack", "0:Attack>Locomotion"}));
}

}  // namespace
}  // namespace animtest

namespace animtest {
namespace {

TEST_F(EventsTest, ContentCheckNamesEventsNoComponentOfTheObjectReceives) {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Of<Animator>();
    ASSERT_TRUE(info && info->check);
    std::vector<std::string> problems;
    info->check(*animator, problems);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

    world.DestroyImmediate(recorder);
    // Nothing clears the list between the calls; the first one has to leave it empty for the
    // counts below to hold.
    info->check(*animator, problems);
    ASSERT_FALSE(problems.empty());
    for (const char* event : {"EnableCombo", "DisableCombo", "SetRotationSharpness"}) {
        int named = 0;
        // Counts problems, not clips. The quotes in the search text keep a name from matching
        // inside a longer one.
        for (const std::string& p : problems)
            named += p.find(std::string("'") + event + "'") != std::string::npos;
        EXPECT_EQ(named, 1) << event << "\n" << ::testing::PrintToString(problems);
    }
}

TEST_F(EventsTest, MissingParametersAreWarnedByNameWhenTheNameIsKnown) {
    animator->SetFloat("NoSuchSpeed", 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "parameter 'NoSuchSpeed' does not exist"))
        << log.Dump();
    // Hashing the text is what makes the name known: SetBool gets only the number, yet the warning
    // can show the name.
    const int hash = Animator::StringToHash("AlsoMissing");
    animator->SetBool(hash, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "parameter 'AlsoMissing' does not exist"))
        << log.Dump();
    animator->SetBool(12345, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "parameter 12345 does not exist")) << log.Dump();
}

}  // namespace
}  // namespace animtest
