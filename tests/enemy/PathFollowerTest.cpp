#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "EnemyTestUtil.h"
#include "PathTestUtil.h"
#include "enemy/AIBehaviorManager.h"
#include "enemy/AllEnemyManager.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

using namespace pathtest;

// With nothing asking for a destination the enemy's own position is the destination: nothing to
// walk, no movement sent, and the move blend value falls towards 0.
TEST_F(FollowerWorld, DestinationOnTheSpotSendsNoMoveAndTheBlendFalls) {
    Spawn({0, 0, 0});
    world.Step(dt);
    animator->SetFloat("targetMoveAmout", 1);
    float last = 1;
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_EQ(follower->remainingDistance(), 0);
        EXPECT_FALSE(follower->needAgent);
        EXPECT_EQ(ctrl->_moveInputVector, Vector3::zero());
        EXPECT_EQ(ctrl->MoveAmount, 0);
        float now = animator->GetFloat("targetMoveAmout");
        EXPECT_LT(now, last) << "frame " << i;
        last = now;
    }
    EXPECT_LT(last, 0.01f);
    EXPECT_LT(Vector3::Distance(Pos(), {0, 0, 0}), 0.01f);
}

// A finished path starts at the corner after the one nearest to the feet (the first of equally near
// ones), and that nearest corner is moved to the feet.
TEST_F(FollowerWorld, APathStartsAfterItsCornerNearestToTheFeet) {
    Spawn({0, 0, 0});
    struct Case {
        std::vector<Vector3> corners;
        int nearest;
        int index;
    } cases[] = {
        {{{-6, 0, 0}, {-3, 0, 0}, {0.2f, 0, 0}, {3, 0, 0}, {6, 0, 0}}, 2, 3},
        {{{0.1f, 0, 0}, {3, 0, 0}, {6, 0, 0}}, 0, 1},
        {{{-6, 0, 0}, {-3, 0, 0}, {0, 0, 0.5f}}, 2, 2},  // the last: clamped
        {{{-1, 0, 0}, {1, 0, 0}, {5, 0, 0}}, 0, 1},      // a tie: the first
    };
    for (const Case& k : cases) {
        follower->SetDestination(k.corners.back());
        NavPathPtr p = Finished(k.corners);
        follower->SetPath(p, false);
        ASSERT_EQ(follower->path, p);
        EXPECT_EQ(follower->CurrentPathIndex(), k.index);
        EXPECT_EQ(p->vectorPath[k.nearest], Pos());
        for (int i = 0; i < static_cast<int>(k.corners.size()); ++i)
            if (i != k.nearest) {
                EXPECT_EQ(p->vectorPath[i], k.corners[i]);
            }
        EXPECT_TRUE(p->ClaimedBy(follower));
    }
}

TEST_F(FollowerWorld, CurrentPathIndexIsClampedToThePath) {
    Spawn({0, 0, 0});
    follower->set_CurrentPathIndex(3);
    EXPECT_EQ(follower->CurrentPathIndex(), 0) << "no path";
    follower->SetDestination({8, 0, 0});
    follower->SetPath(Finished({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}}), false);
    for (auto [set, expect] : {std::pair{99, 4}, {-3, 0}, {2, 2}, {4, 4}, {5, 4}}) {
        follower->set_CurrentPathIndex(set);
        EXPECT_EQ(follower->CurrentPathIndex(), expect) << set;
    }
}

// The normalised move direction: towards the current corner at unit length, the full vector to the
// last corner, nothing once there.
TEST_F(FollowerWorld, MoveDirectionTowardsTheCurrentCorner) {
    Spawn({0, 0, 0});
    EXPECT_EQ(follower->GetMoveDir(), Vector3::zero()) << "no path";
    follower->SetDestination({6, 0, 0});
    follower->SetPath(Finished({{0, 0, 0}, {3, 0, 4}, {6, 0, 0}}), false);
    ASSERT_EQ(follower->CurrentPathIndex(), 1);
    EXPECT_EQ(follower->GetMoveDir(), Vector3(0.6f, 0, 0.8f));
    follower->set_CurrentPathIndex(2);
    EXPECT_EQ(follower->GetMoveDir(), Vector3(6, 0, 0));
    follower->SetDestination(Pos());
    EXPECT_EQ(follower->GetMoveDir(), Vector3::zero());
}

// While a base-layer action plays the follower sends no movement, but still the look direction and
// the lock-on flag; a look target within 0.1 degree of the facing sends the facing itself.
TEST_F(FollowerWorld, LookAndLockOnGoOutEvenWithoutMovement) {
    Spawn({0, 0, 0});
    world.Step(dt);
    const Vector3 facing = motor->CharacterForward();
    auto turned = [&](float degrees) { return Quaternion::Euler(0, degrees, 0) * facing; };
    struct Case {
        const char* name;
        bool acting;
        Vector3 look;
        bool sendsFacing;
    } cases[] = {
        {"walking, 0.05 degree", false, turned(0.05f), true},
        {"walking, 0.2 degree", false, turned(0.2f), false},
        {"walking, no look target", false, Vector3::zero(), true},
        {"acting, 90 degrees", true, turned(90), false},
        {"acting, 0.05 degree", true, turned(0.05f), true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        follower->SetDestination({0, 0, 8});
        follower->SetPath(Finished({{0, 0, 0}, {0, 0, 8}}), false);
        handler->set_isInteracting_Base(k.acting);
        character->lockOnFlag = true;
        follower->targetLookVector3 = k.look;
        follower->OnUpdate(dt);
        EXPECT_EQ(follower->needAgent, !k.acting);
        if (k.acting)
            EXPECT_EQ(ctrl->_moveInputVector, Vector3::zero());
        else
            EXPECT_GT(ctrl->_moveInputVector.magnitude(), 0.9f);
        EXPECT_EQ(ctrl->_lookInputVector, k.sendsFacing ? facing : k.look);
        EXPECT_TRUE(ctrl->isLockOnTarget);
        // The record is cleared once handed over.
        EXPECT_EQ(follower->aiCharacterInputs.LookVector, Vector3::zero());
        EXPECT_FALSE(follower->aiCharacterInputs.isLockOnTarget);
    }
}

TEST_F(FollowerWorld, ASprintLastsOneFrame) {
    Spawn({0, 0, 0});
    world.Step(dt);
    follower->SetAiInputSprint(true);
    follower->OnUpdate(dt);
    EXPECT_TRUE(ctrl->isSprint);
    follower->OnUpdate(dt);
    EXPECT_FALSE(ctrl->isSprint);
}

// A request that fails is dropped and its reason logged; the enemy stands, and asks again only when
// the re-path policy says so.
TEST_F(FollowerWorld, AFailedPathIsDroppedAndAskedAgainByThePolicy) {
    Spawn({0, 0, 0});
    follower->autoRepath.mode = RepathPolicy::Mode::EveryNSeconds;
    follower->autoRepath.period = 0.5f;
    int searches = 0;
    follower->onSearchPath = [&] { ++searches; };
    LogCapture log;
    const Vector3 nowhere(200, 0, 0);
    Frame([&] { follower->SetDestination(nowhere); });
    EXPECT_EQ(searches, 1);
    EXPECT_FALSE(follower->path);
    EXPECT_FALSE(follower->waitingForPathCalculation);
    EXPECT_FALSE(follower->reachedEndOfPath);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "off the navigation mesh")) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
    for (int i = 0; i < 20; ++i) Frame([&] { follower->SetDestination(nowhere); });
    EXPECT_EQ(searches, 1) << "not before the period";
    EXPECT_EQ(ctrl->_moveInputVector, Vector3::zero());
    EXPECT_LT(Vector3::Distance(Pos(), {0, 0, 0}), 0.01f);
    for (int i = 0; i < 10; ++i) Frame([&] { follower->SetDestination(nowhere); });
    EXPECT_EQ(searches, 2);
}

// Handing over paths: a path being calculated, or the requester's own finished path, is refused;
// null clears; a destination of +infinity asks for nothing.
TEST_F(FollowerWorld, MisusedPathsAreRefusedAndAnInfiniteDestinationAsksNothing) {
    Spawn({0, 0, 0});
    world.Step(dt);
    NavPathPtr own = seeker->StartPath({0, 0, 0}, {0, 0, 5});
    EXPECT_THROW(follower->SetPath(own, false), std::invalid_argument);
    world.Step(dt);
    ASSERT_TRUE(own->IsDone());
    EXPECT_THROW(follower->SetPath(own, false), std::invalid_argument);

    follower->SetPath(Finished({{0, 0, 0}, {0, 0, 5}}), true);
    EXPECT_TRUE(follower->path);
    EXPECT_EQ(follower->Destination(), Vector3(0, 0, 5)) << "taken from the path";
    NavPathPtr held = follower->path;
    follower->SetPath(nullptr, true);
    EXPECT_FALSE(follower->path);
    EXPECT_EQ(held->claimCount(), 0);

    int searches = 0;
    follower->onSearchPath = [&] { ++searches; };
    follower->SetDestination({std::numeric_limits<float>::infinity(), 0, 0});
    follower->SearchPath();
    EXPECT_EQ(searches, 0);
    EXPECT_FALSE(follower->waitingForPathCalculation);
}

// Switching the follower off while a request runs drops the request, so that once on again it asks
// anew instead of waiting for an answer that never comes.
TEST_F(FollowerWorld, SwitchingOffMidRequestDoesNotStallTheFollower) {
    Spawn({0, 0, 0});
    world.Step(dt);
    follower->SetDestination({0, 0, 6});
    follower->SearchPath();
    ASSERT_TRUE(follower->waitingForPathCalculation);
    follower->set_enabled(false);
    world.Step(dt);
    follower->set_enabled(true);
    EXPECT_FALSE(follower->waitingForPathCalculation);
    for (int i = 0; i < 120 && !follower->path; ++i) Frame([&] { follower->SetDestination({0, 0, 6}); });
    EXPECT_TRUE(follower->path);
}

// With debugging on, a request and its answer are logged with their frames, the corners and the
// walk's start.
TEST_F(FollowerWorld, DebugLogsTellRequestsAndAnswers) {
    Spawn({0, 0, 0});
    world.Step(dt);
    follower->isDebug = true;
    LogCapture log;
    for (int i = 0; i < 60 && !log.Contains("路径请求计算完毕"); ++i)
        Frame([&] { follower->SetDestination({0, 0, 6}); });
    int asked = -1, answered = -1;
    for (const LogEntry& e : log.entries()) {
        if (e.text.rfind("创建了一个路径请求：", 0) == 0)
            asked = std::stoi(e.text.substr(std::string("创建了一个路径请求：").size()));
        if (e.text.rfind("路径请求计算完毕：", 0) == 0) {
            answered = std::stoi(e.text.substr(std::string("路径请求计算完毕：").size()));
            EXPECT_NE(e.text.find("\n目标所在点为:"), std::string::npos) << e.text;
            EXPECT_GE(std::count(e.text.begin(), e.text.end(), '\n'), 3) << e.text;
        }
    }
    ASSERT_GE(asked, 0) << log.Dump();
    EXPECT_TRUE(answered == asked || answered == asked + 1) << log.Dump();
    follower->isDebug = false;
    log.Clear();
    for (int i = 0; i < 60; ++i) Frame([&] { follower->SetDestination({0, 0, 6}); });
    EXPECT_FALSE(log.Contains("路径请求")) << log.Dump();
}

// After each movement step the walk moves on a corner whenever the end is already nearer than the
// current corner is to the end; at the end a due policy asks for a new path at once.
TEST_F(FollowerWorld, AfterACharacterMoveTheWalkSkipsCornersTheEnemyHasOvertaken) {
    Spawn({0, 0, 0});
    follower->SetDestination({6, 0, 0});
    follower->SetPath(Finished({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}), false);
    ASSERT_EQ(follower->CurrentPathIndex(), 1);
    follower->AfterCharacterMove();
    EXPECT_EQ(follower->CurrentPathIndex(), 1) << "6 m left, the corner 4 m from the end";
    struct Case {
        Vector3 at;
        int index;
    } cases[] = {
        {{5, 0, 0}, 2},  // 1 m left: past the corner at 2
        {{5, 0, 0}, 3},  // and past the one at 4
        {{5, 0, 0}, 3},  // the last corner is the end itself
    };
    for (const Case& c : cases) {
        enemyObject->transform()->set_position(c.at);
        follower->AfterCharacterMove();
        EXPECT_EQ(follower->CurrentPathIndex(), c.index);
    }

    int searches = 0;
    follower->onSearchPath = [&] { ++searches; };
    enemyObject->transform()->set_position({6, 0, 0});
    follower->autoRepath.mode = RepathPolicy::Mode::Never;
    follower->AfterCharacterMove();
    EXPECT_EQ(searches, 0) << "the policy is off";
    follower->autoRepath.mode = RepathPolicy::Mode::EveryNSeconds;
    follower->autoRepath.period = 0;
    follower->AfterCharacterMove();
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(follower->waitingForPathCalculation);
}

// A finished path that already ends at the feet arrives inside its own hand-over: the end is marked
// reached, and a due policy asks again at once.
TEST_F(FollowerWorld, APathEndingAtTheFeetArrivesAsItIsTaken) {
    Spawn({0, 0, 0});
    using Mode = RepathPolicy::Mode;
    struct Case {
        Vector3 end;
        Mode mode;
        bool arrived;
        int searches;
    } cases[] = {
        {{0, 0, 0.005f}, Mode::EveryNSeconds, true, 1},
        {{0, 0, 0.005f}, Mode::Never, true, 0},
        {{0, 0, 5}, Mode::EveryNSeconds, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end.z);
        follower->ClearPath();
        follower->autoRepath = RepathPolicy();
        follower->autoRepath.mode = c.mode;
        follower->autoRepath.period = 0;
        int searches = 0;
        follower->onSearchPath = [&] { ++searches; };
        follower->SetDestination(c.end);
        NavPathPtr p = Finished({{0, 0, 0}, c.end});
        follower->SetPath(p, false);
        EXPECT_EQ(follower->path, p);
        EXPECT_EQ(follower->reachedEndOfPath, c.arrived);
        EXPECT_EQ(searches, c.searches);
        EXPECT_EQ(follower->waitingForPathCalculation, c.searches > 0);
    }
}

TEST_F(FollowerWorld, CanSearchSwitchesThePolicy) {
    Spawn({0, 0, 0});
    using Mode = RepathPolicy::Mode;
    struct Case {
        Mode before;
        bool set;
        Mode after;
    } cases[] = {{Mode::Dynamic, false, Mode::Never},
                 {Mode::Never, true, Mode::EveryNSeconds},
                 {Mode::Dynamic, true, Mode::Dynamic},
                 {Mode::EveryNSeconds, true, Mode::EveryNSeconds}};
    for (const Case& k : cases) {
        follower->autoRepath.mode = k.before;
        follower->set_canSearch(k.set);
        EXPECT_EQ(follower->autoRepath.mode, k.after);
        EXPECT_EQ(follower->canSearch(), k.after != Mode::Never);
    }
}

namespace {

// Walks to wherever `goal` says, every frame, as a movement node would.
class GoTo : public EnemyBehavior {
public:
    GoTo(GrimholdTestBuildPath* f, Vector3 g)
        : EnemyBehavior(0, SiblingInterrupt::Common), follower(f), goal(g) {}
    GrimholdTestBuildPath* follower;
    Vector3 goal;
    GrimholdTest::AIBehaviorResult OnUpdate(float) override {
        follower->SetDestination(goal);
        return GrimholdTest::AIBehaviorResult::Continue;
    }
};

}  // namespace

// End to end: an enemy driven by the registry walks round a wall to its goal; it never touches the
// wall, and once its node stops asking it stands where it is.
TEST_F(FollowerWorld, AnEnemyWalksRoundAWallToItsGoal) {
    BoxCollider* wall = Box("Wall", {0, 1, 0}, {10, 2, 0.5f});
    auto* all = world.CreateGameObject("Enemies", nullptr, scene)->AddComponent<AllEnemyManager>();
    Spawn<SingleEnemyManager>({0, 0, -6});
    auto* enemy = static_cast<SingleEnemyManager*>(character);
    enemy->set_enabled(false);  // no start-up routine: the test wires the parts
    auto* prop = enemyObject->AddComponent<EnemyProperty>();
    prop->_SingleEnemyManager = enemy;
    prop->InitHp(PropFloat(50, 0));
    enemy->enemyProperty = prop;
    auto* scheduler = enemyObject->AddComponent<GrimholdTest::AIBehaviorManager>();
    scheduler->_SingleEnemyManager = enemy;
    scheduler->isHandling = true;
    scheduler->ResetBehaviorBreakState();
    const Vector3 goal(0, 0, 6);
    auto node = std::make_shared<GoTo>(follower, goal);
    scheduler->AddLastTopEnemyBehavior(node, false);
    enemy->_AIBehaviorManager = scheduler;
    enemy->grimholdTestBuildPath = follower;
    enemy->isInit = true;
    all->RegisteredEnemy(enemyObject, enemy);

    Bounds blocked = wall->bounds();
    blocked.Expand(2 * 0.3f);  // the capsule's radius, a little less than the agent's
    bool touched = false;
    int frames = 0;
    for (; frames < 60 * 12 && Vector3::Distance(Pos(), goal) > 0.25f; ++frames) {
        world.Step(1 / 60.f);
        Vector3 p = Pos();
        if (blocked.Contains({p.x, 1, p.z})) touched = true;
    }
    EXPECT_LE(Vector3::Distance(Pos(), goal), 0.25f) << Pos();
    EXPECT_FALSE(touched);
    EXPECT_GT(frames, 60) << "a path round the wall takes a while";

    // The node stops asking: the destination falls back to the enemy's own position and it stops.
    scheduler->TopBehaviorList.reset();
    for (int i = 0; i < 60; ++i) world.Step(1 / 60.f);
    Vector3 rest = Pos();
    for (int i = 0; i < 30; ++i) world.Step(1 / 60.f);
    EXPECT_LT(Vector3::Distance(rest, Pos()), 0.01f);
    EXPECT_EQ(follower->Destination(), Pos());
}
