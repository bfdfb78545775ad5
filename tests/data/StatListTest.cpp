/*
 * Pins down how stat lists are read and written, by kind or by position, and the defaults that
 * fresh buffs and equipment start with. Access by kind finds the first matching entry, while
 * access by position can replace an entry whole. Equality and hashing of a value leave out its
 * ranges, so the tests check ranges separately.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "data/OdinDataBuff.h"
#include "data/OdinDataEquipableItem.h"
#include "data/StatList.h"

using namespace GrimholdTest;

TEST(StatList, ReadByKindOnEmptyListIsZeroAndWritesAppendOnceThenChange) {
    StatList list(300, -300, "mods");
    EXPECT_EQ(list[CharacterPropMod::Defense], 0);
    // The kind is missing, so Set appends an entry that takes its ranges from the list. The second
    // Set finds it and changes only the value.
    list.Set(CharacterPropMod::Defense, 4);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].MaxRange, 300);
    EXPECT_EQ(list[0].MinRange, -300);
    list.Set(CharacterPropMod::Defense, 7);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[CharacterPropMod::Defense], 7);
}

TEST(StatList, KindAccessUsesOnlyTheFirstEntryOfThatKindAndKeepsItsRanges) {
    StatList list;
    list.stats = {StatValue(CharacterPropMod::Jin, 1, 10, -10), StatValue(CharacterPropMod::Mu, 2, 20, -20),
                  StatValue(CharacterPropMod::Mu, 3, 30, -30)};
    EXPECT_EQ(list[CharacterPropMod::Mu], 2);
    list.Set(CharacterPropMod::Mu, 9);
    // The 0, 0 ranges do not matter to this comparison; the next line checks that the entry kept
    // its 20.
    EXPECT_EQ(list[1], StatValue(CharacterPropMod::Mu, 9, 0, 0));
    EXPECT_EQ(list[1].MaxRange, 20);
    EXPECT_EQ(list[2].Value, 3);
    EXPECT_EQ(list.Count(), 3);
    list.Set(2, StatValue(CharacterPropMod::Tu, 5, 1, -1));
    EXPECT_EQ(list[2].Type, CharacterPropMod::Tu);
    // Index 3 equals the count: writing by position throws there and does not append.
    EXPECT_THROW(list.Set(3, StatValue()), std::out_of_range);
}

TEST(StatValue, EqualityAndHashIgnoreRanges) {
    StatValue a(CharacterPropMod::Huo, 5, 100, -100), b(CharacterPropMod::Huo, 5, 1, -1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<StatValue>()(a), std::hash<StatValue>()(b));
    EXPECT_NE(a, StatValue(CharacterPropMod::Huo, 6, 100, -100));
    EXPECT_NE(a, StatValue(CharacterPropMod::Tu, 5, 100, -100));
    // 0.0f and -0.0f compare equal but differ in their bits, so hashing the raw bits would give
    // equal values different hashes.
    EXPECT_EQ(StatValue(CharacterPropMod::Level, 0.0f, 0, 0).Hash(),
              StatValue(CharacterPropMod::Level, -0.0f, 0, 0).Hash());
    // With three arguments the numbers are the maximum and minimum, not the value, which starts at
    // 0.
    StatValue zeroed(CharacterPropMod::Mu, 50, -50);
    EXPECT_EQ(zeroed.Value, 0);
    EXPECT_EQ(zeroed.MaxRange, 50);
}

TEST(StatList, ConstructorsKeepTheDefaultsTheyDoNotSet) {
    struct Case {
        StatList list;
        std::string name;
        float max, min;
    } cases[] = {
        {StatList(), "List<StatValue>", 500, -500},
        {StatList(1, -2, "x"), "x", 1, -2},
        {StatList(3, -4), "List<StatValue>", 3, -4},
        {StatList(std::string("y")), "y", 500, -500},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.list.PropName, c.name);
        EXPECT_EQ(c.list.MaxRange, c.max);
        EXPECT_EQ(c.list.MinRange, c.min);
        EXPECT_EQ(c.list.Count(), 0);
    }
}

TEST(DefinitionDefaults, FreshBuffHoldsSixTriggerListsPerModifierKind) {
    OdinDataBuff buff;
    // A list's position stands for its trigger, so the order matters. Only the name at index 4
    // varies between the four groups. Fixed modifiers range over ±200, percent ones over ±100.
    const char* fixedNames[] = {"创建", "周期触发", "受到伤害", "击杀", "OnBeKill", "移除"};
    struct Case {
        const std::vector<StatList>* lists;
        float max;
        const char* beKilled;
    } cases[] = {{&buff.FixedCreateModifiers, 200, "OnBeKill"},
                 {&buff.PercentCreateModifiers, 100, "被击杀"},
                 {&buff.FixedTargetModifiers, 200, "OnBeKill"},
                 {&buff.PercentTargetModifiers, 100, "OnBeKill"}};
    for (const Case& c : cases) {
        ASSERT_EQ(c.lists->size(), 6u);
        for (size_t k = 0; k < 6; ++k) {
            EXPECT_EQ((*c.lists)[k].PropName, k == 4 ? c.beKilled : fixedNames[k]);
            EXPECT_EQ((*c.lists)[k].MaxRange, c.max);
            EXPECT_EQ((*c.lists)[k].MinRange, -c.max);
        }
    }
    EXPECT_EQ(buff.StUpdata, OdinDataBuff::StackUpdata::Cover);
}

TEST(DefinitionDefaults, FreshEquipmentHasNoSlotAndAnEmptyModifierList) {
    OdinDataEquipableItem item;
    EXPECT_EQ(item.Slot, EquipSlot::None);
    EXPECT_EQ(item.Modifiers.PropName, "属性修改器");
    EXPECT_EQ(item.Modifiers.MaxRange, 500);
    EXPECT_EQ(item.Modifiers.MinRange, -500);
    EXPECT_EQ(item.Modifiers.Count(), 0);
    // Null until assigned, so readers of a fresh definition must check it first.
    EXPECT_EQ(item.Requirements, nullptr);
}
