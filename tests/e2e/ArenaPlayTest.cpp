#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayUtil.h"

namespace {

using namespace e2e;

// The combat arena: the player at the origin facing +z with a longsword (a bow after one press of
// "ChangeRightWeapon"), a training enemy of 100 health 1.5 m in front; its variants turn the enemy
// or set it guarding or parrying.
PlayResult Arena(const std::string& name, const std::string& script, int frames,
                 const std::string& scene = "Arena", int every = 30) {
    return Play("arena-" + name, script, frames, scene, every);
}

const nlohmann::json& Enemy(const nlohmann::json& dump, const std::string& type) {
    return Component(dump, "TrainingEnemy", type);
}

float Health(const nlohmann::json& dump) {
    return Enemy(dump, "EnemyProperty")["hp"]["current"].get<float>();
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

const char* kHitLine = "攻击者Player：,受击者:TrainingEnemy, 受击碰撞体：Body.";

TEST(ArenaPlay, ALightAttackHitsTheEnemyOncePerSwing) {
    PlayResult r = Arena("light", "1.0 press LightAttack\n", 180, "Arena", 6);
    ASSERT_EQ(r.code, 0) << r.output;
    // The blade overlaps the body for the whole hit window: one hit, by the damage rule's 10.
    for (const auto& sample : Samples(r.dump)) {
        float hp = Health(sample);
        EXPECT_TRUE(hp == 100 || hp == 90) << sample["frame"] << ": " << hp;
    }
    EXPECT_FLOAT_EQ(Health(r.dump), 90);
    EXPECT_EQ(Count(r.output, "造成了伤害"), 1);
    EXPECT_EQ(Count(r.output, kHitLine), 1) << r.output;
    EXPECT_EQ(Component(r.dump, "Player", "PlayerAttacker")["currentAttack"],
              "Assets/AB/Data/Attack/Player/Sword_Light1.asset");
    // The swing's stamina cost, still regenerating 2 s after it.
    EXPECT_LT(Component(r.dump, "Player", "PlayerProperty")["stamina"]["current"].get<float>(), 100);
}

TEST(ArenaPlay, AComboChainsInsideItsWindowAndRestartsOutsideIt) {
    struct Case {
        const char* name;
        const char* script;
        const char* lastAttack;
        float health;
    } cases[] = {
        {"combo-in", "1.0 press LightAttack\n1.65 press LightAttack\n", "Sword_Light2", 80},
        {"combo-early", "1.0 press LightAttack\n1.3 press LightAttack\n", "Sword_Light1", 90},
        {"combo-after", "1.0 press LightAttack\n2.6 press LightAttack\n", "Sword_Light1", 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayResult r = Arena(c.name, c.script, 240);
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_EQ(Component(r.dump, "Player", "PlayerAttacker")["currentAttack"],
                  std::string("Assets/AB/Data/Attack/Player/") + c.lastAttack + ".asset");
        EXPECT_FLOAT_EQ(Health(r.dump), c.health);
        // The window closed with the follow-up or the end of the swing.
        EXPECT_EQ(Component(r.dump, "Player", "BuffManager")["currBuffIds"], nlohmann::json::array());
    }
}

TEST(ArenaPlay, TheHitReactionFollowsTheHitsDirection) {
    struct Case {
        const char* scene;
        const char* reaction;
    } cases[] = {{"Arena", "Hit_Front"},
                 {"ArenaBack", "Hit_Back"},
                 {"ArenaLeft", "Hit_Left"},
                 {"ArenaRight", "Hit_Right"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        PlayResult r = Arena(std::string("dir-") + c.scene, "1.0 press LightAttack\n", 120, c.scene);
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_EQ(Enemy(r.dump, "EnemyAcceptAttack")["lastReaction"], c.reaction);
        EXPECT_EQ(Enemy(r.dump, "EnemyAnimatorHandler")["currentAniName"], c.reaction);
        EXPECT_NE(r.output.find(std::string("播放了受击动画：") + c.reaction), std::string::npos);
        EXPECT_FLOAT_EQ(Health(r.dump), 90);
    }
}

TEST(ArenaPlay, TheEnemyDiesOnceAtZeroHealthAndLeavesTheRegistry) {
    // Swings of 10 each from where the player stands: the enemy is pushed back a centimetre a blow,
    // so it stays within the sword's reach (a step in to within a metre would make a swing an
    // execution); the last ones reach a dead enemy.
    std::string script;
    for (int i = 0; i < 11; ++i) script += std::to_string(1.0 + 1.6 * i) + " press LightAttack\n";
    PlayResult r = Arena("kill", script, 1140, "Arena", 300);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_FLOAT_EQ(Health(r.dump), 0);
    EXPECT_EQ(Count(r.output, "造成了伤害"), 10);
    EXPECT_EQ(Enemy(r.dump, "SingleEnemyManager")["dieCount"], 1);
    // "Dead" once, and the body went limp at its end.
    EXPECT_EQ(Enemy(r.dump, "EnemyAnimatorHandler")["currentAniName"], "Dead");
    EXPECT_EQ(Count(r.output, "SetBodyDie"), 1);
    EXPECT_EQ(Enemy(r.dump, "GrimholdTestCharacterController")["enabled"], false);
    EXPECT_EQ(Component(r.dump, "Managers", "AllEnemyManager")["count"], 0);
    // Alive and registered before the last blow.
    EXPECT_EQ(Component(Samples(r.dump).front(), "Managers", "AllEnemyManager")["count"], 1);
}

TEST(ArenaPlay, AGuardOrAParryTurnsTheBlow) {
    for (const char* scene : {"ArenaGuard", "ArenaParry"}) {
        SCOPED_TRACE(scene);
        PlayResult r = Arena(std::string("turn-") + scene, "1.0 press LightAttack\n1.65 press LightAttack\n",
                             180, scene);
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_FLOAT_EQ(Health(r.dump), 100);
        EXPECT_EQ(Count(r.output, "造成了伤害"), 0);
        EXPECT_EQ(Enemy(r.dump, "EnemyAcceptAttack")["lastReaction"], "");
    }
}

// The training enemy's drill: keypad 1 starts its parriable, guardable slash (20000), keypad 3 its
// heavy blow (20002), which can be neither parried nor guarded. A parrying or guarding player is never
// hurt: the attack decides only whether the parry breaks the enemy and whether the guard reaction plays.
// In ArenaGuardBox the player stands back and walks into the held blade while it is live, so the guard
// volume in front of the body meets it first and takes the swing, without a reaction.
TEST(ArenaPlay, AnEnemyBlowReachesThePlayerAsAParryAGuardOrAHit) {
    struct Case {
        const char* name;
        const char* scene;
        const char* script;
        float health;
        bool parryTried, beParry, bodyTouched;
        const char* playerReaction;
    } cases[] = {
        {"hit", "Arena", "1.0 key Keypad1\n", 90, false, false, true, "Hit_Front"},
        {"guarded", "Arena", "0.5 hold Defense\n1.0 key Keypad1\n2.0 release Defense\n", 100, false, false,
         true, "防御中受到攻击"},
        {"parried", "Arena", "0.8 hold Parry\n1.0 key Keypad1\n1.1 release Parry\n", 100, true, true, true,
         ""},
        {"heavy-on-a-guard", "Arena", "0.5 hold Defense\n1.0 key Keypad3\n2.5 release Defense\n", 100, false,
         false, true, ""},
        {"heavy-on-a-parry", "Arena", "1.0 key Keypad3\n1.2 hold Parry\n1.5 release Parry\n", 100, true,
         false, true, ""},
        {"walk-into-the-blade", "ArenaGuardBox",
         "1.0 key Keypad1\n1.2 axis Vertical 1\n1.6 axis Vertical 0\n", 90, false, false, true, "Hit_Front"},
        {"guard-box-first", "ArenaGuardBox",
         "0.5 hold Defense\n1.0 key Keypad1\n1.2 axis Vertical 1\n1.6 axis Vertical 0\n2.0 release Defense\n",
         100, false, false, false, ""},
        {"heavy-on-the-guard-box", "ArenaGuardBox",
         "0.5 hold Defense\n1.0 key Keypad3\n1.6 axis Vertical 1\n2.0 axis Vertical 0\n2.5 release Defense\n",
         100, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayResult r = Arena(std::string("blow-") + c.name, c.script, 240, c.scene, 3);
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_EQ(Count(r.output, "发动了一次攻击"), 1) << r.output;
        EXPECT_FLOAT_EQ(Component(r.dump, "Player", "PlayerProperty")["hp"]["current"].get<float>(),
                        c.health);
        EXPECT_EQ(Count(r.output, "触发了弹反击"), c.parryTried ? 1 : 0);
        EXPECT_EQ(Count(r.output, "触发了中断：BeParry，True"), c.beParry ? 1 : 0);
        // The blade reaches the body only where the guard volume did not take the swing first.
        EXPECT_EQ(Count(r.output, "受击者:Player"), c.bodyTouched ? 1 : 0) << r.output;
        // The player's reaction to the blow (a hit reaction only for a blow that hurt).
        bool reacted = false, hurt = false, guardShown = false;
        for (const auto& sample : Samples(r.dump)) {
            const auto& shown = Component(sample, "Player", "PlayerAnimatorHandler")["currentAniName"];
            reacted = reacted || shown == c.playerReaction;
            hurt = hurt || shown == "Hit_Front";
            guardShown = guardShown || shown == "防御中受到攻击";
        }
        if (*c.playerReaction) {
            EXPECT_TRUE(reacted) << c.playerReaction;
        }
        EXPECT_EQ(guardShown, std::string(c.playerReaction) == "防御中受到攻击");
        EXPECT_EQ(hurt, c.health < 100);
        // The enemy is untouched by its own blow.
        EXPECT_FLOAT_EQ(Health(r.dump), 100);
    }
}

// Close behind the turned enemy the attack button stabs it in the back; close in front of an enemy
// whose blow was parried it executes it. Either way the player is placed at the enemy's point for it,
// facing the enemy, and the enemy plays its reaction.
TEST(ArenaPlay, ABackStabFromBehindAndAnExecutionAfterAParryBreak) {
    struct Case {
        const char* name;
        const char* scene;
        const char* script;
        const char* move;
        const char* reaction;
        const char* point;
    } cases[] = {
        {"back-stab", "ArenaBack", "0.5 axis Vertical 1\n0.72 axis Vertical 0\n1.0 press LightAttack\n",
         "背后处决", "承受背后处决", "TrainingEnemy/SupportPos/BackStabPosEnemyPos"},
        {"execution", "Arena",
         "0.8 hold Parry\n1.0 key Keypad1\n1.1 release Parry\n1.5 axis Vertical 1\n1.72 axis Vertical 0\n"
         "2.0 press LightAttack\n",
         "处决", "承受处决", "TrainingEnemy/SupportPos/ExecuteEnemyPos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayResult r = Arena(c.name, c.script, 240, c.scene, 3);
        ASSERT_EQ(r.code, 0) << r.output;
        bool moved = false, reacted = false;
        for (const auto& sample : Samples(r.dump)) {
            reacted = reacted || Enemy(sample, "EnemyAnimatorHandler")["currentAniName"] == c.reaction;
            if (Component(sample, "Player", "PlayerAnimatorHandler")["currentAniName"] != c.move) continue;
            if (!moved) {
                EXPECT_LT(Distance(Position(sample, "Player"), Position(sample, c.point)), 0.02f);
                const auto& q = (*Object(sample, "Player"))["rotation"];
                Vec to{Position(sample, "TrainingEnemy").x - Position(sample, "Player").x, 0,
                       Position(sample, "TrainingEnemy").z - Position(sample, "Player").z};
                // The player's forward, from its rotation about the up axis.
                float y = q[1].get<float>(), w = q[3].get<float>();
                Vec forward{2 * y * w, 0, 1 - 2 * y * y};
                EXPECT_GT((forward.x * to.x + forward.z * to.z) / Distance(to, {}), 0.99f)
                    << "faces the enemy";
            }
            moved = true;
        }
        EXPECT_TRUE(moved) << r.output;
        EXPECT_TRUE(reacted);
        const bool broken = r.output.find("触发了中断：BeParry，True") != std::string::npos;
        EXPECT_EQ(broken, std::string(c.name) == "execution") << "the parry broke the enemy's guard";
        EXPECT_EQ(r.output.find("places the player on the enemy"), std::string::npos);
    }
}

TEST(ArenaPlay, ThePlayersParryAndGuardWindowsFollowTheButtons) {
    PlayResult r =
        Arena("windows", "1.0 hold Parry\n1.3 release Parry\n1.8 hold Defense\n2.6 release Defense\n", 200,
              "Arena", 6);
    ASSERT_EQ(r.code, 0) << r.output;
    // frame -> parrying, guarding, guard volume on
    struct Expect {
        int frame;
        bool parrying, guarding, volume;
    } expected[] = {{30, false, false, false},
                    {84, true, false, false},
                    {120, false, true, true},
                    {180, false, false, false}};
    for (const Expect& e : expected) {
        for (const auto& sample : Samples(r.dump)) {
            if (sample["frame"] != e.frame) continue;
            SCOPED_TRACE(e.frame);
            const auto& player = Component(sample, "Player", "PlayerManager");
            EXPECT_EQ(player["isParrying"], e.parrying);
            EXPECT_EQ(player["isDefense"], e.guarding);
            EXPECT_EQ(Component(sample, "Player/CombatColliders/Defense", "BoxCollider")["enabled"],
                      e.volume);
        }
    }
}

TEST(ArenaPlay, TheBlowPushesTheEnemyAlongTheAttackersFacing) {
    PlayResult r = Arena("push", "1.0 press LightAttack\n", 180);
    ASSERT_EQ(r.code, 0) << r.output;
    Vec at = Position(r.dump, "TrainingEnemy");
    // Pushed back from 1.5 m along the player's forward (+z), not sideways. The hit reaction is an
    // action moved by its root motion, so the push adds to it frame by frame and goes less far than
    // on a standing body.
    EXPECT_GT(at.z, 1.5f + 0.005f);
    EXPECT_LT(at.z, 1.5f + 0.5f);
    EXPECT_NEAR(at.x, 0, 0.001f);
}

TEST(ArenaPlay, ABowShotFliesHitsAndItsArrowReturnsToThePool) {
    PlayResult r =
        Arena("bow", "0.5 press ChangeRightWeapon\n1.0 hold LightAttack\n2.2 release LightAttack\n", 810);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("Player射出了一只弓箭:初速度为:(0.00, 0.00, 30.00)"), std::string::npos)
        << r.output;
    EXPECT_EQ(Count(r.output, kHitLine), 1);
    EXPECT_FLOAT_EQ(Health(r.dump), 90);
    // A bow is held in the left hand.
    EXPECT_TRUE(Object(r.dump, "Player/LeftHand/Override/HunterBow(Clone)"));
    // In flight a few seconds after the shot, back in the pool and switched off 10 s after it.
    bool flew = false;
    for (const auto& sample : Samples(r.dump))
        if (Object(sample, "WoodArrow(Clone)"))
            flew = flew || Component(sample, "WoodArrow(Clone)", "Arrow")["currentArrowState"] == 1;
    EXPECT_TRUE(flew);
    EXPECT_FALSE(Object(r.dump, "WoodArrow(Clone)"));
    int pooled = 0;
    for (const auto& o : r.dump["objects"])
        if (o["path"] == "Managers/WoodArrow_Pool/WoodArrow(Clone)") {
            ++pooled;
            EXPECT_EQ(o["active"], false);
            EXPECT_EQ(o["components"]["Arrow"]["currentArrowState"], 2);
        }
    EXPECT_GE(pooled, 1);
}

// The spell arena: the player holds a staff and knows the effect spell (id 1).
TEST(ArenaPlay, ASpellCastShowsItsWarmUpThenItsCastEffect) {
    PlayResult r = Arena("spell", "1.0 press LightAttack\n", 240, "ArenaSpell", 10);
    ASSERT_EQ(r.code, 0) << r.output;
    // Lent copies sit at the scene root; idle ones wait under their pool.
    auto lent = [](const nlohmann::json& dump, const std::string& name) {
        return Object(dump, name) != nullptr;
    };
    std::vector<int> warmUp, cast;
    for (const auto& sample : Samples(r.dump)) {
        if (lent(sample, "SpellWarmUp(Clone)")) warmUp.push_back(sample["frame"].get<int>());
        if (lent(sample, "SpellCast(Clone)")) cast.push_back(sample["frame"].get<int>());
    }
    ASSERT_FALSE(warmUp.empty()) << r.output;
    ASSERT_FALSE(cast.empty()) << r.output;
    // The warm-up shows from the press until the cast animation's event, then the cast effect for 1.5 s.
    EXPECT_GE(warmUp.front(), 60);
    EXPECT_LT(warmUp.back(), cast.front());
    EXPECT_NEAR((cast.back() - cast.front()) / 60.0, 1.5, 0.2);
    EXPECT_FALSE(lent(r.dump, "SpellCast(Clone)"));
    EXPECT_EQ(Component(r.dump, "Player", "PlayerProperty")["hp"]["current"].get<float>(),
              Component(r.dump, "Player", "PlayerProperty")["hp"]["origin"].get<float>() +
                  Component(r.dump, "Player", "PlayerProperty")["hp"]["expand"].get<float>());
}

TEST(ArenaPlay, SameCombatScriptSameDump) {
    std::string script = "1.0 press LightAttack\n1.65 press LightAttack\n2.5 press ChangeRightWeapon\n";
    PlayResult a = Arena("same-a", script, 200), b = Arena("same-b", script, 200);
    ASSERT_EQ(a.code, 0) << a.output;
    EXPECT_EQ(a.dump, b.dump);
}

}  // namespace
