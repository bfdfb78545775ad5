/*
 * Exercises the things a player can use in the world: item pickups, a chest, a door and a revive
 * point, plus the loading of the clip file that carries the chest's events. PickupTest needs no
 * player and passes null to PickUpItem and Interact, while WorldPlayerTest builds on PlayerFixture
 * and passes its manager. The pickup tests share the PlayerData singleton, so SetUp installs an
 * empty inventory there and TearDown takes it away again. The chest and the door are used twice,
 * and the second use must not start the animation again.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ItemDefinitions.h"
#include "PlayerFixture.h"
#include "data/DataTypes.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetKinds.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/PoolManager.h"
#include "player/PlayerData.h"
#include "world/Chest.h"
#include "world/ItemPickup.h"
#include "world/RelivePoint.h"
#include "world/Tarnel_Door.h"
#include "world/WorldTypes.h"

namespace {

// A world with the item definitions, an object pool and, unless a test drops it, an inventory.
class PickupTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterWorldTypes();
        engine::TypeRegistry::Instance().Register<PoolManager, engine::Behaviour>("PoolManager");
        item_defs::Load();
        pools = world.CreateGameObject("Managers")->AddComponent<PoolManager>();
        // PlayerData outlives each test, so a new inventory is what lets the potion counts start
        // from zero.
        PlayerData::Instance()._PlayerInventory = std::make_shared<PlayerInventory>();
        world.Step(kDt);
    }
    void TearDown() override {
        PlayerData::Instance()._PlayerInventory.reset();
        item_defs::Unload();
    }

    // Adds up the amounts of every entry with the potion's id, so the result is the same whether
    // the items were merged into one entry or kept apart. It dereferences the inventory and must
    // not be called once a test has dropped it.
    int Potions() const {
        int n = 0;
        for (const InventoryItem& item : PlayerData::Instance()._PlayerInventory->InventoryItems)
            if (item.Id == item_defs::Potion) n += item.Amout;
        return n;
    }

    static constexpr float kDt = 1.0f / 60;
    engine::World world;
    PoolManager* pools = nullptr;
    engine::LogCapture log;
};

TEST_F(PickupTest, PlacedPickupGivesItsItemsAndIsDestroyed) {
    auto* go = world.CreateGameObject("Potions");
    auto* pickup = go->AddComponent<ItemPickup>();
    pickup->ItemIDList = {InventoryItem(item_defs::Potion, 3, 0)};
    ASSERT_TRUE(pickup->PickUpItem(nullptr));
    EXPECT_EQ(Potions(), 3);
    // No step runs in between, so the object has to count as dead as soon as PickUpItem returns.
    EXPECT_FALSE(go->IsAlive());
}

TEST_F(PickupTest, PooledPickupGoesBackToItsPool) {
    auto* prefab = world.CreateGameObject("Item", nullptr, world.templateScene());
    prefab->AddComponent<ItemPickup>();
    engine::GameObject* copy = pools->GetFromPool(prefab);
    ASSERT_NE(copy, nullptr);
    auto* pickup = copy->GetComponent<ItemPickup>();
    pickup->SetTreasure({InventoryItem(item_defs::Potion, 2, 0)});
    // Counted after the copy has left the pool, so its return must raise the number by exactly
    // one.
    size_t idle = pools->IdleCount("Item");
    ASSERT_TRUE(pickup->PickUpItem(nullptr));
    world.Step(kDt);
    // Alive but inactive is what tells a pooled copy from a destroyed one; the placed pickup above
    // ends up not alive.
    EXPECT_TRUE(copy->IsAlive());
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(pools->IdleCount("Item"), idle + 1);
    EXPECT_EQ(Potions(), 2);
}

TEST_F(PickupTest, WithoutAnInventoryThePickupIsRefusedAndStays) {
    PlayerData::Instance()._PlayerInventory.reset();
    auto* go = world.CreateGameObject("Potions");
    auto* pickup = go->AddComponent<ItemPickup>();
    pickup->ItemIDList = {InventoryItem(item_defs::Potion, 1, 0)};
    EXPECT_FALSE(pickup->PickUpItem(nullptr));
    // Gives a destruction put off to the end of the frame the chance to show before the object is
    // checked.
    world.Step(kDt);
    EXPECT_TRUE(go->IsAlive());
    // The refused pickup keeps its list, so the items are not lost.
    EXPECT_EQ(pickup->ItemIDList.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no inventory to receive the items"));
}

TEST_F(PickupTest, ChestOpensOnceSoASecondUseGivesNothing) {
    auto* go = world.CreateGameObject("Chest");
    go->set_tag("Interactable");
    auto* animation = go->AddComponent<engine::Animation>();
    // With automatic play off, a running clip can only come from Interact.
    animation->playAutomatically = false;
    animation->AddClip(std::make_shared<engine::AnimationClip>("OpenChest01", 1.0f));
    auto* chest = go->AddComponent<Chest>();
    chest->ItemList = {InventoryItem(item_defs::Potion, 4, 0)};
    world.Step(kDt);

    chest->Interact(nullptr);
    EXPECT_TRUE(animation->IsPlaying("OpenChest01"));
    EXPECT_EQ(go->tag(), "Untagged");
    // Stopping the clip and restoring the tag by hand undoes the visible effects of the first use,
    // so only the chest's own record of being open can refuse the second.
    animation->Stop();
    go->set_tag("Interactable");
    chest->Interact(nullptr);
    EXPECT_FALSE(animation->isPlaying());
    // Opening sets the tag to "Untagged"; finding it unchanged shows the second call did not get
    // that far.
    EXPECT_EQ(go->tag(), "Interactable");
}

// The chest's opening clip is a content file whose event places the loot; a malformed event list
// fails the file's load with the entry named.
TEST(ChestClipTest, ClipFilesCarryTheirEventsAndRefuseBadOnes) {
    RegisterDataTypes();
    // Yields null both when Create fails and when the asset it makes is not an AnimationClip; the
    // reason for a failure is left in error.
    auto load = [](const std::string& text, std::string& error) {
        return std::dynamic_pointer_cast<engine::AnimationClip>(
            engine::AssetKinds::Create({"Assets/AB/Animation/World/OpenChest01.asset", text},
                                       engine::AssetRequest::Of<engine::AnimationClip>(), error));
    };
    std::string error;
    auto clip = load(R"({"type": "AnimationClip", "length": 1.0,
                        "events": [{"function": "GetTreasure", "time": 0.6, "int": 2, "string": "x"}]})",
                     error);
    ASSERT_TRUE(clip) << error;
    // The JSON has no name, so it comes from the file name in the path without its extension.
    EXPECT_EQ(clip->name, "OpenChest01");
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_EQ(clip->events()[0].functionName, "GetTreasure");
    EXPECT_FLOAT_EQ(clip->events()[0].time, 0.6f);
    EXPECT_EQ(clip->events()[0].intParameter, 2);
    EXPECT_EQ(clip->events()[0].stringParameter, "x");

    struct Bad {
        const char* events;
        const char* says;
    };
    // Each case breaks one rule against a clip of length 1: events that are not a list, an entry
    // without a function, a time of 3 past the end, a time that is text, and an unexpected "frame"
    // key. The last must name entry 1, not entry 0, which merely leaves out its time.
    for (Bad b : {Bad{R"("GetTreasure")", "expected an array"}, Bad{R"([{"time": 0.2}])", "events[0]"},
                  Bad{R"([{"function": "A", "time": 3}])", "outside the clip"},
                  Bad{R"([{"function": "A", "time": "soon"}])", "'time'"},
                  Bad{R"([{"function": "A"}, {"function": "B", "frame": 2}])", "events[1]"}}) {
        SCOPED_TRACE(b.events);
        // Cleared so that a message from the previous case cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(load(
            std::string(R"({"type": "AnimationClip", "length": 1.0, "events": )") + b.events + "}", error));
        EXPECT_NE(error.find(b.says), std::string::npos) << error;
    }
}

class WorldPlayerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        RegisterWorldTypes();
        MakePlayer();
        StartUp();
    }
    engine::LogCapture log;
};

TEST_F(WorldPlayerTest, DoorOpensOnceWithItsAnimationAndSound) {
    auto* go = world.CreateGameObject("Door");
    auto* animation = go->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    animation->AddClip(std::make_shared<engine::AnimationClip>("OpenDoor", 1.0f));
    auto* door = go->AddComponent<Tarnel_Door>();
    // The tag is already there before any step, so adding the component is enough to set it.
    EXPECT_EQ(go->tag(), "Interactable");
    door->Interact(manager);
    EXPECT_EQ(door->currentState, Tarnel_Door::DoorState::Opened);
    EXPECT_TRUE(animation->IsPlaying("OpenDoor"));
    EXPECT_EQ(go->tag(), "Untagged");
    animation->Stop();
    // The door must refuse by its state, since this calls Interact directly and no tag lookup
    // stands in the way.
    door->Interact(manager);
    EXPECT_FALSE(animation->isPlaying());
    // The line is logged on both calls, so it is written even when the door is already open.
    EXPECT_EQ(log.Count("交互了Door"), 2);
}

TEST_F(WorldPlayerTest, RevivePointMovesThePlayerAtOnceWithoutALogLine) {
    auto* spot = world.CreateGameObject("RelivePos");
    spot->transform()->set_position({5, 0, 7});
    auto* point = world.CreateGameObject("RelivePoint")->AddComponent<RelivePoint>();
    point->relivePos = spot->transform();
    // Drops whatever the setup logged, so the final check sees only what Interact writes.
    log.Clear();
    point->Interact(manager);
    EXPECT_NEAR((player->transform()->position() - engine::Vector3(5, 0, 7)).magnitude(), 0, 1e-4f);
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

}  // namespace
