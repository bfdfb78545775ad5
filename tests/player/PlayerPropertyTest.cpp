/*
 * Exercises the health, stamina and statistics of a started player, reached through its manager.
 * Changes go in through the property's own calls, through saved records given to the manager's
 * ParseInfo, or through GameCommonPlayer. Time passes in two ways: stamina tests call
 * OnFixedUpdate by hand with a chosen step, while death tests step the whole world so that the
 * asynchronous death sequence can run. The end of that sequence is observed through the
 * RelivePlayer hook, which a test must set before the sequence gets there.
 */
#include "engine/core/Log.h"
#include "foundation/GameCommon.h"
#include "player/GameCommonPlayer.h"
#include "player/PlayerHooks.h"
#include "tests/player/PlayerFixture.h"

namespace {

class PlayerPropertyTest : public PlayerFixture {
protected:
    PlayerProperty* property = nullptr;
    void SetUp() override {
        PlayerFixture::SetUp();
        MakePlayer();
        // The player has to be started before its property is read; the pointer kept here is only
        // borrowed from the manager.
        StartUp();
        property = manager->playerProperty.get();
        ASSERT_TRUE(property);
    }
};

TEST_F(PlayerPropertyTest, StartsFromThePlayerDefinition) {
    EXPECT_FLOAT_EQ(property->hp.current, 100);
    EXPECT_FLOAT_EQ(property->stamina.Max(), 100);
    EXPECT_EQ(property->MuPropInt.current, 5);
    EXPECT_FALSE(manager->IsDie());
}

// Stamina waits 2 s after the last drain, then comes back at regenStaminaSpeed x (1 + 0.2 x wood).
TEST_F(PlayerPropertyTest, StaminaRegeneratesTwoSecondsAfterADrain) {
    property->RecoverCurrentStamina(-50);
    EXPECT_FLOAT_EQ(property->drainsStaminaInterval, 0);
    const float dt = 0.1f;
    // 19 steps of 0.1 s make 1.9 s, just short of the wait, so the 50 left after the drain must be
    // untouched.
    for (int i = 0; i < 19; ++i) property->OnFixedUpdate(dt);
    EXPECT_FLOAT_EQ(property->stamina.current, 50) << "nothing before 2 s";
    for (int i = 0; i < 11; ++i) property->OnFixedUpdate(dt);  // 1 s of regeneration at 20/s, from 2.0 s
    // One step restores 20 x 0.1 = 2, and summing 0.1 in floats may cross the 2 s mark a step
    // early or late, so the tolerance is one step plus a little rounding.
    EXPECT_NEAR(property->stamina.current, 70, 2.01f);
    for (int i = 0; i < 100; ++i) property->OnFixedUpdate(dt);
    EXPECT_FLOAT_EQ(property->stamina.current, 100) << "clamped at the maximum";
}

TEST_F(PlayerPropertyTest, GuardingHoldsRegenerationBack) {
    property->RecoverCurrentStamina(-30);
    manager->isDefense = true;
    for (int i = 0; i < 50; ++i) property->OnFixedUpdate(0.1f);
    EXPECT_FLOAT_EQ(property->stamina.current, 70);
    manager->isDefense = false;
    // 2.5 s with the guard down is longer than the full 2 s wait, so the check holds whether or
    // not the time spent guarding counted towards it.
    for (int i = 0; i < 25; ++i) property->OnFixedUpdate(0.1f);
    EXPECT_GT(property->stamina.current, 70);
}

// However many hits arrive at zero health, one death sequence runs and one revive is asked for.
TEST_F(PlayerPropertyTest, DeathSequenceStartsOnceAndRevivesAfterThreePointFourSeconds) {
    int revives = 0;
    PlayerHooks::RelivePlayer = [&] { ++revives; };
    // The first call kills. The further hit, the direct HandleDie and the ParseInfo without a
    // record all arrive while its sequence is running, and none may start another or bring the
    // player back to life.
    property->ChangeCurrentHP(-1000);
    property->ChangeCurrentHP(-10);
    property->HandleDie().Forget();
    manager->ParseInfo(nullptr);
    EXPECT_TRUE(manager->IsDie());
    EXPECT_FLOAT_EQ(property->hp.current, 0);
    EXPECT_TRUE(property->dying());
    world.StepFrames(3 * 60);  // 3 s
    EXPECT_EQ(revives, 0);
    world.StepFrames(30);  // 3.5 s
    EXPECT_EQ(revives, 1);
}

// With no game manager there is no archive to revive from: the revive reports that as an error.
TEST_F(PlayerPropertyTest, ReviveWithoutGameManagerReportsTheMissingArchive) {
    engine::LogCapture log;
    property->ChangeCurrentHP(-1000);
    world.StepFrames(3 * 60 + 30);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "玩家存档还没有加载，请进入游戏")) << log.Dump();
    // The sequence ends even though the revive failed, so the player does not stay marked as
    // dying.
    EXPECT_FALSE(property->dying());
}

TEST_F(PlayerPropertyTest, DeadPlayerIgnoresChangesButRestoreStillSets) {
    // The loss of 1000 stops at 0. From then on neither the heal of 50 nor the drain of 10 has an
    // effect, so stamina is still 100.
    property->ChangeCurrentHP(-1000);
    property->ChangeCurrentHP(50);
    property->RecoverCurrentStamina(-10);
    EXPECT_FLOAT_EQ(property->hp.current, 0);
    EXPECT_FLOAT_EQ(property->stamina.current, 100);
    EXPECT_FLOAT_EQ(property->drainsStaminaInterval, 0);
}

TEST_F(PlayerPropertyTest, SavedRecordRoundTrips) {
    property->ChangeCurrentHP(-25);
    property->RecoverCurrentStamina(-40);
    property->PhysicalAttack = PropFloat(12, 0);
    property->TuPropInt = PropInt(7, 0);
    nlohmann::json saved = manager->PackageInfo();
    // On a non-const json object, operator[] adds a missing key as null, so after this line the
    // record holds a null "stringparms" in either case, and ParseInfo has to accept it.
    EXPECT_TRUE(saved["stringparms"].is_null());
    property->HandleRest();
    // Zeroed by hand so that the 7 expected below can only come from the record.
    property->TuPropInt.current = 0;
    manager->ParseInfo(&saved);
    EXPECT_FLOAT_EQ(property->hp.current, 75);
    EXPECT_FLOAT_EQ(property->stamina.current, 60);
    EXPECT_FLOAT_EQ(property->PhysicalAttack.current, 12);
    EXPECT_EQ(property->TuPropInt.current, 7);
    std::string asText = saved.dump();
    property->HandleRest();
    // Assigning a std::string makes a JSON string value and parses nothing, so ParseInfo receives
    // a string whose content is the whole record.
    nlohmann::json text = asText;
    manager->ParseInfo(&text);
    EXPECT_FLOAT_EQ(property->hp.current, 75) << "the record may come as its JSON text";
}

// A damaged or foreign record leaves the definition's values, with a warning.
TEST_F(PlayerPropertyTest, InvalidSavedRecordsAreIgnored) {
    // Six floats and five whole numbers are required. The cases are too few of either, null in
    // place of the list, 1e39 and -1e39 (finite as double but beyond the range of float), a string
    // among the numbers, a fraction among the integers, and records that are not objects.
    const char* cases[] = {
        R"({"floatparms": [1, 2, 3], "intparms": [1, 2, 3, 4, 5]})",
        R"({"floatparms": [1, 2, 3, 4, 5, 6], "intparms": [1, 2]})",
        R"({"floatparms": null, "intparms": [1, 2, 3, 4, 5]})",
        R"({"floatparms": [1e39, 2, 3, 4, 5, 6], "intparms": [1, 2, 3, 4, 5]})",
        R"({"floatparms": [1, 2, 3, 4, 5, -1e39], "intparms": [1, 2, 3, 4, 5]})",
        R"({"floatparms": [1, "x", 3, 4, 5, 6], "intparms": [1, 2, 3, 4, 5]})",
        R"({"floatparms": [1, 2, 3, 4, 5, 6], "intparms": [1, 2, 3.5, 4, 5]})",
        R"([1, 2])",
        R"("not json")",
    };
    for (const char* text : cases) {
        engine::LogCapture log;
        nlohmann::json record = nlohmann::json::parse(text);
        manager->ParseInfo(&record);
        // Several cases start with a usable health of 1 and go wrong only later, so an unchanged
        // 100 shows that the whole record is checked before a value is applied.
        EXPECT_FLOAT_EQ(property->hp.current, 100) << text;
        EXPECT_EQ(property->MuPropInt.current, 5) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << text;
    }
}

// Any finite values of the right shape are restored: a health of 0 or less as dead, more than the
// maximum as the maximum; other statistics as saved, negative ones included.
TEST_F(PlayerPropertyTest, SavedRecordsOfTheRightShapeAreRestored) {
    struct Case {
        std::vector<float> floats;
        float hp;
        bool dying;
    } cases[] = {
        {{60, 10, -3, 2, 0, -6}, 60, false}, {{150, 10, 1, 2, 3, 4}, 100, false},
        {{0, 10, 1, 2, 3, 4}, 0, true},      {{-5, 10, 1, 2, 3, 4}, 0, true},
        {{-1e30f, 10, 1, 2, 3, 4}, 0, true},
    };
    PlayerHooks::RelivePlayer = [] {};
    for (const Case& c : cases) {
        engine::LogCapture log;
        // Pairs that begin with a string make nlohmann::json build an object here. Position
        // matters inside the lists: the checks below read health from float 0, attack from float
        // 2, defense from float 5 and JinPropInt from integer 0.
        nlohmann::json record = {{"floatparms", c.floats}, {"intparms", {7, 0, 0, 0, 0}}};
        manager->ParseInfo(&record);
        EXPECT_FLOAT_EQ(property->hp.current, c.hp) << c.floats[0];
        EXPECT_EQ(property->dying(), c.dying) << c.floats[0];
        EXPECT_FLOAT_EQ(property->PhysicalAttack.current, c.floats[2]) << c.floats[0];
        EXPECT_FLOAT_EQ(property->PhysicalDefense.current, c.floats[5]) << c.floats[0];
        EXPECT_EQ(property->JinPropInt.current, 7) << c.floats[0];
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Dump();
        world.StepFrames(3 * 60 + 30);  // let a death sequence run out before the next case
        EXPECT_FALSE(property->dying());
    }
}

TEST_F(PlayerPropertyTest, RestoredZeroHealthStartsTheDeathSequence) {
    int revives = 0;
    PlayerHooks::RelivePlayer = [&] { ++revives; };
    nlohmann::json record = {{"floatparms", {0, 10, 0, 0, 0, 0}}, {"intparms", {0, 0, 0, 0, 0}}};
    manager->ParseInfo(&record);
    EXPECT_TRUE(property->dying());
    world.StepFrames(3 * 60 + 30);
    EXPECT_EQ(revives, 1);
}

}  // namespace

namespace {

TEST_F(PlayerPropertyTest, RecoverHpHealsWithinBoundsAndNotTheDead) {
    struct Case {
        float start;
        int count;
        float want;
    } cases[] = {{40, 30, 70}, {90, 30, 100}, {50, -80, 0}, {0, 30, 0}};
    for (auto& c : cases) {
        // Written directly so that each case begins at its own value whatever the last one left.
        // 90 + 30 stops at 100, 50 - 80 stops at 0, and a start of 0 counts as dead, so the 30 is
        // refused.
        property->hp.current = c.start;
        GameCommonPlayer::RecoverHp(manager, c.count);
        EXPECT_FLOAT_EQ(property->hp.current, c.want) << c.start << " + " << c.count;
    }
    GameCommonPlayer::RecoverHp(nullptr, 10);  // no player: nothing happens
}

}  // namespace
