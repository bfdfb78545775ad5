/*
 * Exercises one hand-wired enemy through the fixture's parts: health and death, attack cooldowns,
 * the save record, the registry that walks the enemies, and the use of a carried item. Most checks
 * change one component and read the result from another, since a health change reaches the enemy's
 * manager, its scheduler and the registry in turn. The statistics test needs no wiring and builds
 * a lone property component in its own world. Singletons and static events outlive a test, so the
 * tests that touch them clear them before they end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EnemyTestUtil.h"
#include "data/DataItem.h"
#include "data/InventoryItem.h"
#include "enemy/AllEnemyManager.h"
#include "enemy/EnemyAnimatorHandler.h"
#include "enemy/EnemyAttacker.h"
#include "enemy/EnemyInventory.h"
#include "enemy/EnemyProperty.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "foundation/EventCenter.h"
#include "player/IClearScene.h"

namespace {

using namespace enemytest;

// Health starts at 50 in the fixture, so -1000 must stop at 0 and not go negative. The second
// change finds the health already at 0 and must not report the death again, which is why both the
// manager's counter and the event counter stay at 1.
TEST_F(EnemyParts, AKillingChangeHandsTheDeathOverOnce) {
    int died = 0;
    EventCenter::WhenEnemyDie.Add(this, [&](engine::Transform*) { ++died; });
    // The scheduler gets a node first, so that the empty list checked below is the work of the
    // death and not the starting state.
    scheduler->AddLastTopEnemyBehavior(Node("P", {AIBehaviorResult::Continue}));
    prop->ChangeCurrentHP(-1000);
    prop->ChangeCurrentHP(-10);
    EXPECT_EQ(prop->hp.current, 0);
    EXPECT_EQ(enemy->dieCount, 1);
    EXPECT_EQ(died, 1);
    // Death also takes the enemy out of the registry, stops the scheduler and empties its top
    // list, so nothing goes on driving the dead enemy.
    EXPECT_EQ(all->Count(), 0);
    EXPECT_FALSE(scheduler->isUpDate);
    EXPECT_TRUE(scheduler->TopBehaviorList->empty());
    // The event is static and its handler refers to the local counter, so it has to be cleared
    // before that counter goes out of scope.
    EventCenter::WhenEnemyDie.Clear();
}

TEST_F(EnemyParts, AttacksCoolDownAndBadListsAreSkipped) {
    // The null entry is dropped on delivery and the rest close up: three entries become two, and
    // the attack with id 2 ends at index 1.
    attacker->HandlerAllAttackListInit({Attack(1, 2), nullptr, Attack(2, 0.5f)});
    ASSERT_EQ(attacker->allAttackList->size(), 2u);
    // The name "Attack1||b" is split at each bar. The empty piece between the two bars is kept, so
    // positions in the list still match positions in the text.
    EXPECT_EQ(attacker->allAttackList->front().allAnimName, (std::vector<std::string>{"Attack1", "", "b"}));
    EXPECT_FALSE(attacker->HandleEnemyAttack(enemy, 99));  // a missing id is refused
    EXPECT_TRUE(attacker->HandleEnemyAttack(enemy, 2));
    // The current attack is held as a list index, not as an id: id 2 gives 1 here.
    EXPECT_EQ(attacker->currAttackIdx, 1);
    EXPECT_FALSE(attacker->HandleEnemyAttack(enemy, 2));
    scheduler->isHandling = true;
    // A cooldown of 0.5 s is 30 frames of 1/60 s. After 29 about 0.017 s is left and the attack is
    // still refused; the thirtieth step uses that up.
    for (int i = 0; i < 29; ++i) scheduler->OnUpdate(1 / 60.f);
    EXPECT_FALSE(attacker->HandleEnemyAttack(enemy, 2));
    scheduler->OnUpdate(1 / 60.f);
    EXPECT_TRUE(attacker->HandleEnemyAttack(enemy, 2));

    // An index of -1 means no attack is chosen. The getter must answer null for it, and for an
    // empty list as well, instead of indexing.
    attacker->currAttackIdx = -1;
    EXPECT_EQ(attacker->GetCurrAttack(), nullptr);
    attacker->HandlerAllAttackListInit({});
    EXPECT_EQ(attacker->GetCurrAttack(), nullptr);
}

// The scheduler's step counts every cooling attack down by the frame time, each on its own, and
// only while it runs; a new delivery of the list starts every attack ready.
TEST_F(EnemyParts, CoolDownsCountDownPerAttackWhileTheSchedulerRuns) {
    // With frames of 1/60 s, the 0.04 s cooldown runs 0.0233, 0.0067, -0.01 over three counted
    // frames, while the 1 s one is still far from done. The third attack has no cooldown and must
    // stay at exactly 0.
    attacker->HandlerAllAttackListInit({Attack(1, 0.04f), Attack(2, 1), Attack(3, 0)});
    auto& list = *attacker->allAttackList;
    ASSERT_TRUE(attacker->HandleEnemyAttack(enemy, 1));
    ASSERT_TRUE(attacker->HandleEnemyAttack(enemy, 2));
    ASSERT_TRUE(attacker->HandleEnemyAttack(enemy, 3));
    EXPECT_EQ(attacker->currAttackIdx, 2);
    struct Frame {
        bool running;
        float cool1, cool2;
    } frames[] = {{true, 0.04f - dt, 1 - dt},
                  {true, 0.04f - 2 * dt, 1 - 2 * dt},
                  {false, 0.04f - 2 * dt, 1 - 2 * dt},
                  {true, 0.04f - 3 * dt, 1 - 3 * dt},
                  {true, 0.04f - 3 * dt, 1 - 4 * dt}};  // below zero: no longer counted
    for (size_t i = 0; i < std::size(frames); ++i) {
        // The third frame is switched off, so its row repeats the values of the second. Any
        // countdown outside a running scheduler would show there.
        scheduler->isUpDate = frames[i].running;
        scheduler->OnUpdate(dt);
        EXPECT_NEAR(list[0].currCoolTime, frames[i].cool1, 1e-6f) << "frame " << i + 1;
        EXPECT_NEAR(list[1].currCoolTime, frames[i].cool2, 1e-6f) << "frame " << i + 1;
        EXPECT_EQ(list[2].currCoolTime, 0) << "frame " << i + 1;
    }
    // A leftover of -0.01 counts as ready. The second attack has had four counted frames, so about
    // 0.93 s remain and it is refused.
    EXPECT_TRUE(attacker->HandleEnemyAttack(enemy, 1));
    EXPECT_FALSE(attacker->HandleEnemyAttack(enemy, 2));
    // The second attack was refused just before, so its acceptance here can come only from the new
    // delivery and not from time passing.
    attacker->HandlerAllAttackListInit({Attack(1, 0.04f), Attack(2, 1)});
    EXPECT_TRUE(attacker->HandleEnemyAttack(enemy, 2));
}

// Health, position and rotation come back; attack, defence and elements are saved but not read back.
TEST_F(EnemyParts, TheSaveRecordRoundTripsAndABadOneIsRefusedWhole) {
    prop->hp.current = 30;
    prop->PhysicalAttack = PropFloat(12, 0);
    prop->PhysicalDefense = PropFloat(4, 0);
    prop->HuoPropInt.current = 6;
    go->transform()->SetPositionAndRotation({1, 2, 3}, engine::Quaternion::Euler(0, 90, 0));
    nlohmann::json saved = enemy->PackageInfo();

    // Each saved value is overwritten before loading, so a value that was read back can be told
    // from one that was left alone.
    prop->hp.current = 50;
    prop->PhysicalAttack.current = 0;
    prop->PhysicalDefense.current = 0;
    prop->HuoPropInt.current = 1;
    go->transform()->SetPositionAndRotation({0, 0, 0}, engine::Quaternion::identity());
    // This holds the record as one JSON string, while the cases below pass the parsed object.
    // ParseInfo has to take both forms.
    nlohmann::json text = saved.dump();
    enemy->ParseInfo(&text);
    // In the record, physical attack sits at index 1 of the floats and the Huo value at index 3 of
    // the ints; index 0 of the floats is the health. The numbers are saved although loading leaves
    // 0 and 1 standing in the properties.
    EXPECT_EQ(saved["floatparms"][1], 12);
    EXPECT_EQ(saved["intparms"][3], 6);
    EXPECT_EQ(prop->hp.current, 30);
    EXPECT_EQ(prop->PhysicalAttack.current, 0);
    EXPECT_EQ(prop->PhysicalDefense.current, 0);
    EXPECT_EQ(prop->HuoPropInt.current, 1);
    EXPECT_NEAR(engine::Quaternion::Angle(go->transform()->rotation(), engine::Quaternion::Euler(0, 90, 0)),
                0, 1e-3);
    EXPECT_NEAR(go->transform()->position().x, 1, 1e-5);
    EXPECT_NEAR(go->transform()->position().z, 3, 1e-5);

    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> spoil;
    } cases[] = {
        {"health above its maximum", [](nlohmann::json& j) { j["floatparms"][0] = 500; }},
        {"negative health", [](nlohmann::json& j) { j["floatparms"][0] = -1; }},
        {"no position", [](nlohmann::json& j) { j["objparms"] = nlohmann::json::array(); }},
        {"position not a number", [](nlohmann::json& j) { j["objparms"][0]["x"] = "far"; }},
        {"no float", [](nlohmann::json& j) { j["floatparms"] = nlohmann::json::array(); }},
    };
    // Each case spoils a fresh copy, so the faults don't add up. The transform goes back to the
    // origin before each load, and the record's x of 1 would show if a refused record were applied
    // in part.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json bad = saved;
        c.spoil(bad);
        go->transform()->SetPositionAndRotation({0, 0, 0}, engine::Quaternion::identity());
        enemy->ParseInfo(&bad);
        EXPECT_EQ(prop->hp.current, 30);
        EXPECT_NEAR(go->transform()->position().x, 0, 1e-5) << "nothing of a refused record is applied";
    }
    // As text nested 30,000 deep (60 KB), it is refused before anything is built from it.
    nlohmann::json deep = R"({"floatparms":[1],"objparms":[{"x":1,"y":0,"z":2},{"x":0,"y":0,"z":0,"w":1},)" +
                          std::string(30000, '[') + std::string(30000, ']') + "]}";
    go->transform()->SetPositionAndRotation({0, 0, 0}, engine::Quaternion::identity());
    enemy->ParseInfo(&deep);
    EXPECT_EQ(prop->hp.current, 30);
    EXPECT_NEAR(go->transform()->position().x, 0, 1e-5);
    // A record holding the health alone is enough.
    nlohmann::json healthOnly = saved;
    // The braces make an array of one element, so the health stays at index 0 and the attack value
    // after it is gone. A short list like this is accepted, whereas the empty one above is
    // refused.
    healthOnly["floatparms"] = {20};
    enemy->ParseInfo(&healthOnly);
    EXPECT_EQ(prop->hp.current, 20);

    nlohmann::json dead = saved;
    // Zero lies inside the accepted range, unlike -1, and loading it counts as a death: the die
    // counter rises and the registry lets go of the enemy.
    dead["floatparms"][0] = 0;
    enemy->ParseInfo(&dead);
    EXPECT_EQ(enemy->dieCount, 1);
    EXPECT_EQ(all->Count(), 0);
}

TEST_F(EnemyParts, TheRegistryKeepsOneEntryAnObjectAndDropsTheDestroyed) {
    auto* second = world.CreateGameObject("Second");
    auto* secondEnemy = second->AddComponent<SingleEnemyManager>();
    all->RegisteredEnemy(second, secondEnemy);
    all->RegisteredEnemy(second, secondEnemy);  // the same object once
    // The fixture has already registered its own enemy, so the second object makes two, however
    // often it is added.
    EXPECT_EQ(all->Count(), 2);
    EXPECT_EQ(all->GetManagerByObj(second), secondEnemy);
    engine::Object::Destroy(second);
    // The count is read after a whole world step, by which time the destroyed object must have
    // left the registry without being unregistered by hand.
    world.Step(1 / 60.f);
    EXPECT_EQ(all->Count(), 1);
    // The scene reset reaches the registry through its reset hook.
    for (IClearScene* c : engine::FindObjectsOfType<IClearScene>()) c->OnClearScene();
    // The fixture's enemy is still alive at this point; the reset empties the registry of living
    // enemies too.
    EXPECT_EQ(all->Count(), 0);
}

TEST_F(EnemyParts, AnEnemyLeavingDuringTheWalkIsNotDrivenAfterIt) {
    // The first enemy's node kills the second during the registry's walk; the map orders by object,
    // so whichever comes first, the second must not run after its death and the first keeps running.
    auto* second = world.CreateGameObject("Second");
    // The second enemy is wired by hand in the same way as the fixture's. The property and the
    // scheduler both need their link back to the manager, because a death passes from the one to
    // the other through it.
    auto* secondBuffs = second->AddComponent<BuffManager>();
    auto* secondScheduler = second->AddComponent<GrimholdTest::AIBehaviorManager>();
    auto* secondEnemy = second->AddComponent<SingleEnemyManager>();
    auto* secondProp = second->AddComponent<EnemyProperty>();
    secondEnemy->_BuffManager = secondBuffs;
    secondEnemy->_AIBehaviorManager = secondScheduler;
    secondEnemy->enemyProperty = secondProp;
    secondProp->_SingleEnemyManager = secondEnemy;
    // Ten health against the 100 taken by the killer's node makes sure that one hit is fatal.
    secondProp->InitHp(PropFloat(10, 0));
    secondScheduler->_SingleEnemyManager = secondEnemy;
    secondScheduler->isHandling = true;
    secondScheduler->ResetBehaviorBreakState();
    all->RegisteredEnemy(second, secondEnemy);

    auto killer = Node("Killer", {AIBehaviorResult::Continue});
    // The hook runs inside the node's update, so the second enemy dies and leaves the registry
    // while the registry is still walking its entries.
    killer->during = [secondProp] { secondProp->ChangeCurrentHP(-100); };
    scheduler->AddLastTopEnemyBehavior(killer);
    auto victim = Node("Victim", {AIBehaviorResult::Continue});
    secondScheduler->AddLastTopEnemyBehavior(victim);
    // The fixture leaves isInit false. Both enemies are marked as initialised before the walks
    // that are to drive their schedulers, as no start-up routine does it here.
    enemy->isInit = secondEnemy->isInit = true;

    all->Update();
    EXPECT_EQ(all->Count(), 1);
    EXPECT_EQ(secondEnemy->dieCount, 1);
    // The second walk proves the point: the killer is driven again, and the dead enemy no longer
    // is.
    all->Update();
    int killerUpdates = 0, victimUpdates = 0;
    // Both nodes write to the fixture's one journal, and nothing clears it between the two walks,
    // so the counts cover both. Each comparison adds 0 or 1.
    for (const auto& line : journal) {
        killerUpdates += line == "Killer:update";
        victimUpdates += line == "Victim:update";
    }
    EXPECT_EQ(killerUpdates, 2);
    EXPECT_LE(victimUpdates, 1);  // at most the walk before the death reached it
}

}  // namespace

namespace {

TEST(EnemyStatistics, EachStatisticComesFromTheDefinitionsValueOfTheSameName) {
    GrimholdTest::CharacterProp p;
    // The values all differ, so a statistic filled from the wrong field would show up as the wrong
    // number.
    p.MaxHealth = 300;
    p.MaxStamina = 120;
    p.PhysicalAttack = 12;
    p.Huo = 7;
    p.ShuiDefense = 2;
    p.Tu = 3;
    engine::World world;
    auto* prop = world.CreateGameObject("Enemy")->AddComponent<EnemyProperty>();
    prop->PhysicalDefense = PropFloat(5, 0);  // not taken from the definition
    prop->InitFromDefinition(p);
    EXPECT_EQ(prop->hp.origin, 300);
    EXPECT_EQ(prop->hp.expand, 0);
    EXPECT_EQ(prop->hp.current, 300);
    EXPECT_EQ(prop->stamina.current, 120);
    EXPECT_EQ(prop->PhysicalAttack.current, 12);
    EXPECT_EQ(prop->HuoPropInt.current, 7);
    EXPECT_EQ(prop->ShuiPropIntDef.current, 2);
    EXPECT_EQ(prop->TuPropInt.current, 3);
    // The definition sets no Jin value, so its default of 0 is what arrives.
    EXPECT_EQ(prop->JinPropInt.current, 0);
    EXPECT_EQ(prop->PhysicalDefense.current, 5);
}

}  // namespace

namespace {

using namespace enemytest;

// Records the animations it is asked to play instead of playing them.
class RecordingHandler : public EnemyAnimatorHandler {
public:
    using EnemyAnimatorHandler::PlayTargetAnimation;
    // The suffix is added only when the flag is set, so a plain "UseItem" in the expected list
    // also proves that the animation was asked for without interacting. The using declaration
    // above keeps any other overloads of the base visible, which this override would otherwise
    // hide.
    void PlayTargetAnimation(const std::string& targetAni, bool isInteracting) override {
        played.push_back(targetAni + (isInteracting ? " (interacting)" : ""));
    }
    std::vector<std::string> played;
};

TEST_F(EnemyParts, AnAttackIsFoundByItsConfigurationId) {
    attacker->HandlerAllAttackListInit({Attack(3, 0), Attack(7, 0), Attack(7, 1)});
    ASSERT_NE(enemy->GetEnemyAttackById(7), nullptr);
    // Comparing addresses shows that the lookup returns a pointer into the attack list itself, not
    // a copy, so the pointer is good only as long as that list is. With id 7 present twice, index
    // 1 wins over index 2.
    EXPECT_EQ(enemy->GetEnemyAttackById(7), &(*attacker->allAttackList)[1]) << "the first of two";
    EXPECT_EQ(enemy->GetEnemyAttackById(3), &(*attacker->allAttackList)[0]);
    EXPECT_EQ(enemy->GetEnemyAttackById(4), nullptr);
    attacker->allAttackList.reset();
    EXPECT_EQ(enemy->GetEnemyAttackById(3), nullptr) << "no list yet";
}

// An enemy using a carried item: the entry becomes its current item and the item's animation plays;
// too few carried does nothing; every other failure is the one error "UseItemFalse".
TEST_F(EnemyParts, UsingACarriedItem) {
    struct Case {
        const char* name;
        int id, count;
        bool storeReady, hasDefinition;
        bool used;  // CurrUsingItem is the entry and the animation played
        bool errorLogged;
    } cases[] = {
        {"carried and defined", 1001, 2, true, true, true, false},
        {"too few carried", 1001, 4, true, true, false, false},
        {"not carried", 1002, 1, true, true, false, true},
        {"store not ready", 1001, 1, false, true, false, true},
        {"no definition", 1001, 1, true, false, false, true},
    };
    engine::LogCapture log;
    // The carried items as content gives them.
    auto* inventory = go->AddComponent<EnemyInventory>();
    const engine::Json fields = engine::Json::parse(
        R"({"hasInventory": true, "_InventoryItems": [{"Id": 1001, "Amout": 3, "Level": 1}]})");
    engine::JsonFieldReader reader(fields, "EnemyInventory");
    reader.strict = true;
    // The inventory is filled through its own field reader and not by assigning members, so the
    // key names used in content are tested as well.
    inventory->Fields(reader);
    reader.Finish();
    EXPECT_TRUE(reader.errors.empty()) << ::testing::PrintToString(reader.errors);
    ASSERT_EQ(inventory->_InventoryItems.size(), 1u);
    EXPECT_EQ(inventory->_InventoryItems[0]->Level, 1);
    enemy->_EnemyInventory = inventory;
    auto* handler = go->AddComponent<RecordingHandler>();
    enemy->_AnimatiorHandler = handler;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The item store is a singleton, so each case empties and rebuilds it; a definition left
        // by an earlier case would hide the "no definition" failure.
        DataItem& store = DataItem::Instance();
        store.AllItemConfigDic.clear();
        if (c.hasDefinition) {
            auto potion = std::make_shared<GrimholdTest::OdinDataItem>();
            potion->ID = 1001;
            potion->UseItemAni = "UseItem";
            store.AllItemConfigDic[1001] = potion;
        }
        store.set_isInit(c.storeReady);
        // The first case leaves a current item and a played animation behind. Both are cleared so
        // that later cases can't pass or fail on them.
        enemy->CurrUsingItem.reset();
        handler->played.clear();
        // The capture keeps the entries of all cases, so only those added after this mark belong
        // to the current one.
        const size_t before = log.entries().size();
        enemy->UseItem(c.id, c.count);
        // This compares pointers: the current item must be the carried entry itself. In the cases
        // where nothing is used it stays null and so differs from the entry.
        EXPECT_EQ(enemy->CurrUsingItem == inventory->_InventoryItems[0], c.used);
        EXPECT_EQ(handler->played, c.used ? std::vector<std::string>{"UseItem"} : std::vector<std::string>{});
        bool error = false;
        for (size_t i = before; i < log.entries().size(); ++i)
            error |=
                log.entries()[i].level == engine::LogLevel::Error && log.entries()[i].text == "UseItemFalse";
        EXPECT_EQ(error, c.errorLogged);
        EXPECT_EQ(inventory->_InventoryItems[0]->Amout, 3) << "using takes nothing from the stack";
    }
    // The store outlives this test, so it is left empty and not ready for whichever test runs
    // next.
    DataItem::Instance().AllItemConfigDic.clear();
    DataItem::Instance().set_isInit(false);
}

}  // namespace
