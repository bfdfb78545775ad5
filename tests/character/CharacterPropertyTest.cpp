/*
 * Checks the health and stamina arithmetic of CharacterProperty and of the PropFloat and PropInt
 * values beneath it. A table applies one health operation per row to a fresh component and
 * compares the expansion and current value left behind. Separate tests cover resting and the timed
 * end of invincibility, which passes only as the world is stepped. The upper limit is origin plus
 * expand, not origin alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "character/CharacterProperty.h"
#include "engine/core/World.h"

namespace {

// Written straight into the component's fields, so a row can begin in a state such as dead with a
// maximum of 100.
struct Start {
    float origin, expand, current;
    bool byHand = false;
};

TEST(CharacterPropertyTest, HealthAndStaminaOperationsClampAndRespectDeathAndManualInvincibility) {
    struct Case {
        std::string name;
        Start start;
        std::function<void(CharacterProperty&)> act;
        float wantExpand, wantCurrent;
    } cases[] = {
        {"damage past zero stops at zero", {50, 0, 50}, [](auto& p) { p.ChangeCurrentHP(-1000); }, 0, 0},
        {"healing stops at max", {100, 0, 90}, [](auto& p) { p.ChangeCurrentHP(50); }, 0, 100},
        {"dead ignores healing", {100, 0, 0}, [](auto& p) { p.ChangeCurrentHP(50); }, 0, 0},
        {"recover sets, does not add", {100, 0, 80}, [](auto& p) { p.RecoverCurrentHp(30); }, 0, 30},
        {"dead ignores recover", {100, 0, 0}, [](auto& p) { p.RecoverCurrentHp(30); }, 0, 0},
        {"set revives from zero", {100, 0, 0}, [](auto& p) { p.SetCurrentHp(40); }, 0, 40},
        {"set clamps", {100, 0, 10}, [](auto& p) { p.SetCurrentHp(400); }, 0, 100},
        {"by hand blocks change", {100, 0, 60, true}, [](auto& p) { p.ChangeCurrentHP(-30); }, 0, 60},
        {"by hand blocks recover", {100, 0, 60, true}, [](auto& p) { p.RecoverCurrentHp(10); }, 0, 60},
        {"by hand allows set", {100, 0, 60, true}, [](auto& p) { p.SetCurrentHp(10); }, 0, 10},
        {"by hand allows expand cut", {100, 20, 110, true}, [](auto& p) { p.ChangeExpandHP(-20); }, 0, 100},
        {"expand cut lowers current", {100, 20, 110}, [](auto& p) { p.ChangeExpandHP(-20); }, 0, 100},
        {"expand rise does not heal", {100, 0, 70}, [](auto& p) { p.ChangeExpandHP(20); }, 20, 70},
        {"dead ignores expand", {100, 0, 0}, [](auto& p) { p.ChangeExpandHP(20); }, 0, 0},
        {"set die", {100, 0, 70}, [](auto& p) { p.SetDie(); }, 0, 0},
    };
    engine::World world;
    for (auto& c : cases) {
        auto* p = world.CreateGameObject(c.name)->AddComponent<CharacterProperty>();
        p->hp.origin = c.start.origin;
        p->hp.expand = c.start.expand;
        p->hp.current = c.start.current;
        p->isInvincibilityByHand = c.start.byHand;
        // Expansion changes move the limit, not the health: cutting 20 from 100 + 20 clamps a
        // current of 110 to 100 rather than subtracting down to 90, and raising it leaves 70 at
        // 70.
        c.act(*p);
        EXPECT_FLOAT_EQ(p->hp.expand, c.wantExpand) << c.name;
        EXPECT_FLOAT_EQ(p->hp.current, c.wantCurrent) << c.name;
    }
}

TEST(CharacterPropertyTest, RestRestoresBothOnlyStaminaWhenDead) {
    engine::World world;
    auto* alive = world.CreateGameObject("a")->AddComponent<CharacterProperty>();
    alive->InitHp(PropFloat(100, 0));
    alive->InitStamina(PropFloat(80, 20));
    alive->hp.current = 10;
    alive->stamina.current = 5;
    // Full stamina includes the expansion: 80 + 20 = 100, so 5 rises to 100 and not to 80.
    alive->HandleRest();
    EXPECT_FLOAT_EQ(alive->hp.current, 100);
    EXPECT_FLOAT_EQ(alive->stamina.current, 100);

    auto* dead = world.CreateGameObject("d")->AddComponent<CharacterProperty>();
    dead->InitHp(PropFloat(100, 0));
    dead->InitStamina(PropFloat(80, 0));
    dead->hp.current = 0;
    dead->stamina.current = 5;
    // Rest does not revive: health stays at 0 while stamina still refills to 80. The expansion
    // recovery further down is ignored for the dead.
    dead->HandleRest();
    EXPECT_TRUE(dead->isDie());
    EXPECT_FLOAT_EQ(dead->stamina.current, 80);
    dead->RecoverExpandStamina(5);
    EXPECT_FLOAT_EQ(dead->stamina.expand, 0);
}

TEST(CharacterPropertyTest, InvincibilityClearsAfter400msOfGameTime) {
    engine::World world;
    auto* p = world.CreateGameObject("a")->AddComponent<CharacterProperty>();
    p->isInvincibility = true;
    p->InvincibilityToFasle().Forget();
    world.StepFrames(23, 1 / 60.f);  // 0.383 s
    EXPECT_TRUE(p->isInvincibility);
    // 25 frames make 0.417 s. Frame 24 falls on 0.400 s itself, where float rounding could decide,
    // so it is not checked.
    world.StepFrames(2, 1 / 60.f);
    EXPECT_FALSE(p->isInvincibility);
}

TEST(PropTest, MaxAndSumOfPresentValues) {
    PropFloat a(100, 20);
    EXPECT_FLOAT_EQ(a.current, 120);
    EXPECT_FLOAT_EQ(a.Max(), 120);
    a.current = 30;
    // Addition uses the current values, not the limits: 30 + 10 = 40, where the limits would give
    // 130.
    EXPECT_FLOAT_EQ(a + PropFloat(5, 5), 40);
    PropInt b(3, 4);
    EXPECT_EQ(b.Max(), 7);
    EXPECT_EQ(b + PropInt(1, 0), 8);
}

}  // namespace
