/*
 * Checks how the inventory stores, sorts and equips items, and how PlayerData and the hooks reach
 * it. Most tests pick up pieces with Give, find them again by identity with ByGuid, equip them,
 * and then compare the slot arrays with the marks on the pieces. Slot arrays hold positions in the
 * sorted piece lists, so much of the checking is about keeping those positions right when the
 * lists change. The last two tests use the inventory held by PlayerData instead of the fixture's
 * own.
 */
#include <gtest/gtest.h>

#include "ItemDefinitions.h"
#include "data/OwnedItemServices.h"
#include "engine/core/Log.h"
#include "foundation/GameUtil.h"
#include "player/PlayerData.h"
#include "player/PlayerHooks.h"
#include "player/PlayerInventory.h"

using engine::LogLevel;
namespace defs = item_defs;

class Inventory : public ::testing::Test {
protected:
    void SetUp() override {
        defs::Load();
        OwnedItemServices::SeedGuids(7);
        inv.FristInit();
        // Records each skin change as a signed part name, "+helm" for shown and "-helm" for
        // hidden, so a test can compare the whole sequence. The lambda holds this, so it must be
        // removed before the fixture is destroyed.
        PlayerData::Instance()._ModelSkin = [this](const std::vector<std::string>& parts, bool on) {
            for (const std::string& p : parts) skins.push_back((on ? "+" : "-") + p);
        };
    }
    // Runs even when a test stops at a failed ASSERT. The skin hook refers to this fixture and a
    // test's message sink to a local vector, so both are cleared here before another test could
    // call them.
    void TearDown() override {
        PlayerData::Instance()._ModelSkin = nullptr;
        PlayerData::Instance()._PlayerInventory.reset();
        GameUtil::messageSink = nullptr;
        defs::Unload();
    }
    // Picks up one piece of `id` and returns its identity.
    std::string Give(int id) {
        InventoryItem item(id, 1, 0);
        EXPECT_TRUE(inv.AddItemToInventory(item));
        // Read after the add, so an identity assigned during the add is the one returned.
        return item._Guid;
    }
    // The result points into the vector itself. A later pick-up can reallocate or re-sort the
    // list, so keep the identity across a Give and look the piece up again.
    template <class T>
    static const T* ByGuid(const std::vector<T>& list, const std::string& guid) {
        for (const T& x : list)
            if (x._Guid == guid) return &x;
        return nullptr;
    }

    engine::LogCapture log;
    PlayerInventory inv;
    std::vector<std::string> skins;
};

TEST_F(Inventory, NewGameStartsEmptyWithEverySlotOnItsPlaceholder) {
    EXPECT_TRUE(inv.InventoryItems.empty());
    EXPECT_TRUE(inv.WeaponInventory.empty());
    EXPECT_EQ(inv.Unlocked, 10);
    // -1 marks an empty slot. The getters below turn it into a placeholder object from DataEquip,
    // and the checks compare addresses, so an equal copy would not pass.
    EXPECT_EQ(inv.weaponsInRightHandSlots, (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(inv.armorItems, (std::array<int, 5>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(inv.accessoriesItems, (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(inv._QuickItemSlot.quickItems.size(), 5u);
    EXPECT_EQ(inv._QuickItemSlot.GetCurrItem(), BagItem::zero);
    EXPECT_TRUE(inv.AllSpellList.empty());
    EXPECT_EQ(inv.rightWeapon(), DataEquip::Instance().unWeapon.get());
    EXPECT_EQ(inv.GetArmor()[0], DataEquip::Instance().unHelmet.get());
    EXPECT_EQ(inv.GetAccessoriesItems()[3], DataEquip::Instance().unAccessories.get());
}

TEST_F(Inventory, StacksMergeOnlyByIdentity) {
    InventoryItem potion(defs::Potion, 2, 0);
    inv.AddItemToInventory(potion);
    // After the first add the item carries its stack's identity, so the second add finds that
    // stack: 2 + 2 = 4. The next potion has the same id but no shared identity and starts a stack
    // of its own.
    inv.AddItemToInventory(potion);  // the same stack again
    ASSERT_EQ(inv.InventoryItems.size(), 1u);
    EXPECT_EQ(inv.InventoryItems[0].Amout, 4);

    InventoryItem other(defs::Potion, 1, 0);
    inv.AddItemToInventory(other);
    ASSERT_EQ(inv.InventoryItems.size(), 2u);
    EXPECT_NE(inv.InventoryItems[0]._Guid, inv.InventoryItems[1]._Guid);

    // An equipable item becomes a piece; its stack carries the piece's identity. One without a
    // slot is a plain stack.
    std::string sword = Give(defs::Sword);
    ASSERT_EQ(inv.WeaponInventory.size(), 1u);
    EXPECT_EQ(inv.WeaponInventory[0]._Guid, sword);
    EXPECT_EQ(inv.InventoryItems.back()._Guid, sword);
    Give(defs::Shapeless);
    EXPECT_EQ(inv.WeaponInventory.size(), 1u);
    // Two potion stacks, the sword and the shapeless item.
    EXPECT_EQ(inv.InventoryItems.size(), 4u);
}

TEST_F(Inventory, AnUnknownItemIdIsRefused) {
    InventoryItem ghost(defs::Unknown, 1, 0);
    EXPECT_FALSE(inv.AddItemToInventory(ghost));
    EXPECT_TRUE(inv.InventoryItems.empty());
    // A refusal has to be visible in the log as well, with the offending id in the text.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "777"));
}

TEST_F(Inventory, PiecesSortByIdThenLevelAsAStrictWeakOrder) {
    for (int id : {defs::Axe, defs::Sword, defs::Bow}) Give(id);
    std::vector<int> ids;
    for (const Weapon& w : inv.WeaponInventory) ids.push_back(w.EquipId);
    EXPECT_EQ(ids, (std::vector<int>{defs::Sword, defs::Bow, defs::Axe}));

    Weapon a, b;
    // The ids are made equal so that the level decides: level 0 sorts before level 2. A comparator
    // that called equal pieces "before" each other would break the contract of the standard sort.
    a.EquipId = b.EquipId = 1;
    a.Level = 2;
    b.Level = 0;
    EXPECT_TRUE(PlayerInventory::SortEquip(b, a));
    EXPECT_FALSE(PlayerInventory::SortEquip(a, b));
    EXPECT_FALSE(PlayerInventory::SortEquip(a, a));  // irreflexive: equal pieces are not "before"
}

TEST_F(Inventory, WornPiecesStayInTheirSlotsWhenAPickUpReSortsTheList) {
    std::string axe = Give(defs::Axe);
    std::string boots = Give(defs::Boots);
    std::string ring = Give(defs::Ring);
    inv.Equip(ByGuid(inv.WeaponInventory, axe), 0, 0);
    // The 0 does not choose the armour slot: the boots turn up in entry 4 below, while a helm
    // given the same 0 lands in entry 0. For accessories the number is the slot.
    inv.Equip(ByGuid(inv.ArmorInventory, boots), 0);
    inv.Equip(ByGuid(inv.AccessoriesInventory, ring), 2);
    // Pieces with lower ids arrive and sort in front of the worn ones.
    Give(defs::Sword);
    Give(defs::Bow);
    Give(defs::Helm);
    Give(30000);

    // The axe was at position 0 when equipped and is at 2 once the sword and bow have sorted in
    // front of it. A slot still holding 0 would now show the sword.
    EXPECT_EQ(inv.rightWeapon()->_Guid, axe);
    EXPECT_EQ(inv.GetArmor()[4]->_Guid, boots);
    EXPECT_EQ(inv.GetAccessoriesItems()[2]->_Guid, ring);
    EXPECT_TRUE(inv.CheckConsistency().empty());
}

TEST_F(Inventory, WeaponEquipChecksHandSlotAndKind) {
    std::string sword = Give(defs::Sword);
    // Stays usable through the first checks because nothing is picked up until the bow; after that
    // the sword is looked up again.
    const Weapon* w = ByGuid(inv.WeaponInventory, sword);

    inv.Equip(w, 1, 0);  // the left hand takes no weapons
    EXPECT_EQ(inv.weaponsInRightHandSlots, (std::array<int, 2>{-1, -1}));
    inv.Equip(w, 0, 2);  // there is no third slot
    EXPECT_EQ(inv.weaponsInRightHandSlots, (std::array<int, 2>{-1, -1}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "装备错误:10001,0,2"));

    inv.Equip(w, 0, 0);
    inv.Equip(w, 0, 1);  // moves to slot 1
    // The position in the array is the hand slot and the value is the sword's index in
    // WeaponInventory, so {-1, 0} means slot 0 empty and slot 1 holding the first weapon. On the
    // piece, EquipIndex1 is the hand and EquipIndex2 the slot.
    EXPECT_EQ(inv.weaponsInRightHandSlots, (std::array<int, 2>{-1, 0}));
    EXPECT_TRUE(w->IsEquip);
    EXPECT_EQ(w->EquipIndex1, 0);
    EXPECT_EQ(w->EquipIndex2, 1);

    // A second weapon in that slot displaces the first, which is no longer marked.
    std::string bow = Give(defs::Bow);
    inv.Equip(ByGuid(inv.WeaponInventory, bow), 0, 1);
    EXPECT_FALSE(ByGuid(inv.WeaponInventory, sword)->IsEquip);
    // Slot 0 is current at the start and is empty here, so the bow in slot 1 becomes the held
    // weapon after the switch.
    inv.ChangeRightWeapon();
    EXPECT_EQ(inv.rightWeapon()->_Guid, bow);
    EXPECT_TRUE(inv.CurrWeaponIsBow());

    // A weapon-table piece whose slot is not a weapon's is refused.
    Weapon lump(*DataEquip::Instance().GetEquipableConfigByID(defs::Shapeless));
    inv.Equip(&lump, 0, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "装备错误:10009,0,0"));
}

TEST_F(Inventory, ArmourAndAccessoriesAreMarkedWornAndSkinned) {
    std::string helm = Give(defs::Helm);
    std::string ring = Give(defs::Ring);
    inv.Equip(ByGuid(inv.ArmorInventory, helm), 0);
    inv.Equip(ByGuid(inv.AccessoriesInventory, ring), 1);
    const Armor* h = ByGuid(inv.ArmorInventory, helm);
    const Accessories* r = ByGuid(inv.AccessoriesInventory, ring);
    EXPECT_TRUE(h->IsEquip);
    EXPECT_EQ(h->EquipIndex1, 0);
    EXPECT_TRUE(r->IsEquip);
    EXPECT_EQ(r->EquipIndex1, 1);
    EXPECT_EQ(skins, (std::vector<std::string>{"+helm", "+visor", "+ring"}));

    // The ring moves to slot 3; its old slot empties.
    inv.Equip(r, 3);
    // The ring is the sole accessory, so its list index 0 now stands in slot 3.
    EXPECT_EQ(inv.accessoriesItems, (std::array<int, 4>{-1, -1, -1, 0}));
    EXPECT_EQ(r->EquipIndex1, 3);

    // The helmet placeholder empties slot 0, unmarks the helm and shows the bare skin.
    skins.clear();
    // Taking armour off is done by equipping the placeholder of that kind.
    inv.Equip(DataEquip::Instance().unHelmet.get(), 0);
    EXPECT_EQ(inv.armorItems[0], -1);
    EXPECT_FALSE(h->IsEquip);
    EXPECT_EQ(skins, (std::vector<std::string>{"-helm", "-visor", "+bare0"}));

    // A piece that is not owned is not worn.
    Armor stranger(*DataEquip::Instance().GetArmorConfigByID(defs::Helm));
    // The definition is valid and just the identity is foreign, so this shows that ownership is
    // decided by _Guid and not by item id.
    stranger._Guid = "not-mine";
    inv.Equip(&stranger, 0);
    EXPECT_EQ(inv.armorItems[0], -1);
}

TEST_F(Inventory, QuickSlotsRefuseSlotZeroAndTheCurrentItemStaysEmpty) {
    // Indexes 1 to 4 are accepted; 5 and -1 lie just outside the five entries, and 0 is refused
    // although it exists. Each case starts from fresh slots and checks all five, so a write to the
    // wrong entry also fails.
    struct Case {
        int index;
        bool stored;
    } cases[] = {{0, false}, {1, true}, {4, true}, {5, false}, {-1, false}};
    for (const Case& c : cases) {
        QuickItemSlot slots;
        slots.FirstInit();
        EXPECT_EQ(slots.RegisterQuickItem(BagItem(3, 2, 1), c.index), c.stored) << c.index;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(slots.quickItems[i], i == c.index && c.stored ? BagItem(3, 2, 1) : BagItem::zero) << i;
        // The current item is slot 0's, which nothing can fill.
        EXPECT_EQ(slots.GetCurrItem(), BagItem::zero);
    }
}

TEST_F(Inventory, SpellsCycleAndForget) {
    inv.AllSpellList = {5, 9};
    inv.currSpellItemIdx = 1;
    // From the last of two spells the index wraps to 0. Forgetting 42, which is not in the list,
    // changes nothing, and with an empty list the index stays 0.
    inv.SetNextSpellToCurr();
    EXPECT_EQ(inv.currSpellItemIdx, 0);
    inv.ForgetSpell(5);
    inv.ForgetSpell(42);
    EXPECT_EQ(inv.AllSpellList, (std::vector<int>{9}));
    inv.AllSpellList.clear();
    inv.SetNextSpellToCurr();
    EXPECT_EQ(inv.currSpellItemIdx, 0);
}

TEST_F(Inventory, NewIdentitiesNeverRepeatOnesAlreadyOwned) {
    // A game restored from an archive made by a run with the same seed: the identity stream gives
    // the stored identities again, and the inventory skips them.
    OwnedItemServices::SeedGuids(7);
    std::string first = Give(defs::Sword);
    OwnedItemServices::SeedGuids(7);
    // The reseeded stream offers the first sword's identity again. Were it accepted, the second
    // sword would share an identity with the first, and since stacks merge by identity the final
    // count would fall short of 3.
    std::string second = Give(defs::Sword);
    InventoryItem potion(defs::Potion, 1, 0);
    inv.AddItemToInventory(potion);
    EXPECT_NE(first, second);
    EXPECT_NE(potion._Guid, first);
    EXPECT_NE(potion._Guid, second);
    EXPECT_EQ(inv.InventoryItems.size(), 3u);
}

TEST_F(Inventory, PlayerDataAddsItemsWithAMessage) {
    std::vector<std::string> shown;
    GameUtil::messageSink = [&](const std::vector<std::string>& m) {
        shown.insert(shown.end(), m.begin(), m.end());
    };
    PlayerData::InstallHooks();
    PlayerData& data = PlayerData::Instance();
    data.InitFristTime();
    // The call reaches the inventory through the installed hooks. The known item gives one stack
    // and one message; the unknown one adds neither, which is why a single entry is expected in
    // both lists.
    GameUtil::AddItem(defs::Potion, 3, 0);
    GameUtil::AddItem(defs::Unknown, 1, 0);
    ASSERT_EQ(data._PlayerInventory->InventoryItems.size(), 1u);
    EXPECT_EQ(data._PlayerInventory->InventoryItems[0].Amout, 3);
    EXPECT_EQ(shown, (std::vector<std::string>{"获得Potion * 3"}));
    EXPECT_EQ(PlayerData::GetItemMsg(InventoryItem(defs::Unknown, 1, 0)), "");
}

TEST_F(Inventory, TheRightHandWeaponComesFromTheInventory) {
    PlayerData::InstallHooks();
    PlayerData::Instance()._PlayerInventory = std::make_shared<PlayerInventory>();
    PlayerInventory& mine = *PlayerData::Instance()._PlayerInventory;
    mine.FristInit();
    EXPECT_EQ(PlayerHooks::RightHandWeapon(), DataEquip::Instance().unWeapon);
    InventoryItem axe(defs::Axe, 1, 0);
    mine.AddItemToInventory(axe);
    mine.Equip(&mine.WeaponInventory[0], 0, 0);
    std::shared_ptr<Weapon> held = PlayerHooks::RightHandWeapon();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->_Guid, axe._Guid);
    // TearDown does not touch these two hooks, so the test clears them itself.
    PlayerHooks::RightHandWeapon = nullptr;
    PlayerHooks::LinkPlayerData = nullptr;
}
