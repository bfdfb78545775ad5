// The great snake of the horror level: the boss of its own definition patrolling the snake pit, and
// the body chain trailing its head.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "PlayUtil.h"

namespace {

using namespace e2e;

const char* kBones[] = {"Snake/Body0", "Snake/Body1", "Snake/Body2", "Snake/Body3", "Snake/Body4"};

TEST(OsserySnakePlay, TheSnakeBossPatrolsAndItsBodyTrailsItsHead) {
    PlayResult r = Play("snake-body", "", 960, "Ossery", 30);
    ASSERT_EQ(r.code, 0) << r.output;
    const auto& enemy = Component(r.dump, "SnakeBoss", "SingleEnemyManager");
    EXPECT_EQ(enemy["characterID"], 102);
    EXPECT_EQ(enemy["isInit"], true);
    EXPECT_EQ(Component(r.dump, "SnakeBoss", "EnemyWeaponSlotManager")["HasWeapon"], false);
    EXPECT_FALSE(Object(r.dump, "SnakeBoss/RightHand/Sword")) << "the snake holds no sword";
    EXPECT_EQ(Component(r.dump, "Snake", "SnakeController")["FirstTail"], "SnakeBoss/Head#Transform");
    EXPECT_EQ(r.output.find("Error"), std::string::npos) << r.output;

    std::vector<nlohmann::json> samples = Samples(r.dump);
    ASSERT_GT(samples.size(), 20u);
    float headTravel = 0, bodyTravel = 0, worstLead = 0, worstTail = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        Vec head = Position(samples[i], "SnakeBoss/Head");
        headTravel += Distance(Position(samples[i - 1], "SnakeBoss/Head"), head);
        bodyTravel += Distance(Position(samples[i - 1], kBones[0]), Position(samples[i], kBones[0]));
        worstLead = std::max(worstLead, Distance(head, Position(samples[i], kBones[0])));
        worstTail = std::max(worstTail, Distance(head, Position(samples[i], kBones[4])));
    }
    // The boss walks its square of 6 m sides; the body goes along with it and never falls farther
    // behind the head than it was laid out (1 m to the first bone, 5 m to the last).
    EXPECT_GT(headTravel, 15.0f);
    EXPECT_GT(bodyTravel, 0.8f * headTravel);
    EXPECT_LT(worstLead, 1.05f);
    EXPECT_LT(worstTail, 5.05f);
}

}  // namespace
