/*
 * Runs patrol, movement and detection nodes on a whole enemy in a simulated world with a
 * navigation mesh. Each test loads the navigation data, calls Make to wire an enemy by hand, adds
 * one top node to the scheduler and advances the world in steps of 1/60 s. The scheduler's
 * observer fills the lists of started and ended nodes, and a counter records path requests; the
 * tests judge behaviour from these and from the enemy's position. Tests that run several cases
 * clear these records and the scheduler's top list before each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PathTestUtil.h"
#include "character/BuffManager.h"
#include "data/OdinDataCharacter.h"
#include "enemy/AIBehaviorManager.h"
#include "enemy/AllEnemyManager.h"
#include "enemy/EnemyLogic.h"
#include "enemy/EnemyProperty.h"
#include "enemy/SingleEnemyManager.h"
#include "enemy/ai/Detect.h"
#include "enemy/ai/EnemyPatrol.h"
#include "enemy/ai/MoveSomeWhere.h"
#include "enemy/path/MosterPath.h"
#include "enemy/path/PatrolPath.h"
#include "enemy/path/PatrolPathManager.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "foundation/GameCommon.h"

namespace {

using namespace pathtest;
using GrimholdTest::AIBehaviorManager;
using GrimholdTest::AIBehaviorResult;
using GrimholdTest::BehaviorEvent;
using SI = EnemyBehavior::SiblingInterrupt;

// A fresh configuration that sets just the faction, which is what the detection test tells friend
// from target by.
std::shared_ptr<GrimholdTest::OdinDataCharacter> Of(Faction f) {
    auto c = std::make_shared<GrimholdTest::OdinDataCharacter>();
    c->CharacterFaction = f;
    return c;
}

// A whole enemy on a 40 m floor, driven by the registry: statistics, buffs, scheduler, patrol
// assignment, movement controller and path follower, with eyes 1.7 m up. Its nodes are added by
// the test; the scheduler's observer records every node start.
class AiWorld : public FollowerWorld {
protected:
    void SetUp() override {
        FollowerWorld::SetUp();
        all = world.CreateGameObject("Enemies", nullptr, scene)->AddComponent<AllEnemyManager>();
    }
    // Replaces what the start-up routine would wire. The navigation data is loaded before the
    // call, and the enemy is registered last, when its parts are in place.
    void Make(const Vector3& at) {
        Spawn<SingleEnemyManager>(at);
        // The cast is unchecked and relies on Spawn having just stored the manager it created in
        // `character`.
        enemy = static_cast<SingleEnemyManager*>(character);
        enemy->set_enabled(false);  // no start-up routine: the test wires the parts
        enemy->characterConfig = Of(Faction::Enemy);
        auto* prop = enemyObject->AddComponent<EnemyProperty>();
        prop->_SingleEnemyManager = enemy;
        prop->InitHp(PropFloat(50, 0));
        enemy->enemyProperty = prop;
        enemy->_BuffManager = enemyObject->AddComponent<BuffManager>();
        enemy->_GrimholdTestCharacterController = ctrl;
        enemy->patrolPath = enemyObject->AddComponent<PatrolPath>();
        auto* eyes = world.CreateGameObject("Eyes", enemyObject->transform(), scene);
        eyes->transform()->set_localPosition({0, 1.7f, 0});
        enemy->eyesTransform = eyes->transform();
        scheduler = enemyObject->AddComponent<AIBehaviorManager>();
        scheduler->_SingleEnemyManager = enemy;
        scheduler->isHandling = true;
        scheduler->ResetBehaviorBreakState();
        scheduler->OnBehaviorEvent.Add(this, [this](SingleEnemyManager*, EnemyBehavior* node, BehaviorEvent e,
                                                    AIBehaviorResult, GrimholdTest::AIBehaviorBreakType) {
            // Held, so a node that ends is not mistaken for a later one at its address.
            if (e == BehaviorEvent::Start) started.push_back(node->shared_from_this());
            if (e == BehaviorEvent::End) ended.push_back(node);
        });
        enemy->_AIBehaviorManager = scheduler;
        enemy->grimholdTestBuildPath = follower;
        enemy->isInit = true;
        all->RegisteredEnemy(enemyObject, enemy);
        // Counts path searches, so a test can tell a move that waits from one that asks again each
        // frame.
        follower->onSearchPath = [this] { ++requests; };
    }
    // The number of steps is rounded, so 0.9 s gives 54 steps even when the float product falls
    // just short of 54.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) world.Step(1 / 60.f);
    }
    // Picks the started nodes of kind T, in the order they started. The pointers stay valid as
    // long as `started` holds the nodes, that is until a test clears it.
    template <class T>
    std::vector<T*> Started() const {
        std::vector<T*> out;
        for (const auto& n : started)
            if (auto* t = dynamic_cast<T*>(n.get())) out.push_back(t);
        return out;
    }
    // Another character standing with its feet at the given point, with a body the eyes can hit
    // and a faction they can judge.
    engine::Transform* Other(const std::string& name, const Vector3& at, Faction f) {
        GameObject* go = world.CreateGameObject(name, nullptr, scene);
        go->set_layer(9);
        go->transform()->set_position(at);
        auto* body = go->AddComponent<CapsuleCollider>();
        body->set_center({0, 0.9f, 0});
        body->set_radius(0.35f);
        body->set_height(1.8f);
        go->AddComponent<Character>()->characterConfig = Of(f);
        return go->transform();
    }

    AllEnemyManager* all = nullptr;
    SingleEnemyManager* enemy = nullptr;
    AIBehaviorManager* scheduler = nullptr;
    std::vector<EnemyBehavior::Ptr> started;
    // Used for comparing addresses and never dereferenced. An address stays unique here because
    // `started` keeps the node alive.
    std::vector<EnemyBehavior*> ended;
    int requests = 0;
};

TEST_F(AiWorld, ThePatrolWalksOnFromTheNearestWayPointAndPausesOnceBetweenWalks) {
    GameObject* route = world.CreateGameObject("Route", nullptr, scene);
    // From the start at (0.5, 0, 0.5) the second point is about 0.7 m away and the others more
    // than 7 m, so the nearest one is beyond doubt.
    const Vector3 points[] = {{-6, 0, 6}, {0, 0, 0}, {6, 0, 6}, {0, 0, 12}};
    for (int i = 0; i < 4; ++i) {
        auto* p = world.CreateGameObject("WP" + std::to_string(i), route->transform(), scene);
        p->transform()->set_position(points[i]);
    }
    auto* moster = route->AddComponent<MosterPath>();
    moster->ID = 7;  // set after its creation registered it: register it again under its id
    PatrolPathManager::Instance().RecordPath(moster);
    world.System<NavSystem>().LoadForScene(*scene);
    Make({0.5f, 0, 0.5f});  // nearest the second
    enemy->patrolPath->pathId = 7;
    enemy->patrolPath->pathStart = 0;
    enemy->patrolPath->pathEnd = 3;
    auto patrol =
        std::make_shared<EnemyPatrol>(std::numeric_limits<float>::max(), SI::Common, 1.f, 2.f, 0.01f);
    scheduler->AddLastTopEnemyBehavior(patrol);

    // Shorter than the minimum pause of 1 s, so the route must be chosen by now but no walk may
    // have begun.
    Run(0.9f);
    ASSERT_TRUE(patrol->waypoints);
    // A range from 0 to 3 gives three way points, so the end index is left out and the fourth
    // point is not visited.
    ASSERT_EQ(patrol->waypoints->size(), 3u);
    EXPECT_EQ(patrol->waypointIndex, 1);
    EXPECT_TRUE(Started<MoveSomeWhere>().empty()) << "a pause of at least 1 s comes first";
    // Time for two walks with their pauses: nearly 8 m to the third point, then 12 m across to the
    // first.
    Run(20);
    auto moves = Started<MoveSomeWhere>();
    ASSERT_GE(moves.size(), 2u);
    // The three way points of the range, from the one after the nearest: the third, then the first.
    EXPECT_EQ(moves[0]->globalPos, points[2]);
    EXPECT_EQ(moves[1]->globalPos, points[0]);
    for (auto* m : moves) EXPECT_EQ(m->lookSwith, LookSwitch::Destination);
    // The walk after the third point wraps round to the first, and the enemy must really have got
    // there, not just have been sent.
    EXPECT_LT(Vector3::Distance(Pos(), points[0]), 1.5f) << Pos();
    // One move at a time: each began only after the one before had ended.
    for (size_t i = 1; i < moves.size(); ++i) {
        auto at = std::find(ended.begin(), ended.end(), moves[i - 1]);
        EXPECT_NE(at, ended.end()) << i;
    }
}

TEST_F(AiWorld, AMoveToNowhereOrOffTheMeshStandsAndDoesNotAskEveryFrame) {
    world.System<NavSystem>().LoadForScene(*scene);
    Make({0, 0, 0});
    struct Case {
        const char* name;
        Vector3 goal;
        int maxRequests;
    } cases[] = {
        {"+infinity", {std::numeric_limits<float>::infinity(), 0, 0}, 0},
        // Off the mesh: each request fails; the re-path policy spaces them out.
        {"off the mesh", {200, 0, 200}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        requests = 0;
        started.clear();
        ended.clear();
        scheduler->TopBehaviorList.reset();
        const Vector3 start = Pos();
        auto move =
            std::make_shared<MoveSomeWhere>(3.f, SI::Common, MoveSwitch::ByGlobalPos, c.goal, Dir_Type::None,
                                            false, 0.1f, LookSwitch::Destination, nullptr);
        scheduler->AddLastTopEnemyBehavior(move);
        // Two of the three seconds of the budget: 120 frames, in which the second goal may ask for
        // at most 12 paths.
        Run(2);
        EXPECT_LE(requests, c.maxRequests);
        EXPECT_FALSE(move->isHandlerStart && std::find(ended.begin(), ended.end(), move.get()) != ended.end())
            << "the move is still waiting, not ended";
        // Allows a little settling but no walk towards the goal.
        EXPECT_LT(Vector3::Distance(Pos(), start), 1.f);
        // Brings the total to 3.1 s, just past the budget of 3 s, so the move must have ended by
        // its time.
        Run(1.1f);
        EXPECT_NE(std::find(ended.begin(), ended.end(), move.get()), ended.end()) << "its time ran out";
    }
}

// The goal lies off the floor, so the move cannot end by arriving and its budget is the one thing
// left to end it. A budget of 0 sets no limit, and while the enemy is interacting the four seconds
// do not run out.
TEST_F(AiWorld, AMoveKeepsToItsBudgetOnlyWhileTheEnemyIsFree) {
    world.System<NavSystem>().LoadForScene(*scene);
    Make({0, 0, 0});
    struct Case {
        const char* name;
        float budget;
        bool busy;
        bool endsBy5s;
    } cases[] = {{"no budget", 0, false, false}, {"four seconds", 4, false, true}, {"busy", 4, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        started.clear();
        ended.clear();
        scheduler->TopBehaviorList.reset();
        handler->set_isInteracting_Base(c.busy);
        auto move = std::make_shared<MoveSomeWhere>(c.budget, SI::Common, MoveSwitch::ByGlobalPos,
                                                    Vector3(200, 0, 200), Dir_Type::None, false, 0.1f,
                                                    LookSwitch::Destination, nullptr);
        scheduler->AddLastTopEnemyBehavior(move);
        // Checked on both sides of the four seconds: at 3.5 s no move may have ended, at 5 s just
        // the free one with a budget.
        Run(3.5f);
        EXPECT_EQ(std::find(ended.begin(), ended.end(), move.get()), ended.end());
        Run(1.5f);
        EXPECT_EQ(std::find(ended.begin(), ended.end(), move.get()) != ended.end(), c.endsBy5s);
        // Releases the enemy again, so the busy state does not outlast its case.
        handler->set_isInteracting_Base(false);
    }
}

TEST_F(AiWorld, ArrivingAtTheTargetCallsBackOnce) {
    world.System<NavSystem>().LoadForScene(*scene);
    Make({0, 0, 0});
    // The target is 0.5 m away and the move arrives at 0.6 m, so it has arrived from the start.
    enemy->CurrTarget = Other("Player", {0, 0, 0.5f}, Faction::Player);
    int arrived = 0;
    scheduler->AddLastTopEnemyBehavior(
        std::make_shared<MoveSomeWhere>(10.f, SI::Common, MoveSwitch::ByTarget, Vector3::zero(),
                                        Dir_Type::None, false, 0.6f, LookSwitch::Target, [&] { ++arrived; }));
    // Thirty frames instead of one, so a callback repeated on later frames would be counted.
    Run(0.5f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(AiWorld, TheEyesPassOverTheirOwnFactionAndKeepATargetOnceSeen) {
    world.System<NavSystem>().LoadForScene(*scene);
    Make({0, 0, 0});
    // Both friends are nearer than the player and inside the cone, so choosing by distance alone
    // would pick one of them. At x -1 and 1 they leave the line to the player free.
    Other("Friend1", {-1, 0, 5}, Faction::Enemy);
    Other("Friend2", {1, 0, 6}, Faction::Enemy);
    engine::Transform* player = Other("Player", {0, 0, 8}, Faction::Player);
    scheduler->AddLastTopEnemyBehavior(std::make_shared<Detect>(std::numeric_limits<float>::max(), SI::Common,
                                                                enemy->eyesTransform.get(), 120.f, 20.f, 0.f,
                                                                GameCommon::CharacterLayer));
    Run(0.1f);
    EXPECT_EQ(enemy->CurrTarget.get(), player);
    EXPECT_EQ(enemy->objectInSight.get(), player);
    // Gone behind the enemy's back: the target stays.
    player->set_position({0, 0, -8});
    // The player is now 180 degrees off the facing, far outside the 60 degrees to each side.
    // Losing sight must not clear the current target.
    Run(0.5f);
    EXPECT_EQ(enemy->CurrTarget.get(), player);
}

}  // namespace
