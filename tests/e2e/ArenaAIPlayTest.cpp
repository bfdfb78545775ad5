#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayUtil.h"

namespace {

using namespace e2e;

// The AI arenas: the player at the origin facing +z.
//   ArenaAI: a common enemy on a patrol route behind a tall wall (x -2..2, z 3.75..4.25), facing the
//     player.
//   ArenaAIBack: a common enemy 4 m ahead with its back turned.
//   ArenaAIChase: a common enemy 10 m ahead facing the player over a low wall (x -3..3, z 6.75..7.25)
//     it can see over but not walk through.
//   ArenaAIBoss / ArenaAISnake: the scythe warrior / the snake 8 m ahead, facing the player.
PlayResult Arena(const std::string& name, const std::string& scene, const std::string& script, int frames,
                 int every) {
    return Play("arena-ai-" + name, script, frames, scene, every);
}

const nlohmann::json& Enemy(const nlohmann::json& dump, const std::string& name, const std::string& type) {
    return Component(dump, name, type);
}

bool InBattle(const nlohmann::json& dump, const std::string& name) {
    return Enemy(dump, name, "SingleEnemyManager")["isBattle"].get<bool>();
}

// The kinds of the enemy's nodes, in walk order.
std::vector<std::string> Nodes(const nlohmann::json& dump, const std::string& name) {
    std::vector<std::string> kinds;
    for (const auto& text : Enemy(dump, name, "GrimholdTest.AIBehaviorManager")["behaviors"]) {
        std::string t = text.get<std::string>();
        size_t start = t.find_first_not_of("\t ");
        kinds.push_back(t.substr(start, t.find('\n') - start));
    }
    return kinds;
}

bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

size_t Find(const std::string& text, const std::string& what, size_t from = 0) {
    return text.find(what, from);
}

// Only characters hide a character from the eyes: the tall wall does not, the enemy's back does.
TEST(ArenaAIPlay, TheEnemySeesThePlayerThroughAWallButNotBehindItsBack) {
    PlayResult r = Arena("patrol", "ArenaAI", "", 120, 15);
    ASSERT_EQ(r.code, 0) << r.output;
    const auto samples = Samples(r.dump);
    EXPECT_TRUE(InBattle(samples.front(), "Guard"));
    EXPECT_EQ(Enemy(samples.front(), "Guard", "SingleEnemyManager")["CurrTarget"], "Player#Transform");
    EXPECT_FALSE(Has(Nodes(samples.back(), "Guard"), "EnemyPatrol"));
    EXPECT_NE(Find(r.output, "触发了中断：FindTarget"), std::string::npos);

    PlayResult back = Arena("back", "ArenaAIBack", "", 300, 60);
    ASSERT_EQ(back.code, 0) << back.output;
    for (const auto& sample : Samples(back.dump)) EXPECT_FALSE(InBattle(sample, "Guard")) << sample["frame"];
}

TEST(ArenaAIPlay, TheCommonEnemySeesThePlayerAndOnItsDebugActWalksRoundTheWallAndAttacksInACombo) {
    PlayResult r =
        Arena("chase", "ArenaAIChase", "2.0 key Keypad2\n12.5 key Keypad2\n25 key Keypad2\n", 1800, 30);
    ASSERT_EQ(r.code, 0) << r.output;
    const auto samples = Samples(r.dump);
    // Seen over the low wall at once.
    EXPECT_TRUE(InBattle(samples.front(), "Guard"));
    EXPECT_EQ(Component(samples.front(), "Guard", "SingleEnemyManager")["CurrTarget"], "Player#Transform");
    // Without a debug act the common enemy only waits.
    EXPECT_FLOAT_EQ(Position(samples[2], "Guard").z, 10);
    bool roundTheEnd = false;
    float nearest = 1e9f;
    for (const auto& sample : samples) {
        Vec at = Position(sample, "Guard");
        EXPECT_FALSE(at.x > -3 && at.x < 3 && at.z > 6.6f && at.z < 7.4f)
            << "in the wall at " << sample["frame"];
        if (at.x < -3 && at.z < 7.5f) roundTheEnd = true;
        nearest = std::min(nearest, Distance(at, Position(sample, "Player")));
    }
    EXPECT_TRUE(roundTheEnd);
    EXPECT_LT(nearest, 2.5f);
    // The act's attack, then its follow-up chained in the combo window. The second act's walk round
    // the wall uses up most of its 10 s, so the first slash may end it; the third, from close by,
    // chains its follow-up.
    size_t first = Find(r.output, "Guard 发动了一次攻击:20000");
    ASSERT_NE(first, std::string::npos) << r.output;
    EXPECT_NE(Find(r.output, "Guard 发动了一次攻击:20001", first), std::string::npos);
}

TEST(ArenaAIPlay, TheScytheWarriorRunsItsBattleKeepingItsDistanceThenAttackingInCombos) {
    PlayResult r = Arena("boss", "ArenaAIBoss", "", 900, 30);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(Find(r.output, " Scythe找到了玩家"), std::string::npos);
    // 8 m is beyond its 3 to 5 m band: it closes in, then side-steps.
    size_t close = Find(r.output, "靠近");
    ASSERT_NE(close, std::string::npos);
    size_t attack = Find(r.output, "Scythe 发动了一次攻击:40001", close);
    ASSERT_NE(attack, std::string::npos) << r.output;
    EXPECT_NE(Find(r.output, "Scythe 发动了一次攻击:40002", attack), std::string::npos);
    const auto samples = Samples(r.dump);
    auto first = Nodes(samples.front(), "Scythe");
    EXPECT_TRUE(Has(first, "EnemyBattle_EnemyBoss_ScytheWarriors"));
    EXPECT_TRUE(Has(first, "KeepDictance"));
    EXPECT_FALSE(Has(first, "EnemyPatrol"));
    // The side step moves it across the player's view before the approach.
    EXPECT_GT(std::abs(Position(samples[3], "Scythe").x), 1.f);
    EXPECT_EQ(Find(r.output, "Error"), std::string::npos) << r.output;
}

TEST(ArenaAIPlay, TheSnakeChargesThroughThePlayerAgainAndAgain) {
    PlayResult r = Arena("snake", "ArenaAISnake", "", 900, 30);
    ASSERT_EQ(r.code, 0) << r.output;
    int charges = 0;
    for (size_t at = Find(r.output, "目标所在地为:(0.00, 0.00, 0.00)当前的目的地为:(0.00, ");
         at != std::string::npos; at = Find(r.output, "目标所在地为:", at + 1))
        ++charges;
    EXPECT_GE(charges, 3);
    float nearest = 1e9f;
    for (const auto& sample : Samples(r.dump))
        nearest = std::min(nearest, Distance(Position(sample, "Snake"), Position(sample, "Player")));
    EXPECT_LT(nearest, 1.f);
}

}  // namespace
