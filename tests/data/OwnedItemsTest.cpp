/*
 * Exercises the life of owned items: pick-up, equipping, refreshing from table rows and levelling,
 * plus the arithmetic of bag stacks. Pick-up takes its date and identity from OwnedItemServices,
 * and level-up reports through GameUtil::messageSink. Both are process-wide, so the fixture
 * installs a fixed clock, a collecting sink and a known GUID seed before each test and resets the
 * process state after it. The bag item test needs none of these and runs without the fixture.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "data/Accessories.h"
#include "data/Armor.h"
#include "data/BagItem.h"
#include "data/InventoryItem.h"
#include "data/OdinDataEquipableItem.h"
#include "data/OwnedItemServices.h"
#include "data/PropItem.h"
#include "data/Weapon.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "foundation/GameUtil.h"
// The save archive includes the owned items next to the shared time helpers: their names must not
// clash.
#include "foundation/TimeUtillities.h"

class OwnedItems : public ::testing::Test {
protected:
    void SetUp() override {
        OwnedItemServices::SetClock([] { return DateTime{2024, 3, 9, 21, 5, 7}; });
        // The sink captures this fixture, so it must not outlive it; TearDown's reset is what
        // removes it.
        GameUtil::messageSink = [this](const std::vector<std::string>& m) {
            messages.insert(messages.end(), m.begin(), m.end());
        };
        OwnedItemServices::SeedGuids(1234);
    }
    // No world here whose end would reset the clock and the message sink.
    void TearDown() override { engine::ProcessState::Reset(); }
    std::vector<std::string> messages;
};

TEST_F(OwnedItems, PickUpGivesAFreshLowerCaseGuidAndTheLocalDate) {
    // The random UUID layout: the third group starts with 4 and the fourth with 8, 9, a or b.
    // Upper-case digits or surrounding braces would not match.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    InventoryItem stack(5, 3, 2);
    EXPECT_TRUE(stack._Guid.empty());
    EXPECT_TRUE(stack.GetDate.IsZero());
    stack.HandlePickUp();
    EXPECT_TRUE(std::regex_match(stack._Guid, form)) << stack._Guid;
    EXPECT_EQ(stack.GetDate.ToString(), "2024-03-09 21:05:07");
    EXPECT_EQ(stack.Level, 2);

    GrimholdTest::OdinDataEquipableItem sword;
    sword.ID = 10001;
    Weapon a(sword), b(sword);
    // Picking up a weapon sets its level back to 0, here from 4, while the stack above kept its
    // level of 2.
    a.Level = 4;
    a.HandlePickUp();
    b.HandlePickUp();
    EXPECT_TRUE(std::regex_match(a._Guid, form)) << a._Guid;
    EXPECT_NE(a._Guid, b._Guid);
    EXPECT_EQ(a.Level, 0);
    EXPECT_EQ(a.GetDate, (DateTime{2024, 3, 9, 21, 5, 7}));

    // The same seed gives the same identities (deterministic runs), and drawing them does not move
    // the gameplay random sequence.
    OwnedItemServices::SeedGuids(1234);
    // Draws once, rewinds to the same seed, makes a GUID and draws again. The draws match only if
    // GUIDs come from a separate generator. The new GUID equals the stack's because the stack was
    // the first item picked up after seeding.
    engine::Random::InitState(99);
    uint64_t gameplay = engine::Random::NextBits();
    engine::Random::InitState(99);
    EXPECT_EQ(OwnedItemServices::NewGuid(), stack._Guid);
    EXPECT_EQ(engine::Random::NextBits(), gameplay);
}

TEST_F(OwnedItems, SystemClockIsUsedWithoutAnInjectedOne) {
    OwnedItemServices::SetClock(nullptr);
    DateTime now = OwnedItemServices::Now();
    EXPECT_GE(now.Year, 2020);
    // Zero-padded fields keep the length fixed: 10 characters of date, a space and 8 of time make
    // 19.
    EXPECT_EQ(now.ToString().size(), 19u);
}

TEST_F(OwnedItems, EquipmentStartsUnequippedAndMovesBetweenSlots) {
    GrimholdTest::OdinDataEquipableItem def;
    def.ID = 20003;
    Weapon w(def);
    EXPECT_EQ(w.EquipId, 20003);
    EXPECT_FALSE(w.IsEquip);
    EXPECT_EQ(w.EquipIndex1, -1);
    EXPECT_EQ(w.EquipIndex2, -1);
    w.WhenEquip(0, 1);
    EXPECT_TRUE(w.IsEquip);
    EXPECT_EQ(w.EquipIndex1, 0);
    EXPECT_EQ(w.EquipIndex2, 1);
    w.WhenUnEquip();
    EXPECT_FALSE(w.IsEquip);
    EXPECT_EQ(w.EquipIndex1, -1);
    EXPECT_EQ(w.EquipIndex2, -1);

    Armor a(def);
    EXPECT_EQ(a.EquipIndex1, -1);
    a.WhenEquip(3);
    EXPECT_TRUE(a.IsEquip);
    EXPECT_EQ(a.EquipIndex1, 3);
    a.WhenUnEquip();
    EXPECT_EQ(a.EquipIndex1, -1);
    // The expected 4.5 is what 1.5 * (1 + 2) gives: the interval adds to the base value rather
    // than replacing it.
    a.Currproperty_interval = 2;
    EXPECT_FLOAT_EQ(a.CheckArrt(1.5f), 4.5f);

    // The -1 for "no slot" comes from the constructors that take a definition or row. A default
    // weapon has index 0, the same as one worn in slot 0, so the index alone does not show that a
    // piece is worn.
    Weapon bare;
    EXPECT_EQ(bare.EquipIndex1, 0);
    EXPECT_TRUE(bare._Guid.empty());
}

TEST_F(OwnedItems, PiecesFromTableRowsStartUnwornAndRefreshOnlyTheirId) {
    Data::ExcelWeaponConfig weaponRow;
    weaponRow.ID = 10007;
    Data::ExcelArmorConfig armorRow;
    armorRow.ID = 20007;
    Data::ExcelAccessoriesConfig accessoryRow;
    accessoryRow.ID = 30007;
    Weapon w(weaponRow);
    Armor a(armorRow);
    Accessories c(accessoryRow);
    EXPECT_EQ(w.EquipId, 10007);
    EXPECT_EQ(a.EquipId, 20007);
    EXPECT_EQ(c.EquipId, 30007);
    EXPECT_EQ(w.EquipIndex1, -1);
    EXPECT_EQ(w.EquipIndex2, -1);
    EXPECT_EQ(a.EquipIndex1, -1);
    EXPECT_EQ(c.EquipIndex1, -1);
    EXPECT_FALSE(w.IsEquip || a.IsEquip || c.IsEquip);

    Data::ExcelEquipConfig equipRow;
    equipRow.ID = 99;
    // Level and slots are set before the refresh to show that only EquipId is overwritten.
    w.Level = 3;
    w.WhenEquip(0, 1);
    w.RefreshByConfig(equipRow);
    a.RefreshByConfig(equipRow);
    EXPECT_EQ(w.EquipId, 99);
    EXPECT_EQ(a.EquipId, 99);
    EXPECT_EQ(w.Level, 3);
    EXPECT_EQ(w.EquipIndex2, 1);

    Data::ExcelItemConfig itemRow;
    itemRow.ID = 5;
    PropItem p(itemRow, 2);
    EXPECT_EQ(p.ItemID, 5);
    EXPECT_EQ(p.level, 2);
    // Unlike equipment, a stack keeps its own id: still 7 after a refresh with row 5.
    InventoryItem stack(7, 3, 1);
    stack.RefreshByConfig(itemRow);
    EXPECT_EQ(stack.Id, 7);
}

TEST_F(OwnedItems, LevelUpAddsOneLevelUpToTheCap) {
    // The cap is 10. From 9 the level reaches it silently, even with a count of 5; the message
    // appears only when the level was already at or above 10. A level of 12 is not pulled down,
    // and -3 ends at 0 rather than -2.
    struct Case {
        int level, count, expected;
        bool message;
    } cases[] = {
        {0, 1, 1, false}, {9, 5, 10, false}, {10, 1, 10, true}, {12, 1, 12, true}, {-3, 1, 0, false}};
    for (const Case& c : cases) {
        messages.clear();
        Weapon w;
        Armor a;
        Accessories x;
        PropItem p(7, c.level);
        w.Level = a.Level = x.Level = c.level;
        w.HandleLevelUp(c.count);
        a.HandleLevelUp(c.count);
        x.HandleLevelUp(c.count);
        p.HandleLevelUp(c.count);
        EXPECT_EQ(w.Level, c.expected) << c.level;
        EXPECT_EQ(a.Level, c.expected) << c.level;
        EXPECT_EQ(x.Level, c.expected) << c.level;
        EXPECT_EQ(p.level, c.expected) << c.level;
        // One message per piece in call order: weapon, armor, accessory, then the prop item with
        // its own wording.
        if (c.message)
            EXPECT_EQ(messages, (std::vector<std::string>{"Equip is most Level", "Equip is most Level",
                                                          "Equip is most Level", "item is most Level"}));
        else
            EXPECT_TRUE(messages.empty()) << c.level;
    }
}

TEST(BagItems, EqualityIgnoresLevelAndArithmeticNeedsTheSameItem) {
    EXPECT_TRUE(BagItem(7, 2, 0) == BagItem(7, 2, 3));
    EXPECT_FALSE(BagItem(7, 2, 0) == BagItem(7, 3, 0));
    EXPECT_TRUE(BagItem(7, 2, 0) != BagItem(7, 3, 0));
    // Equal items must hash alike for unordered containers, so the hash has to leave out the level
    // as well.
    EXPECT_EQ(std::hash<BagItem>()(BagItem(7, 2, 0)), std::hash<BagItem>()(BagItem(7, 2, 3)));
    // With different ids the left operand comes back unchanged. With the same id the amounts
    // combine and the left level stays; 2 - 5 gives -3, so a difference is not held at zero and
    // callers must expect negative amounts.
    struct Case {
        BagItem left, right, sum, difference;
    } cases[] = {
        {{7, 2, 1}, {8, 5, 0}, {7, 2, 1}, {7, 2, 1}},
        {{7, 2, 1}, {7, 5, 0}, {7, 7, 1}, {7, -3, 1}},
    };
    for (const Case& c : cases) {
        BagItem sum = c.left + c.right, diff = c.left - c.right;
        EXPECT_EQ(sum.ItemId, c.sum.ItemId);
        EXPECT_EQ(sum.Amount, c.sum.Amount);
        EXPECT_EQ(sum.Level, c.sum.Level);
        EXPECT_EQ(diff.Amount, c.difference.Amount);
        EXPECT_EQ(diff.Level, c.difference.Level);
    }
    EXPECT_EQ(BagItem::zero.ItemId + BagItem::zero.Amount + BagItem::zero.Level, 0);
    EXPECT_EQ(InventoryItem(5, 3, 0).ToString(), "5,3");
}
