#include <gtest/gtest.h>

#include <map>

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

TEST(WeightedChoice, EveryDrawOfOneToTheSumPicksEachEntryAsOftenAsItsWeight) {
    struct Case {
        const char* name;
        std::vector<int> weights;
        std::vector<int> picks;  // draws of 1..sum that pick each entry
    } cases[] = {
        {"one entry", {10}, {10}},
        {"two equal", {10, 10}, {10, 10}},
        {"uneven", {30, 70}, {30, 70}},
        {"zero and negative weights are never drawn", {0, 5, -3, 15}, {0, 5, 0, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int sum = 0;
        for (int w : c.weights) sum += std::max(w, 0);
        std::vector<int> got(c.weights.size(), 0);
        for (int r = 1; r <= sum; ++r) {
            int i = AiCommon::ChooseByWeight(c.weights, r);
            ASSERT_GE(i, 0) << r;
            ++got[i];
        }
        EXPECT_EQ(got, c.picks);
        // Nothing lies beyond the sum, nor at 0.
        EXPECT_EQ(AiCommon::ChooseByWeight(c.weights, sum + 1), -1);
    }
    // {A: 10, B: 10}: draws 1 to 10 give A, 11 to 20 give B.
    EXPECT_EQ(AiCommon::ChooseByWeight({10, 10}, 10), 0);
    EXPECT_EQ(AiCommon::ChooseByWeight({10, 10}, 11), 1);
}

TEST(WeightedChoice, DrawnActsFollowTheirWeightsAndAnEmptyOrWeightlessTableGivesNone) {
    int a = 0, b = 0;
    AiCommon::ActTable table{{[&] { ++a; }, 10}, {[&] { ++b; }, 30}};
    engine::Random::InitState(7);
    constexpr int n = 8000;
    for (int i = 0; i < n; ++i) (*AiCommon::GetActionFormActionList(table))();
    EXPECT_EQ(a + b, n);
    EXPECT_NEAR(a / double(n), 0.25, 0.02);

    EXPECT_EQ(AiCommon::GetActionFormActionList({}), nullptr);
    EXPECT_EQ(AiCommon::GetActionFormActionList({{[] {}, 0}, {[] {}, -1}}), nullptr);
    AiCommon::ActTable single{{[] {}, 10}};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(AiCommon::GetActionFormActionList(single), &single[0].first);
}

TEST(WeightedChoice, ByHundredThePercentTableRunsItsKeyOrLogsTheMissingOne) {
    // Weights (30, 30) leave draws above 60 without a key; such a draw runs nothing.
    EXPECT_EQ(AiCommon::ChooseByWeight({30, 30}, 61), -1);
    std::map<int, int> runs;
    std::map<int, std::function<void(SingleEnemyManager*)>> actions{{0, [&](auto*) { ++runs[0]; }},
                                                                    {1, [&](auto*) { ++runs[1]; }}};
    engine::Random::InitState(3);
    for (int i = 0; i < 1000; ++i) EnemyBattle_Common::HandleEnemyBehaviorByWight(nullptr, actions, {30, 70});
    EXPECT_EQ(runs[0] + runs[1], 1000);
    EXPECT_NEAR(runs[0] / 1000.0, 0.3, 0.05);
    runs.clear();
    for (int i = 0; i < 1000; ++i) EnemyBattle_Common::HandleEnemyBehaviorByWight(nullptr, actions, {30, 30});
    EXPECT_NEAR((runs[0] + runs[1]) / 1000.0, 0.6, 0.05);
}

using TurnCheck = EnemyParts;

TEST_F(TurnCheck, ATargetOffTheFacingByMoreThanTheLimitGetsATurn) {
    auto* player = world.CreateGameObject("Player");
    struct Case {
        const char* name;
        Vector3 at;
        float maxTurnAngle;
        bool turn;
    } cases[] = {
        {"ahead", {0, 0, 5}, 30, false},
        {"slightly aside", {1, 0, 5}, 30, false},
        {"to the side", {5, 0, 0}, 30, true},
        {"behind", {0, 0, -5}, 30, true},
        {"behind, beyond any limit below 180", {0, 0, -5}, 170, true},
        {"to the side within a wide limit", {5, 0, 0}, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->transform()->set_position(c.at);
        enemy->CurrTarget = player->transform();
        auto node = std::make_shared<Wait>(1.f, SI::Common);
        EXPECT_EQ(AiCommon::CheckHasNeedTurn(enemy, c.maxTurnAngle, node), c.turn);
        EXPECT_EQ(node->HasSubBehavior<TurnToTarget>(), c.turn);
        if (c.turn) {
            auto& turn = static_cast<TurnToTarget&>(*node->SubBehaviorList()->front());
            EXPECT_EQ(turn.turnSwitch, 1);
            EXPECT_TRUE(turn.isNeedPlayerAni);
            EXPECT_EQ(turn.CurrentSiblingInterrupt, SI::Break);
        }
    }
    enemy->CurrTarget.Reset();
    EXPECT_FALSE(AiCommon::CheckHasNeedTurn(enemy, 30, std::make_shared<Wait>(1.f, SI::Common)));
}

TEST(FanArea, TheSectorIsTakenAboutTheFacingWhereverTheFanStands) {
    const Vector3 up(0, 1, 0);
    struct Case {
        const char* name;
        Vector3 from, forward, offset;
        Dir_Type dir;
        float dic;
        bool inside;
    } cases[] = {
        {"ahead, away from the origin", {10, 0, 10}, {0, 0, 1}, {0, 0, 3}, Dir_Type::Front, 5, true},
        {"ahead but too far", {10, 0, 10}, {0, 0, 1}, {0, 0, 6}, Dir_Type::Front, 5, false},
        {"ahead is not behind", {10, 0, 10}, {0, 0, 1}, {0, 0, 3}, Dir_Type::Back, 5, false},
        {"behind", {-4, 0, 7}, {0, 0, 1}, {0, 0, -3}, Dir_Type::Back, 5, true},
        {"left of a fan facing +z", {10, 0, 10}, {0, 0, 1}, {-3, 0, 0}, Dir_Type::Left, 5, true},
        {"right of a fan facing +z", {10, 0, 10}, {0, 0, 1}, {3, 0, 0}, Dir_Type::Right, 5, true},
        {"right is not left", {10, 0, 10}, {0, 0, 1}, {3, 0, 0}, Dir_Type::Left, 5, false},
        {"front-left", {0, 0, 5}, {0, 0, 1}, {-1, 0, 3}, Dir_Type::Front_L, 5, true},
        {"front-right", {0, 0, 5}, {0, 0, 1}, {1, 0, 3}, Dir_Type::Front_R, 5, true},
        {"a fan facing +x sees +x ahead", {10, 0, 10}, {1, 0, 0}, {3, 0, 0}, Dir_Type::Front, 5, true},
        {"and +z on its left", {10, 0, 10}, {1, 0, 0}, {0, 0, 3}, Dir_Type::Left, 5, true},
        {"back-right", {3, 0, 3}, {0, 0, 1}, {2, 0, -3}, Dir_Type::Back_R, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AiCommon::TargetIsInsideFanArea(c.from, c.forward, c.from + c.offset, up, c.dir, c.dic),
                  c.inside);
    }
}

TEST(FanArea, TheTransformFormUsesTheFansFacing) {
    engine::World world;
    auto* fan = world.CreateGameObject("Fan")->transform();
    auto* target = world.CreateGameObject("Target")->transform();
    fan->set_position({20, 0, 20});
    fan->set_rotation(engine::Quaternion::Euler(0, 90, 0));  // facing +x
    target->set_position({23, 0, 20});
    EXPECT_TRUE(AiCommon::TargetIsInsideFanArea(fan, target, Dir_Type::Front, 5));
    EXPECT_FALSE(AiCommon::TargetIsInsideFanArea(fan, target, Dir_Type::Back, 5));
}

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
    engine::Random::InitState(1);
    for (int i = 0; i < 20; ++i) {
        float run = -1, walk = -1;
        AiCommon::PathPlanning(25, run, walk);
        EXPECT_EQ(run, 25);
        EXPECT_EQ(walk, 5);
        AiCommon::PathPlanning(5, run, walk);
        EXPECT_EQ(run, 0);
        EXPECT_EQ(walk, 0);
        AiCommon::PathPlanning(15, run, walk);
        EXPECT_TRUE((run == 15 && (walk == 0 || walk == 5)) || (run == 0 && walk == 0));
    }
}

// Eyes at the origin, 1.7 m up, facing +z; characters on the character layer, walls on the default one.
class Sight : public ::testing::Test {
public:
    void SetUp() override {
        RegisterTestTypes();
        head = world.CreateGameObject("Head")->transform();
        head->set_position({0, 1.7f, 0});
    }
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
    void Wall(Vector3 at, Vector3 size) {
        auto* go = world.CreateGameObject("Wall");
        go->transform()->set_position(at);
        go->AddComponent<engine::BoxCollider>()->set_size(size);
    }
    engine::World world;
    engine::Transform* head = nullptr;
};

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
        {"behind a wall", {0, 0, 6}, true, false, false},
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
        if (c.wall) Wall({x, 1, 3}, {4, 3, 0.2f});
        if (c.blocker) Character("Other", {x, 0, 3});
        float angle = -1;
        EXPECT_EQ(AiCommon::WithinSight(eyes, 120, 10, target, angle) == target, c.seen);
        EXPECT_GE(angle, 0);
        auto all = AiCommon::WithinSight(eyes, 120, 10, GameCommon::CharacterLayer);
        EXPECT_EQ(std::find(all.begin(), all.end(), target) != all.end(), c.seen);
    }
}

TEST_F(Sight, TheExactEdgesOfDistanceAndConeAreNotSeen) {
    auto* ahead = Character("Ahead", {0, 1.7f, 5});
    EXPECT_EQ(AiCommon::WithinSight(head, 120, 5, ahead), nullptr);
    EXPECT_EQ(AiCommon::WithinSight(head, 120, 5.01f, ahead), ahead);
    auto* aside = Character("Aside", {2, 1.7f, 5});
    float angle = 0;
    AiCommon::WithinSight(head, 180, 10, aside, angle);
    EXPECT_GT(angle, 10);
    EXPECT_EQ(AiCommon::WithinSight(head, 2 * angle, 10, aside), nullptr);
    EXPECT_EQ(AiCommon::WithinSight(head, 2 * angle + 0.01f, 10, aside), aside);
}

TEST_F(Sight, TheListEndsWithTheCandidateNearestTheFacing) {
    auto* aside = Character("Aside", {3, 0, 5});
    auto* ahead = Character("Ahead", {0, 0, 6});
    auto all = AiCommon::WithinSight(head, 120, 10, GameCommon::CharacterLayer);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), ahead);
    EXPECT_NE(std::find(all.begin(), all.end(), ahead), all.end());
    (void)aside;
}

}  // namespace

namespace {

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
