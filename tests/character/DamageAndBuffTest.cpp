/*
 * Checks the damage rule, the choice of hit reaction, the buff manager and the weighted choice of
 * an enemy's move after an attack. The damage tests push element values through the shared
 * DamageCalculationManager and reseed the global random generator where draws or rates matter. The
 * buff tests register definitions in the DataBuff singleton, add them through the BuffManager on
 * one object and read the effect on the CharacterProperty of two. Because that singleton outlives
 * a test, the Buffs fixture resets it before and after each one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "character/BuffManager.h"
#include "character/CharacterProperty.h"
#include "character/CharacterTypes.h"
#include "character/DamageCalculationManager.h"
#include "data/AcceptAttackConfig.h"
#include "data/DataBuff.h"
#include "data/EnemyAfterAttackConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "foundation/GameCommon.h"

namespace {

using GrimholdTest::CharacterPropMod;
using GrimholdTest::OdinDataBuff;

// ------------------------------------------------------------------ damage

struct Elements {
    // Each attack value stands beside its defence: {5, 2, 0, 1, 3, 3} means jin 5 against 2, shui
    // 0 against 1 and huo 3 against 3.
    int jin, jinDef, shui, shuiDef, huo, huoDef;
};

// Runs one hit on top of the given result, so a caller can preset fields and see which ones the
// rule overwrites. The attacker holds a pointer to the local attack, which is valid for the length
// of this call.
CalculationDamagerResult Hit(const Elements& e, int costStamina, CalculationDamagerResult result = {}) {
    DamageCalculationRelated_Attacker a;
    AttackConfig attack;
    attack.costStamina = costStamina;
    a._AttackConfig = &attack;
    a.JinPropInt = PropInt(e.jin, 0);
    a.ShuiPropInt = PropInt(e.shui, 0);
    a.HuoPropInt = PropInt(e.huo, 0);
    DamageCalculationRelated_AcceptAttacker d;
    d.JinPropIntDef = PropInt(e.jinDef, 0);
    d.ShuiPropIntDef = PropInt(e.shuiDef, 0);
    d.HuoPropIntDef = PropInt(e.huoDef, 0);
    DamageCalculationManager::Instance().CalculationDamage(a, d, result);
    return result;
}

// How many random draws a hit takes: the draws after it line up with a fresh sequence skipped by n.
int DrawsOf(const Elements& e) {
    // Both sequences start from the same seed, so equal next bits mean equal numbers of draws
    // before them. If the hit drew twice, the bits match after n = 2 discarded draws. More than
    // three draws would match nothing and give -1.
    engine::Random::InitState(7);
    Hit(e, 0);
    uint64_t after = engine::Random::NextBits();
    for (int n = 0; n <= 3; ++n) {
        engine::Random::InitState(7);
        for (int i = 0; i < n; ++i) engine::Random::Range(1, 101);
        if (engine::Random::NextBits() == after) return n;
    }
    return -1;
}

// The three cases cover no statistics, strong attack and pure defence, with a zero, a negative and
// a positive cost. The cost must come through with its sign, and the health loss must stay -10 in
// each.
TEST(DamageRule, EveryHitCostsTenHealthAndTheAttacksStaminaWhateverTheStatistics) {
    struct Case {
        Elements e;
        int cost;
    } cases[] = {{{0, 0, 0, 0, 0, 0}, 0}, {{20, 2, 20, 2, 20, 2}, -15}, {{0, 9, 0, 9, 0, 9}, 7}};
    for (const Case& c : cases) {
        CalculationDamagerResult before;
        before.StaminaDamageDefense = 3;  // not the rule's: kept
        // Preset to true so that the false expected below shows the rule writes this flag.
        before.IsUnbalance = true;
        CalculationDamagerResult r = Hit(c.e, c.cost, before);
        EXPECT_FLOAT_EQ(r.PhysicalDamage, -10);
        EXPECT_FLOAT_EQ(r.MagicDamage, 0);
        EXPECT_EQ(r.TotalDamage(), -10);
        EXPECT_FLOAT_EQ(r.StaminaDamageAttacker, static_cast<float>(c.cost));
        EXPECT_TRUE(r.IsPlayerGetDamageAni);
        EXPECT_FALSE(r.IsUnbalance);
        EXPECT_FALSE(r.isTuSpecical);
        EXPECT_FLOAT_EQ(r.StaminaDamageDefense, 3);
    }
}

// Counts draws instead of looking at outcomes, since a failed roll and a skipped one leave the
// same flags. For {5, 2, 0, 1, 3, 3}, 5 against 2 and 3 against 3 roll while 0 against 1 does not,
// which makes 2.
TEST(DamageRule, AnElementRollsOnlyWhenItsAttackIsNotBelowItsDefenceInMetalWaterFireOrder) {
    struct Case {
        Elements e;
        int draws;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, 3},  // equal values still roll
        {{1, 2, 1, 2, 1, 2}, 0},  // every attack below its defence
        {{5, 2, 0, 1, 3, 3}, 2},  // water skipped
        {{20, 2, 20, 2, 20, 2}, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(DrawsOf(c.e), c.draws);
}

// The chance in percent is attack minus defence, kept between 1 and the element's cap. In the last
// case 4 - 1 gives 3 %, 0 - 1 is negative and never rolls, and 7 - 1 gives 6 %, which fits under
// huo's cap of 10 but would not under the 5 of the others.
TEST(DamageRule, ChancesAreTheDifferenceClampedPerElement) {
    struct Case {
        Elements e;
        double jin, shui, huo;  // expected rates
    } cases[] = {
        {{3, 3, 3, 3, 3, 3}, 0.01, 0.01, 0.01},     // 0 lifts to the minimum of 1 %
        {{20, 2, 20, 2, 20, 2}, 0.05, 0.05, 0.10},  // capped at 5, 5 and 10 %
        {{4, 1, 0, 1, 7, 1}, 0.03, 0.0, 0.06},
    };
    for (const Case& c : cases) {
        // A fixed seed makes the counts the same on every run, so the tolerance cannot fail by
        // chance from one run to the next.
        engine::Random::InitState(11);
        int jin = 0, shui = 0, huo = 0;
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            CalculationDamagerResult r = Hit(c.e, 0);
            // Each bool adds 0 or 1, which turns the sum into a count of special hits.
            jin += r.isJinSpecical;
            shui += r.isShuiSpecical;
            huo += r.isHuoSpecical;
        }
        // 0.006 of 20000 hits is 120 hits: tight enough to tell 5 % from 6 %, and the 1 % minimum
        // from no chance at all.
        EXPECT_NEAR(jin / double(n), c.jin, 0.006);
        EXPECT_NEAR(shui / double(n), c.shui, 0.006);
        EXPECT_NEAR(huo / double(n), c.huo, 0.006);
    }
}

// Floor and truncation differ for negative sums: -10.5 must become -11, not -10. The sum is taken
// before rounding, so -0.25 + 0.5 gives 0. NaN and infinity have no int value, and a plain cast of
// them is undefined in C++, so INT_MIN is pinned as their result.
TEST(DamageRule, TotalDamageIsTheFloorOfTheSum) {
    struct Case {
        float physical, magic;
        int total;
    } cases[] = {{-10, 0, -10},
                 {-10.5f, 0, -11},
                 {-0.25f, 0.5f, 0},
                 {std::numeric_limits<float>::quiet_NaN(), 0, INT_MIN},
                 {-std::numeric_limits<float>::infinity(), 0, INT_MIN}};
    for (const Case& c : cases) {
        CalculationDamagerResult r;
        r.PhysicalDamage = c.physical;
        r.MagicDamage = c.magic;
        EXPECT_EQ(r.TotalDamage(), c.total) << c.physical << " + " << c.magic;
    }
}

// ------------------------------------------------------------------ hit reactions

TEST(HitReaction, DirectionOfTheHitChoosesTheReactionAfterKnockFlyAndUnbalance) {
    // The larger horizontal offset decides the side: (-1, 0.2) is mostly to the left and (1, -0.2)
    // mostly to the right. A hit from the victim's own position has no direction and counts as
    // front. The world is not stepped; just the victim's transform is read.
    engine::World world;
    auto* victim = world.CreateGameObject("Victim");  // at the origin facing +z
    AcceptAttackConfig names;
    names.AniName_Front = "Hit_Front";
    names.AniName_Back = "Hit_Back";
    names.AniName_Front_L = "Hit_Left";
    names.AniName_Front_R = "Hit_Right";
    // Two spaces instead of an empty string, so the knock-fly check further down shows that
    // whitespace alone counts as no name.
    names.AniName_Fly = "  ";
    names.AniName_Unbalance = "Stagger";
    AttackConfig attack;
    CalculationDamagerResult result;
    result.IsPlayerGetDamageAni = true;
    struct Case {
        engine::Vector3 hitFrom;
        const char* reaction;
    } cases[] = {{{0, 1, 1}, "Hit_Front"},
                 {{0, 1, -1}, "Hit_Back"},
                 {{-1, 1, 0.2f}, "Hit_Left"},
                 {{1, 1, -0.2f}, "Hit_Right"},
                 {{0, 0, 0}, "Hit_Front"}};
    for (const Case& c : cases) {
        Dir_Type dir = GameCommon::GetDirTypeByHitPos(victim->transform(), c.hitFrom);
        EXPECT_EQ(AcceptAttackConfig::GetAniName(&names, &attack, result, dir), c.reaction)
            << c.hitFrom.x << "," << c.hitFrom.z;
    }
    // A blank knock-fly name falls through to the unbalance reaction, then to the direction's.
    attack.CanKnockFly = true;
    result.IsUnbalance = true;
    EXPECT_EQ(AcceptAttackConfig::GetAniName(&names, &attack, result, Dir_Type::Back), "Stagger");
    // With a usable name knock-fly wins, although IsUnbalance is still true and the back direction
    // has a name of its own.
    names.AniName_Fly = "Fly";
    EXPECT_EQ(AcceptAttackConfig::GetAniName(&names, &attack, result, Dir_Type::Back), "Fly");
    // With both special cases off the direction alone decides, and None and LastDir have no
    // reaction.
    attack.CanKnockFly = false;
    result.IsUnbalance = false;
    for (Dir_Type none : {Dir_Type::None, Dir_Type::LastDir})
        EXPECT_EQ(AcceptAttackConfig::GetAniName(&names, &attack, result, none), "");
    // This flag gates everything: the front hit that gave a reaction above now gives an empty
    // name.
    result.IsPlayerGetDamageAni = false;
    EXPECT_EQ(AcceptAttackConfig::GetAniName(&names, &attack, result, Dir_Type::Front), "");
}

// ------------------------------------------------------------------ buffs

class Buffs : public ::testing::Test {
protected:
    // The definitions are cleared first, so that entries left by another test cannot answer for an
    // id used here.
    void SetUp() override {
        RegisterCharacterTypes();
        DataBuff::Instance().Reset();
        owner = world.CreateGameObject("Owner");
        other = world.CreateGameObject("Other");
        ownerProp = owner->AddComponent<CharacterProperty>();
        otherProp = other->AddComponent<CharacterProperty>();
        for (auto* p : {ownerProp, otherProp}) {
            p->InitHp(PropFloat(100, 0));
            p->PhysicalAttack = PropFloat(20, 0);
            // The current value of 10 differs from the base of 20, so a percent modifier shows
            // which of the two it is taken from.
            p->PhysicalAttack.current = 10;
        }
        // The manager sits on owner, even in the tests where the buff's target is other.
        buffs = owner->AddComponent<BuffManager>();
    }
    void TearDown() override { DataBuff::Instance().Reset(); }

    // A definition whose triggers each take 1 health from the target (tick and removal counted).
    std::shared_ptr<OdinDataBuff> Define(int id, float duration, float tick, int priority = 0,
                                         OdinDataBuff::StackUpdata rule = OdinDataBuff::StackUpdata::Cover) {
        // The returned pointer is the registered object itself, so a test can fill in modifiers or
        // flags afterwards. Defining the same id again replaces the earlier entry.
        auto d = std::make_shared<OdinDataBuff>();
        d->Id = id;
        d->name = "Buff" + std::to_string(id);
        d->Duration = duration;
        d->TickTime = tick;
        d->Priority = priority;
        d->StUpdata = rule;
        DataBuff::Instance().AllBuffConfigDic[id] = d;
        return d;
    }

    engine::World world;
    engine::GameObject *owner = nullptr, *other = nullptr;
    CharacterProperty *ownerProp = nullptr, *otherProp = nullptr;
    BuffManager* buffs = nullptr;
};

// Carrying the overshoot is what gives three ticks. If the timer restarted at a full 0.3 after
// frame 2, it would stand at 0.05 after frame 3 and the ticks would fall in frames 2 and 4 alone.
TEST_F(Buffs, TicksCarryTheirOvershootAndAnExpiringBuffIsRemovedOnce) {
    Define(1, 1.0f, 0.3f);
    ASSERT_TRUE(buffs->AddBuff(1, owner, owner));
    auto b = buffs->currBuffs[0];
    std::vector<std::string> events;
    int frame = 0;
    // The callbacks capture frame by reference, so each event is labelled with the loop's value at
    // the moment it fires; frame is declared outside the loop for that reason.
    b->OnTick = [&] { events.push_back("tick" + std::to_string(frame)); };
    b->OnRemove = [&] { events.push_back("remove" + std::to_string(frame)); };
    // Frames of 0.25 s: ticks after 0.5 s (timer 0.3 - 0.5 = -0.2, next 0.1), 0.75 s and 1.0 s; the
    // third tick and the expiry share frame 4, tick first.
    const float tickLeft[] = {0.05f, 0.1f, 0.15f};
    // Runs two frames past the expiry, so a second removal or a late tick would show up in events.
    for (frame = 1; frame <= 6; ++frame) {
        buffs->OnUpdate(0.25f);
        if (frame <= 3) {
            EXPECT_NEAR(b->CurrTickTimer, tickLeft[frame - 1], 1e-5f) << frame;
        }
    }
    EXPECT_EQ(events, (std::vector<std::string>{"tick2", "tick3", "tick4", "remove4"}));
    EXPECT_FALSE(buffs->HasBuff(1));
}

// Ten updates of 0.5 s make 5 s, five times the longer duration, and the buff must still be held.
// With Isforever set, only RemoveBuff ends it here.
TEST_F(Buffs, ForeverBuffsStayWhateverTheirDurationAndFlagBuffsCanBeRemoved) {
    for (float duration : {0.0f, 1.0f}) {
        auto d = Define(6002, duration, 0);
        d->Isforever = true;
        ASSERT_TRUE(buffs->AddBuff(6002, owner, owner));
        for (int i = 0; i < 10; ++i) buffs->OnUpdate(0.5f);
        EXPECT_TRUE(buffs->HasBuff(6002)) << duration;
        buffs->RemoveBuff(6002);
        EXPECT_FALSE(buffs->HasBuff(6002));
        buffs->RemoveBuff(6002);  // not held: nothing
    }
}

// The first add raises attack from 10 to 11. Cover and CoverAndEffect then run the removal
// trigger, taking health to 99, and the creation trigger again, taking attack to 12; the first
// raise is not undone. Effect leaves both alone and only adds a stack.
TEST_F(Buffs, StackingRulesOnASecondAdd) {
    using Rule = OdinDataBuff::StackUpdata;
    struct Case {
        Rule rule;
        int stack;
        float timer;  // duration left after a second add at half time
        int removes;  // removal triggers fired by the second add
    } cases[] = {{Rule::Cover, 0, 2.0f, 1}, {Rule::Effect, 1, 1.0f, 0}, {Rule::CoverAndEffect, 1, 2.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        // Emptied directly for a clean start; health and attack are put back to 100 and 10 below,
        // so no case depends on the one before it.
        buffs->currBuffs.clear();
        // The tick time of 10 s lies far beyond the 1 s simulated, so no tick disturbs the
        // figures.
        auto d = Define(5, 2.0f, 10.0f, 0, c.rule);
        d->FixedTargetModifiers[Buff::RemoveModifiersIdx].stats = {{CharacterPropMod::CurrentHP, -1, 0, 0}};
        d->FixedTargetModifiers[Buff::CreateModifiersIdx].stats = {
            {CharacterPropMod::PhysicalAttack, 1, 0, 0}};
        otherProp->hp.current = 100;
        otherProp->PhysicalAttack.current = 10;
        int activated = 0;
        buffs->ActiveBuff.Add(
            this, [&](Buff*) { ++activated; }, nullptr);
        buffs->AddBuff(5, owner, other);
        // Half of the 2 s duration passes, so a kept timer reads 1 and a refreshed one 2.
        buffs->OnUpdate(1.0f);
        buffs->AddBuff(5, owner, other);
        // The callback refers to this round's local counter, so it must be gone before the round
        // ends.
        buffs->ActiveBuff.Remove(this);
        ASSERT_EQ(buffs->currBuffs.size(), 1u);
        EXPECT_EQ(buffs->currBuffs[0]->CurrStack, c.stack);
        EXPECT_FLOAT_EQ(buffs->currBuffs[0]->CurrDurationTimer, c.timer);
        EXPECT_FLOAT_EQ(otherProp->hp.current, 100.0f - c.removes);
        EXPECT_FLOAT_EQ(otherProp->PhysicalAttack.current, 10.0f + (c.removes ? 2 : 1));
        EXPECT_EQ(activated, 1) << "raised for a new id only";
    }
}

// In AddBuff the second argument is the creator and the third the target. The creator goes from
// 100 to 95 and the target from 100 to 80. No update runs, so only the creation modifiers act.
TEST_F(Buffs, CreatorModifiersGoToTheCreatorTargetModifiersToTheTarget) {
    auto d = Define(7, 5, 10);
    d->FixedCreateModifiers[Buff::CreateModifiersIdx].stats = {{CharacterPropMod::CurrentHP, -5, 0, 0}};
    d->FixedTargetModifiers[Buff::CreateModifiersIdx].stats = {{CharacterPropMod::CurrentHP, -20, 0, 0}};
    d->PercentCreateModifiers[Buff::CreateModifiersIdx].stats = {
        {CharacterPropMod::PhysicalAttack, 0.5f, 0, 0}};
    d->PercentTargetModifiers[Buff::CreateModifiersIdx].stats = {{CharacterPropMod::Defense, 0.5f, 0, 0}};
    buffs->AddBuff(7, owner, other);
    EXPECT_FLOAT_EQ(ownerProp->hp.current, 95);
    EXPECT_FLOAT_EQ(otherProp->hp.current, 80);
    // Taking the percentage from the current 10 instead of the base 20 would give 15.
    EXPECT_FLOAT_EQ(ownerProp->PhysicalAttack.current, 20);  // 10 + 20 x 0.5
    EXPECT_FLOAT_EQ(otherProp->PhysicalAttack.current, 10);  // other kinds are ignored
}

// The buff with the higher priority number is added first, so plain insertion order would give {1,
// 2} and fail. The 0.2 s update spans two tick periods, yet each buff ticks once.
TEST_F(Buffs, LowerPriorityTicksFirstAndUnknownIdsAreRefused) {
    Define(1, 5, 0.1f, 5);
    Define(2, 5, 0.1f, 1);
    buffs->AddBuff(1, owner, owner);
    buffs->AddBuff(2, owner, owner);
    std::vector<int> order;
    for (auto& b : buffs->currBuffs) {
        int id = b->id;
        b->OnTick = [&order, id] { order.push_back(id); };
    }
    buffs->OnUpdate(0.2f);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));

    // The capture has to exist before the refused add in order to hold its message.
    engine::LogCapture log;
    EXPECT_FALSE(buffs->AddBuff(99, owner, owner));
    EXPECT_TRUE(log.Contains("not buff config:99"));
    EXPECT_EQ(buffs->currBuffs.size(), 2u);
}

}  // namespace

namespace {

// The roll is compared with running totals. Weights 2, 1 and 1 end at 2, 3 and 4, so rolls 1 and 2
// move back, 3 keeps distance and 4 goes sideways. An adjust weight of 3 covers rolls 5 to 7, and
// 8 lies past the total and gives None.
TEST(EnemyAfterAttack, WeightsChooseInTheOrderMoveBackKeepDistanceSideWayAdjust) {
    EnemyAfterAttackConfig c;
    c.moveBack_Probability = 2;
    c.keepDic_Probability = 1;
    c.sideWay_Probability = 1;
    const EnemyAfterAttack expected[] = {EnemyAfterAttack::MoveBack, EnemyAfterAttack::MoveBack,
                                         EnemyAfterAttack::KeepDic, EnemyAfterAttack::SideWay};
    for (int roll = 1; roll <= 4; ++roll)
        EXPECT_EQ(c.GetEnemyAfterAttackByWeight(roll), expected[roll - 1]) << roll;
    c.adjust_Probability = 3;
    EXPECT_EQ(c.GetEnemyAfterAttackByWeight(7), EnemyAfterAttack::Abjust);
    EXPECT_EQ(c.GetEnemyAfterAttackByWeight(8), EnemyAfterAttack::None);
    // With no weight set there is nothing to choose, and repeated calls must keep giving None.
    EnemyAfterAttackConfig none;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(none.GetEnemyAfterAttackAction(), EnemyAfterAttack::None);
}

}  // namespace
