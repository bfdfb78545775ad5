/*
 * Checks helper functions shared by enemy AI: weighted draws of an act, the need for a turn, fan
 * sectors and meshes, run and walk distances, sight and hearing. Most tests walk a table of cases
 * and put the case name in the trace, so a failure tells which row broke. Random choices are
 * tested by passing the draw in directly, or by seeding the engine's generator and accepting a
 * range of results. The sight and hearing tables place their cases 100 m apart, because the
 * objects of earlier cases stay in the same world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "EnemyTestUtil.h"
#include "enemy/AiCommon.h"
#include "enemy/Wait.h"
#include "enemy/ai/EnemyBattle_Common.h"
#include "enemy/ai/TurnToTarget.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "foundation/GameCommon.h"

namespace {

using namespace enemytest;
using engine::Vector3;

// Both ends of the draw range count, so a table whose weights sum to S has S + 1 draws and the
// extra one, draw 0, falls to the first entry. With weights 30 and 70, draws 0 to 30 give 31 picks
// to the first and 31 to 100 give 70 to the second.
TEST(WeightedChoice, DrawsOfZeroToTheSumGoToTheFirstEntryFirst) {
    struct Case {
        const char* name;
        std::vector<int> weights;
        std::vector<int> picks;  // how many of the draws 0..sum pick each entry
        int none;                // draws that reach no entry
    } cases[] = {
        {"one entry", {10}, {11}, 0},
        {"two equal: A for 0 to 10, B for 11 to 20", {10, 10}, {11, 10}, 0},
        {"uneven", {30, 70}, {31, 70}, 0},
        {"all zero: the first always", {0, 0, 0}, {1, 0, 0}, 0},
        {"a zero weight after the first is never reached", {5, 0, 5}, {6, 0, 5}, 0},
        {"a negative weight can leave a draw unreached", {-3, 5}, {0, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AiCommon::ActTable table;
        int sum = 0;
        for (int w : c.weights) {
            table.push_back({[] {}, w});
            sum += w;
        }
        // One counter per entry, compared as a whole vector, so a pick that moves to a neighbour
        // shows in two places.
        std::vector<int> got(c.weights.size(), 0);
        int none = 0;
        // The upper end is included. For weights 5, 0, 5 this tries 0 to 10: six draws reach the
        // first entry, five the third, and the zero-weight entry between them gets none.
        for (int r = 0; r <= sum; ++r) {
            const int i = AiCommon::ActIndexForDraw(table, r);
            if (i < 0)
                ++none;
            else
                ++got[i];
        }
        EXPECT_EQ(got, c.picks);
        EXPECT_EQ(none, c.none);
    }
    // The border between two equal entries: a draw equal to the running sum of 10 still belongs to
    // the first, 11 is the first draw of the second.
    AiCommon::ActTable ab{{[] {}, 10}, {[] {}, 10}};
    EXPECT_EQ(AiCommon::ActIndexForDraw(ab, 10), 0);
    EXPECT_EQ(AiCommon::ActIndexForDraw(ab, 11), 1);
    // A draw of 0 is already above a lone weight of -5, so no entry takes it and the index is -1.
    EXPECT_EQ(AiCommon::ActIndexForDraw(AiCommon::ActTable{{[] {}, -5}}, 0), -1);
}

TEST(WeightedChoice, DrawnActsFollowTheirWeightsAndAnEmptyTableGivesNone) {
    int a = 0, b = 0;
    // The acts count their own calls, so the test sees which act really ran and not merely which
    // index was chosen.
    AiCommon::ActTable table{{[&] { ++a; }, 10}, {[&] { ++b; }, 30}};
    engine::Random::InitState(7);
    constexpr int n = 8000;
    // The result is a pointer to the act and is dereferenced unchecked. That holds here because
    // both weights are positive, so each draw from 0 to 40 reaches an entry.
    for (int i = 0; i < n; ++i) (*AiCommon::GetActionFormActionList(table))();
    EXPECT_EQ(a + b, n);
    // The weights sum to 40, which makes 41 possible draws; 0 to 10 are 11 of them, hence 11/41,
    // about 0.268, and not 10/40. The tolerance of 0.02 is about four standard deviations for 8000
    // draws.
    EXPECT_NEAR(a / double(n), 11.0 / 41.0, 0.02);

    EXPECT_EQ(AiCommon::GetActionFormActionList({}), nullptr);
    AiCommon::ActTable zero{{[] {}, 0}, {[] {}, 0}};
    AiCommon::ActTable single{{[] {}, 10}};
    AiCommon::ActTable negative{{[] {}, -5}};
    // Repeated because the draw is random while the answer must not be. With all weights zero the
    // sum is 0, so the single possible draw goes to the first entry.
    for (int i = 0; i < 50; ++i) {
        // The pointer refers to the act inside the caller's table, not to a copy, so the table
        // must outlive its use.
        EXPECT_EQ(AiCommon::GetActionFormActionList(zero), &zero[0].first);
        EXPECT_EQ(AiCommon::GetActionFormActionList(single), &single[0].first);
        EXPECT_EQ(AiCommon::GetActionFormActionList(negative), nullptr);
    }
}

TEST(WeightedChoice, ByHundredThePercentTableRunsItsKeyOrLogsTheMissingOne) {
    // Weights (30, 30) leave draws above 60 without a key; such a draw runs nothing.
    EXPECT_EQ(AiCommon::ChooseByWeight({30, 30}, 61), -1);
    std::map<int, int> runs;
    // The actions ignore the manager they are handed, which is why the calls below can pass a null
    // one.
    std::map<int, std::function<void(SingleEnemyManager*)>> actions{{0, [&](auto*) { ++runs[0]; }},
                                                                    {1, [&](auto*) { ++runs[1]; }}};
    engine::Random::InitState(3);
    for (int i = 0; i < 1000; ++i) EnemyBattle_Common::HandleEnemyBehaviorByWight(nullptr, actions, {30, 70});
    EXPECT_EQ(runs[0] + runs[1], 1000);
    EXPECT_NEAR(runs[0] / 1000.0, 0.3, 0.05);
    // Drops the counts of the first run; reading a key afterwards creates it again at zero.
    runs.clear();
    for (int i = 0; i < 1000; ++i) EnemyBattle_Common::HandleEnemyBehaviorByWight(nullptr, actions, {30, 30});
    // The weights cover 60 of 100, so about four calls in ten run no action. The shares of both
    // keys are summed because the uncovered part is what matters here.
    EXPECT_NEAR((runs[0] + runs[1]) / 1000.0, 0.6, 0.05);
}

using TurnCheck = EnemyParts;

// The limit is inclusive and applies to either side of the facing. A target at (1, 0, 5) is about
// 11 degrees off and passes a limit of 30; one at (5, 0, 0) is 90 degrees off, failing 30 but
// passing 100.
TEST_F(TurnCheck, ATargetWithinTheLimitOfTheFacingGetsATurnAndOneBeyondItNone) {
    auto* player = world.CreateGameObject("Player");
    struct Case {
        const char* name;
        Vector3 at;
        float maxTurnAngle;
        bool turn;
    } cases[] = {
        {"ahead", {0, 0, 5}, 30, true},
        {"slightly aside", {1, 0, 5}, 30, true},
        {"to the side", {5, 0, 0}, 30, false},
        {"behind", {0, 0, -5}, 30, false},
        {"behind, beyond any limit below 180", {0, 0, -5}, 170, false},
        {"to the side within a wide limit", {5, 0, 0}, 100, true},
        {"on the enemy itself: no direction, angle 0", {0, 0, 0}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->transform()->set_position(c.at);
        enemy->CurrTarget = player->transform();
        // A fresh node for each case, so a turn added by an earlier case cannot count for this
        // one.
        auto node = std::make_shared<Wait>(1.f, SI::Common);
        EXPECT_EQ(AiCommon::CheckHasNeedTurn(enemy, c.maxTurnAngle, node), c.turn);
        EXPECT_EQ(node->HasSubBehavior<TurnToTarget>(), c.turn);
        if (c.turn) {
            // The cast is unchecked: it relies on the turn being the first child, which holds
            // because the node started without children.
            auto& turn = static_cast<TurnToTarget&>(*node->SubBehaviorList()->front());
            EXPECT_EQ(turn.turnSwitch, 1);
            EXPECT_TRUE(turn.isNeedPlayerAni);
            EXPECT_EQ(turn.CurrentSiblingInterrupt, SI::Break);
        }
    }
    // Without a target there is nothing to turn to, so the answer is false even for a node that
    // could take a turn.
    enemy->CurrTarget.Reset();
    EXPECT_FALSE(AiCommon::CheckHasNeedTurn(enemy, 30, std::make_shared<Wait>(1.f, SI::Common)));
}

// The sector is the angle between `from` taken as a direction and the offset to the target.
TEST(FanArea, TheSectorIsTakenAboutTheFromPositionAsADirection) {
    const Vector3 up(0, 1, 0);
    // The offset from `from` to the target is measured against `from` itself. For (20, 0, 20) and
    // (23, 0, 19) the offset is (3, 0, -1), about 108 degrees from +z, while the direction is 45
    // degrees, leaving 63 to the right. A `from` at the origin has no direction, so its angle
    // counts as 0 and a target at (-3, 0, -3) still passes as Front.
    struct Case {
        const char* name;
        Vector3 from, target;
        Dir_Type dir;
        // Reach of the fan in metres. From (0, 0, 5) a target at z 8 is 3 m away and inside, one
        // at z 11 is 6 m away and outside.
        float dic;
        bool inside;
    } cases[] = {
        {"along from", {0, 0, 5}, {0, 0, 8}, Dir_Type::Front, 5, true},
        {"along from but too far", {0, 0, 5}, {0, 0, 11}, Dir_Type::Front, 5, false},
        {"back towards the origin", {0, 0, 5}, {0, 0, 2}, Dir_Type::Back, 5, true},
        {"back is not front", {0, 0, 5}, {0, 0, 2}, Dir_Type::Front, 5, false},
        {"-x of a +z from is left", {0, 0, 5}, {-3, 0, 5}, Dir_Type::Left, 5, true},
        {"+x of a +z from is right", {0, 0, 5}, {3, 0, 5}, Dir_Type::Right, 5, true},
        {"right is not left", {0, 0, 5}, {3, 0, 5}, Dir_Type::Left, 5, false},
        {"front-left", {0, 0, 5}, {-1, 0, 8}, Dir_Type::Front_L, 5, true},
        {"front-right", {0, 0, 5}, {1, 0, 8}, Dir_Type::Front_R, 5, true},
        {"63 degrees off (20, 0, 20), to the right", {20, 0, 20}, {23, 0, 19}, Dir_Type::Right, 5, true},
        {"back-left", {0, 0, 5}, {-1, 0, 2}, Dir_Type::Back_L, 5, true},
        {"from the origin the angle is 0", {0, 0, 0}, {-3, 0, -3}, Dir_Type::Front, 5, true},
        {"another kind needs an angle of exactly 0", {0, 0, 0}, {3, 0, 0}, Dir_Type::None, 5, true},
        {"and fails any other", {0, 0, 5}, {1, 0, 8}, Dir_Type::LastDir, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AiCommon::TargetIsInsideFanArea(c.from, c.target, up, c.dir, c.dic), c.inside);
    }
}

TEST(FanArea, TheTransformFormSignsTheAngleAboutTheTargetsUpAndIgnoresTheFansFacing) {
    engine::World world;
    auto* fan = world.CreateGameObject("Fan")->transform();
    auto* target = world.CreateGameObject("Target")->transform();
    fan->set_position({20, 0, 20});
    target->set_position({23, 0, 21});  // 27 degrees right of the direction of (20, 0, 20)
    // The fan's own rotation must not change the answer, so the same two checks are repeated under
    // three yaws.
    for (float yaw : {0.f, 90.f, 180.f}) {
        SCOPED_TRACE(yaw);
        fan->set_rotation(engine::Quaternion::Euler(0, yaw, 0));
        EXPECT_TRUE(AiCommon::TargetIsInsideFanArea(fan, target, Dir_Type::Front_R, 5));
        EXPECT_FALSE(AiCommon::TargetIsInsideFanArea(fan, target, Dir_Type::Back, 5));
    }
    // Turning the target by 180 degrees about x points its up axis down. The 27 degrees keep their
    // size but change sign, so right becomes left although neither object moved.
    target->set_rotation(engine::Quaternion::Euler(180, 0, 0));  // upside down: the sign turns
    EXPECT_TRUE(AiCommon::TargetIsInsideFanArea(fan, target, Dir_Type::Front_L, 5));
    EXPECT_FALSE(AiCommon::TargetIsInsideFanArea(fan, target, Dir_Type::Front_R, 5));
}

// The counts fit 61 pairs of an outer and an inner vertex: 122 vertices, and 60 quads of two
// triangles each give 360 indices. Vertex 0 is the outer one at 90 degrees, (0, 4) in x and z;
// vertices 120 and 121 are the outer and inner ones at 0 degrees, at x 4 and x 1.
TEST(FanMesh, RunsFromTheAngleDownToZero) {
    FanMesh mesh = AiCommon::MeshFan(90, 4, 1);
    ASSERT_EQ(mesh.vertices.size(), 122u);
    EXPECT_EQ(mesh.triangles.size(), 360u);
    EXPECT_NEAR(mesh.vertices[0].x, 0, 1e-5);
    EXPECT_NEAR(mesh.vertices[0].z, 4, 1e-5);
    EXPECT_NEAR(mesh.vertices[120].x, 4, 1e-5);
    EXPECT_NEAR(mesh.vertices[120].z, 0, 1e-5);
    EXPECT_NEAR(mesh.vertices[121].x, 1, 1e-5);
}

TEST(RunWalk, DistancesByDraw) {
    // A fixed seed keeps the run repeatable; the loop is there because the middle distance is
    // decided by a draw.
    engine::Random::InitState(1);
    for (int i = 0; i < 20; ++i) {
        // Starts at -1, a value no branch gives, so an output the first call leaves unset would
        // show.
        float run = -1, walk = -1;
        AiCommon::PathPlanning(25, run, walk);
        EXPECT_EQ(run, 25);
        EXPECT_EQ(walk, 5);
        AiCommon::PathPlanning(5, run, walk);
        EXPECT_EQ(run, 0);
        EXPECT_EQ(walk, 0);
        AiCommon::PathPlanning(15, run, walk);
        // At 15 m three outcomes are allowed: run the distance, run it with 5 m of walking, or
        // neither. Walking without running is not among them.
        EXPECT_TRUE((run == 15 && (walk == 0 || walk == 5)) || (run == 0 && walk == 0));
    }
}

// Eyes at the origin, 1.7 m up, facing +z; characters on the character layer, walls on the terrain one.
class Sight : public ::testing::Test {
public:
    void SetUp() override {
        RegisterTestTypes();
        head = world.CreateGameObject("Head")->transform();
        head->set_position({0, 1.7f, 0});
    }
    // The position is that of the feet: a capsule 1.8 m high centred at 0.9 m reaches from the
    // ground to just above the eyes at 1.7 m.
    engine::Transform* Character(const std::string& name, Vector3 at) {
        auto* go = world.CreateGameObject(name);
        go->set_layer(9);
        go->transform()->set_position(at);
        auto* body = go->AddComponent<engine::CapsuleCollider>();
        body->set_center({0, 0.9f, 0});
        body->set_radius(0.35f);
        body->set_height(1.8f);
        return go->transform();
    }
    // Sets no layer, unlike Character, so a lookup by the character layer does not take a wall for
    // a candidate.
    void Wall(Vector3 at, Vector3 size) {
        auto* go = world.CreateGameObject("Wall");
        go->transform()->set_position(at);
        go->AddComponent<engine::BoxCollider>()->set_size(size);
    }
    engine::World world;
    engine::Transform* head = nullptr;
};

// Runs each case through both forms, the one asked about a single target and the one that lists
// all, which must agree. The cone of 120 degrees means 60 to each side, so (8, 0, 2), at about 76
// degrees, is outside it.
TEST_F(Sight, RangeFieldOfViewWallsAndOtherCharacters) {
    struct Case {
        const char* name;
        Vector3 at;
        bool wall;
        bool blocker;
        bool seen;
    } cases[] = {
        {"in front", {0, 0, 6}, false, false, true},
        {"behind the back", {0, 0, -6}, false, false, false},
        {"outside the cone", {8, 0, 2}, false, false, false},
        {"beyond the distance", {0, 0, 12}, false, false, false},
        {"behind a wall: only characters hide one", {0, 0, 6}, true, false, true},
        {"behind another character", {0, 0, 6}, false, true, false},
    };
    // Each case 100 m from the last, out of the others' sight.
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 100;
        auto* eyes = world.CreateGameObject("Eyes")->transform();
        eyes->set_position({x, 1.7f, 0});
        engine::Transform* target = Character("Target", c.at + Vector3(x, 0, 0));
        // Halfway to the target and reaching from y -0.5 to 2.5, the wall crosses the line from
        // the eyes, yet the target still counts as seen.
        if (c.wall) Wall({x, 1, 3}, {4, 3, 0.2f});
        if (c.blocker) Character("Other", {x, 0, 3});
        // Starts at -1 so the check below proves that the angle is written even for a target that
        // is not seen.
        float angle = -1;
        EXPECT_EQ(AiCommon::WithinSight(eyes, 120, 10, target, angle) == target, c.seen);
        EXPECT_GE(angle, 0);
        auto all = AiCommon::WithinSight(eyes, 120, 10, GameCommon::CharacterLayer);
        EXPECT_EQ(std::find(all.begin(), all.end(), target) != all.end(), c.seen);
    }
}

TEST_F(Sight, TheExactEdgesOfDistanceAndConeAreNotSeen) {
    // Placed at eye height, so the distance is exactly 5 and not lengthened by a difference in
    // height.
    auto* ahead = Character("Ahead", {0, 1.7f, 5});
    EXPECT_EQ(AiCommon::WithinSight(head, 120, 5, ahead), nullptr);
    EXPECT_EQ(AiCommon::WithinSight(head, 120, 5.01f, ahead), ahead);
    auto* aside = Character("Aside", {2, 1.7f, 5});
    float angle = 0;
    // Measures the angle with a cone wide enough to hold the target. Twice that value then puts
    // the target exactly on the edge of the cone, without relying on a hand-computed number.
    AiCommon::WithinSight(head, 180, 10, aside, angle);
    EXPECT_GT(angle, 10);
    EXPECT_EQ(AiCommon::WithinSight(head, 2 * angle, 10, aside), nullptr);
    EXPECT_EQ(AiCommon::WithinSight(head, 2 * angle + 0.01f, 10, aside), aside);
}

TEST_F(Sight, TheListEndsWithTheCandidateNearestTheFacing) {
    // Aside is slightly nearer over the ground, about 5.8 m against 6 m, so it is the angle and
    // not the distance that puts Ahead last.
    auto* aside = Character("Aside", {3, 0, 5});
    auto* ahead = Character("Ahead", {0, 0, 6});
    auto all = AiCommon::WithinSight(head, 120, 10, GameCommon::CharacterLayer);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), ahead);
    EXPECT_NE(std::find(all.begin(), all.end(), ahead), all.end());
    (void)aside;
}

// In a crowd, the first listed entry some rule accepts is the one the whole list gives, whichever
// lines of sight decide it, and whether one is listed is whether the list holds it: a table of
// random crowds, heads and rules.
TEST_F(Sight, TheFirstAcceptedEntryAndAnEntrysPlaceAreTheListsInEveryCrowd) {
    // A fixed seed repeats the same crowds with a given standard library; the distributions may
    // give other values with another one.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-8, 8), turn(0, 360), share(0, 1);
    engine::Transform* eyes = world.CreateGameObject("Eyes")->transform();
    int found = 0, runs = 0;
    for (int crowd = 0; crowd < 40; ++crowd) {
        // People stand at most 8 m from the centre of their crowd and sight reaches 10 m, so
        // crowds 100 m apart cannot see each other.
        const float x = 100.0f * static_cast<float>(crowd + 1);
        std::vector<engine::Transform*> people;
        for (int i = 0; i < 25; ++i)
            people.push_back(Character("Person", {x + across(random), 0, across(random)}));
        for (int look = 0; look < 5; ++look) {
            eyes->set_position({x + across(random) * 0.5f, 1.7f, across(random) * 0.5f});
            eyes->set_rotation(engine::Quaternion::Euler(0, turn(random), 0));
            // The share of accepted people is itself drawn, so the rules range from accepting
            // almost nobody to accepting almost everybody.
            const float kept = share(random);
            std::set<engine::Transform*> accepted;
            for (engine::Transform* p : people)
                if (share(random) < kept) accepted.insert(p);
            const auto wanted = [&](engine::Transform* t) { return accepted.count(t) > 0; };
            // The full list is the reference: the first match and the membership answers below
            // must equal what a plain search of it gives.
            const auto all = AiCommon::WithinSight(eyes, 120, 10, GameCommon::CharacterLayer);
            const auto first = std::find_if(all.begin(), all.end(), wanted);
            engine::Transform* expected = first == all.end() ? nullptr : *first;
            SCOPED_TRACE(::testing::Message() << "crowd " << crowd << ", look " << look);
            EXPECT_EQ(AiCommon::FirstWithinSight(eyes, 120, 10, GameCommon::CharacterLayer, wanted),
                      expected);
            for (engine::Transform* p : people)
                EXPECT_EQ(AiCommon::ListedWithinSight(eyes, 120, 10, GameCommon::CharacterLayer, p),
                          std::find(all.begin(), all.end(), p) != all.end());
            found += expected != nullptr;
            ++runs;
        }
    }
    // The table reaches both answers often.
    EXPECT_GT(found, runs / 4);
    // There are 40 crowds with 5 looks each, 200 runs, so between 51 and 149 of them must find
    // someone. Otherwise a lookup that gives one constant answer could pass too easily.
    EXPECT_LT(found, runs * 3 / 4);
}

}  // namespace

namespace {

// Audibility is volume divided by distance and must exceed the threshold of 0.2. A source that is
// not playing is passed over before that, even at volume 100 and 1 m.
TEST(Hearing, OnlyAPlayingSourceLoudEnoughForItsDistanceIsHeard) {
    engine::World world;
    RegisterTestTypes();
    auto* ears = world.CreateGameObject("Ears")->transform();
    struct Case {
        const char* name;
        float distance, volume;
        bool playing, heard;
    } cases[] = {
        {"near and loud", 2, 1, true, true},  // 1 / 2 = 0.5 > 0.2
        {"far", 10, 1, true, false},          // 0.1
        {"silent, whatever its volume", 1, 100, false, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 100;
        ears->set_position({x, 0, 0});
        auto* go = world.CreateGameObject("Source");
        go->transform()->set_position({x, 0, c.distance});
        auto* source = go->AddComponent<engine::AudioSource>();
        source->set_volume(c.volume);
        source->clip = std::make_shared<engine::AudioClip>("Step", 5.f);
        // Looping keeps the 5 s clip from ending by itself, so whether the source plays depends on
        // the case alone.
        source->loop = true;
        if (c.playing) source->Play();
        float audibility = -1;
        EXPECT_EQ(AiCommon::WithinHearingRange(ears, 0.2f, go->transform(), audibility) != nullptr, c.heard);
        if (!c.playing) {
            EXPECT_EQ(audibility, -1);  // left alone
        }
    }
}

}  // namespace
