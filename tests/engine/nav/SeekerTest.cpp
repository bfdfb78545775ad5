#include <functional>

#include "NavTestUtil.h"
#include "engine/core/Log.h"
#include "engine/nav/RepathPolicy.h"
#include "engine/nav/Seeker.h"

using namespace navtest;

namespace {

// Asks for a path in the frame phase it is told, and records the frame each answer came in.
class Asker : public Behaviour {
public:
    enum class Phase { None, Update, LateUpdate };
    Phase phase = Phase::None;
    Vector3 from, to;
    std::vector<std::pair<int, NavPathPtr>> answers;

    void Ask() {
        GetComponent<Seeker>()->StartPath(
            from, to, [this](const NavPathPtr& p) { answers.emplace_back(Time::frameCount(), p); });
        phase = Phase::None;
    }
    void Update() override {
        if (phase == Phase::Update) Ask();
    }
    void LateUpdate() override {
        if (phase == Phase::LateUpdate) Ask();
    }
};

class SeekerWorld : public NavWorld {
protected:
    void SetUp() override {
        NavWorld::SetUp();
        Box("Wall", {0, 1, 0}, {8, 2, 0.5f});
        world.System<NavSystem>().SetMesh(scene, BuildMesh());
        GameObject* go = world.CreateGameObject("Agent", nullptr, scene);
        seeker = go->AddComponent<Seeker>();
        asker = go->AddComponent<Asker>();
        asker->from = {0, 0, -6};
        asker->to = {0, 0, 6};
        world.Step(1 / 60.f);
    }
    Seeker* seeker = nullptr;
    Asker* asker = nullptr;
};

}  // namespace

// A request made during Update is answered after Update of the same frame; one made later in the
// frame is answered in the next. Nothing is answered before that, and everything is answered by then.
TEST_F(SeekerWorld, RequestsCompleteOnTheFrameLoop) {
    struct Case {
        Asker::Phase phase;
        int framesLater;
    } cases[] = {{Asker::Phase::Update, 0}, {Asker::Phase::LateUpdate, 1}};
    for (const Case& k : cases) {
        asker->answers.clear();
        asker->phase = k.phase;
        int frame = Time::frameCount() + 1;
        world.Step(1 / 60.f);
        if (k.framesLater > 0) {
            EXPECT_TRUE(asker->answers.empty());
            EXPECT_FALSE(seeker->IsDone());
            world.Step(1 / 60.f);
        }
        ASSERT_EQ(asker->answers.size(), 1u);
        EXPECT_EQ(asker->answers[0].first, frame + k.framesLater);
        const NavPathPtr& p = asker->answers[0].second;
        EXPECT_TRUE(p->IsDone());
        EXPECT_FALSE(p->error()) << p->errorLog();
        EXPECT_GE(p->vectorPath.size(), 3u);
        EXPECT_TRUE(seeker->IsDone());
        EXPECT_EQ(seeker->GetCurrentPath(), p);
    }
}

// One request at a time: a new one or a cancel drops the pending one, whose callbacks never run; a
// request after a cancel is answered as usual.
TEST_F(SeekerWorld, CancelAndRequestAgain) {
    std::vector<std::string> heard;
    seeker->pathCallback.Add(nullptr,
                             [&](const NavPathPtr& p) { heard.push_back(p->error() ? "error" : "path"); });
    auto own = [&](const char* name) { return [&heard, name](const NavPathPtr&) { heard.push_back(name); }; };

    NavPathPtr first = seeker->StartPath({0, 0, -6}, {0, 0, 6}, own("first"));
    NavPathPtr second = seeker->StartPath({0, 0, -6}, {5, 0, 6}, own("second"));
    EXPECT_EQ(first->state(), PathState::Returned);
    EXPECT_TRUE(first->error());
    EXPECT_EQ(second->state(), PathState::Calculating);
    EXPECT_EQ(world.System<NavSystem>().pendingCount(), 1);
    world.Step(1 / 60.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "path"}));

    heard.clear();
    NavPathPtr third = seeker->StartPath({0, 0, -6}, {0, 0, 6}, own("third"));
    seeker->CancelCurrentPathRequest();
    EXPECT_TRUE(seeker->IsDone());
    EXPECT_EQ(world.System<NavSystem>().pendingCount(), 0);
    world.Step(1 / 60.f);
    EXPECT_TRUE(heard.empty());

    NavPathPtr fourth = seeker->StartPath({0, 0, -6}, {0, 0, 6}, own("fourth"));
    world.Step(1 / 60.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"fourth", "path"}));
    EXPECT_FALSE(fourth->error());

    // A path that was already started cannot be started again.
    LogCapture log;
    EXPECT_FALSE(seeker->StartPath(fourth));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(seeker->GetCurrentPath(), fourth);
}

// Answers that are errors: the path says why; the callbacks still run.
TEST_F(SeekerWorld, FailedRequestsAnswerWithAnError) {
    Scene* bare = world.CreateScene("Bare");
    Seeker* stranded = world.CreateGameObject("Stranded", nullptr, bare)->AddComponent<Seeker>();
    struct Case {
        Seeker* who;
        Vector3 to;
        const char* reason;
    } cases[] = {
        {seeker, {300, 0, 0}, "off the navigation mesh"},
        {seeker, {0, 5, 0}, "off the navigation mesh"},  // on top of the wall, too narrow to stand on
        {stranded, {0, 0, 6}, "no navigation mesh"},
    };
    for (const Case& k : cases) {
        NavPathPtr answer;
        k.who->StartPath({0, 0, -6}, k.to, [&](const NavPathPtr& p) { answer = p; });
        world.Step(1 / 60.f);
        ASSERT_TRUE(answer) << k.reason;
        EXPECT_TRUE(answer->error());
        EXPECT_TRUE(answer->vectorPath.empty());
        EXPECT_NE(answer->errorLog().find(k.reason), std::string::npos) << answer->errorLog();
    }
}

// A requester that goes away with a request pending is skipped; disabling one drops its request.
TEST_F(SeekerWorld, RequestersThatGoAwayAreSkipped) {
    int answers = 0;
    seeker->StartPath({0, 0, -6}, {0, 0, 6}, [&](const NavPathPtr&) { ++answers; });
    seeker->set_enabled(false);
    world.Step(1 / 60.f);
    EXPECT_EQ(answers, 0);
    seeker->set_enabled(true);
    seeker->StartPath({0, 0, -6}, {0, 0, 6}, [&](const NavPathPtr&) { ++answers; });
    world.Destroy(seeker->gameObject());
    world.Step(1 / 60.f);
    world.Step(1 / 60.f);
    EXPECT_EQ(answers, 0);
}

TEST(NavPathClaims, ClaimsCountPerOwnerAndAForeignReleaseIsRefused) {
    auto path = NavPath::Construct({0, 0, 0}, {1, 0, 0});
    int a = 0, b = 0;
    path->Claim(&a);
    path->Claim(&b);
    path->Claim(&a);
    EXPECT_EQ(path->claimCount(), 3);
    path->Release(&a);
    EXPECT_TRUE(path->ClaimedBy(&a));
    LogCapture log;
    int c = 0;
    path->Release(&c);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(path->claimCount(), 2);
    path->Release(&a);
    path->Release(&b);
    EXPECT_EQ(path->claimCount(), 0);
}

// When each mode answers that a new path is due.
TEST(RepathPolicyModes, WhenANewPathIsDue) {
    using Mode = RepathPolicy::Mode;
    const Vector3 here(0, 0, 0), far(10, 0, 0);
    struct Case {
        const char* name;
        Mode mode;
        Vector3 lastDestination;  // requested at time 0
        double now;
        Vector3 destination;
        bool due;
    } cases[] = {
        {"never", Mode::Never, far, 100, far, false},
        {"every: before the period", Mode::EveryNSeconds, far, 0.49, far, false},
        {"every: at the period", Mode::EveryNSeconds, far, 0.5, far, true},
        {"dynamic: too soon however far it moved", Mode::Dynamic, far, 0.4, Vector3(-10, 0, 0), false},
        {"dynamic: barely moved", Mode::Dynamic, far, 1.0, Vector3(10.5f, 0, 0), false},
        {"dynamic: moved a tenth of the way", Mode::Dynamic, far, 1.0, Vector3(11.5f, 0, 0), true},
        {"dynamic: unmoved until the longest period", Mode::Dynamic, far, 1.99, far, false},
        {"dynamic: the longest period", Mode::Dynamic, far, 2.0, far, true},
        {"dynamic: near the goal a small move counts", Mode::Dynamic, Vector3(1, 0, 0), 0.6,
         Vector3(1, 0, 0.2f), true},
    };
    for (const Case& k : cases) {
        RepathPolicy policy;
        policy.mode = k.mode;
        EXPECT_EQ(policy.ShouldRecalculatePath(here, 0.5f, k.destination, 0), k.mode != Mode::Never)
            << k.name << ": a new agent";
        policy.DidRecalculatePath(k.lastDestination, 0);
        EXPECT_EQ(policy.ShouldRecalculatePath(here, 0.5f, k.destination, k.now), k.due) << k.name;
    }
    RepathPolicy policy;
    policy.DidRecalculatePath(far, 0);
    policy.Reset();
    EXPECT_TRUE(policy.ShouldRecalculatePath(here, 0.5f, far, 0.1));
}
