/*
 * Runs the game flow from start-up to reload in the world that SaveFixture builds, and judges it
 * by component state and captured log lines. Managers return tasks, and Await steps frames until
 * one completes, so frames also pass for the other objects in the world meanwhile. A test makes
 * its objects, lets them start, changes their values, saves through the archive manager and then
 * revives, quits or loads to see which values return. MakeWorld ends the old world and replaces
 * the manager pointers, so component pointers taken before it must not be used after it.
 */
#include <set>
#include <stdexcept>

#include "SaveFixture.h"
#include "data/DataManager.h"
#include "foundation/ATimeManager.h"
#include "foundation/GameCommon.h"
#include "player/PlayerHooks.h"

using engine::LogLevel;
namespace defs = item_defs;

class GameFlow : public SaveFixture {
protected:
    // Keeps log order, so a test can compare when archives were read with when the start-up steps
    // ran. A line is kept if it begins with the step text or mentions a .save file anywhere.
    std::vector<std::string> StartUpLines() const {
        std::vector<std::string> out;
        for (const auto& e : log.entries())
            if (e.text.rfind("初始化完毕", 0) == 0 || e.text.find(".save") != std::string::npos)
                out.push_back(e.text);
        return out;
    }
};

TEST_F(GameFlow, TheStartUpChainReachesItsFifthStepWhateverAStepDoes) {
    // The file must exist before LoadManager runs, since the test expects its path in the first
    // two lines kept.
    engine::FileUtil::WriteAllAtomic((dir / "1.save").string(), "damaged");
    // Two different steps are made to fail by throwing: the definitions source here and the patrol
    // path hook below.
    Managers::DataManager::Instance().SetSource([](const std::string&) -> std::shared_ptr<engine::DataAsset> {
        throw std::runtime_error("bad definitions");
    });
    GameManager::InitPatrolPaths = [] { throw std::runtime_error("no paths"); };
    Await(game->LoadManager());
    const std::string file = (dir / "1.save").string();
    std::vector<std::string> lines = StartUpLines();
    // Guards the fixed indexes and the end() - 5 below, which would reach outside a shorter list.
    ASSERT_GE(lines.size(), 6u) << log.Dump();
    EXPECT_EQ(lines[0], file);  // every archive is read before the first step's line
    EXPECT_NE(lines[1].find(file), std::string::npos);
    // Exactly these five lines must close the list, in this order: a step that throws neither
    // stops the later ones nor loses its own line.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
              (std::vector<std::string>{"初始化完毕1", "初始化完毕2", "初始化完毕3", "初始化完毕4",
                                        "初始化完毕5"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no paths"));
}

TEST_F(GameFlow, StartObjectsAreMadeOnceUnderTheManager) {
    game->NeedEnableInGameStart = {
        std::make_shared<engine::GameObjectTemplate>(nlohmann::json{{"name", "Lamp"}}),
        std::make_shared<engine::GameObjectTemplate>(nlohmann::json{{"name", "Bell"}})};
    // Moves the parent off the origin, so the position check at the end can tell world zero from
    // local zero. A clone left at local zero would stand at (5, 0, 0).
    game->transform()->set_position(engine::Vector3(5, 0, 0));
    int loaded = 0;
    // Counts runs of the hook over both flows: starting a game and loading one add up to 2, while
    // the start objects must still number two and not four.
    GameManager::SetGameLoadsNormally = [&] { ++loaded; };
    Await(game->StartGame());
    Await(archives->CreateArchive("qad"));
    Await(game->LoadGame());
    // The hook refers to the local counter, so it is removed before that counter goes out of
    // scope.
    GameManager::SetGameLoadsNormally = nullptr;
    EXPECT_EQ(loaded, 2);
    ASSERT_EQ(game->transform()->childCount(), 2);
    engine::Transform* lamp = game->transform()->GetChild(0);
    EXPECT_EQ(lamp->gameObject()->name(), "Lamp(Clone)");
    EXPECT_EQ(lamp->position(), engine::Vector3::zero());
}

TEST_F(GameFlow, ReviveWithoutAnArchiveLogsOneErrorAndTouchesNothing) {
    auto* reset = world->CreateGameObject("Enemies")->AddComponent<Resettable>();
    PlayerHooks::RelivePlayer();
    // Gives work put off to later frames a chance to run, so the zero below also covers a late
    // clear.
    world->StepFrames(5);
    EXPECT_EQ(reset->clears, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "玩家存档还没有加载，请进入游戏"));
}

TEST_F(GameFlow, ReviveResetsTheSceneAndRestoresEverySavedRecord) {
    auto* active = world->CreateGameObject("Enemies")->AddComponent<Resettable>();
    auto* hidden = world->CreateGameObject("Hidden")->AddComponent<Resettable>();
    // An inactive object must be passed over by the clear step, which the hidden count of 0
    // checks.
    hidden->gameObject()->SetActive(false);
    Crate* crate = MakeCrate("crate");
    Crate* door = MakeCrate("door", SaveEntity::saveType::ChangeOnRelivePlayer);
    // Lets the crates start, and so look up their records, before the test sets the values to be
    // saved.
    world->Step(1 / 60.f);
    crate->opened = 1;
    crate->label = "saved";
    door->locked = true;
    Await(archives->CreateArchive("qad"));
    // The door's record is kept in a map of its own, which is how the revive can drop it and still
    // restore the crate.
    EXPECT_EQ(archives->CurrentArchive->_ChangeRelivePlayerValue.count("door"), 1u);

    // Every value now differs from its saved one, so a restore that did not happen would show.
    crate->opened = 5;
    crate->label = "changed after the save";
    door->locked = false;
    PlayerHooks::RelivePlayer();
    world->StepFrames(5);
    EXPECT_EQ(active->clears, 1);
    EXPECT_EQ(hidden->clears, 0);
    EXPECT_EQ(crate->opened, 1);
    EXPECT_EQ(crate->label, "saved");
    EXPECT_FALSE(door->locked);  // change-on-revive records are dropped, not restored
    EXPECT_TRUE(archives->CurrentArchive->_ChangeRelivePlayerValue.empty());
}

TEST_F(GameFlow, ADeadPlayerRevivesWithItsSavedStatisticsAtTheSpawnPoint) {
    PlayerManager* player = MakePlayer({3, 0, 4});
    // The player needs some frames to initialise; the assertion after it stops the test early if
    // eight were not enough.
    world->StepFrames(8);
    ASSERT_TRUE(player->isFinishInit);
    player->ChangeCurrentHP(-30);
    Await(archives->CreateArchive("qad"));  // saves health 70
    player->transform()->set_position({20, 0, 20});
    player->ChangeCurrentHP(-500);
    ASSERT_TRUE(player->IsDie());
    // 240 frames at 60 a second make 4 s, which leaves 0.6 s after the 3.4 s wait for the revive
    // and its restore.
    world->StepFrames(60 * 4);  // the death sequence waits 3.4 s, then revives
    EXPECT_FALSE(player->IsDie());
    // 70 is the saved 100 - 30. A revive that merely refilled health would give 100.
    EXPECT_EQ(player->playerProperty->hp.current, 70);
    // The spawn point, not (20, 0, 20) where the player died.
    EXPECT_EQ(player->transform()->position(), engine::Vector3(3, 0, 4));
}

// An archive saved during the death sequence holds health 0: the revive's restore brings the player
// back alive at full health, keeping the rest of the record, and no second revive follows.
TEST_F(GameFlow, AnArchiveSavedDeadRevivesThePlayerOnce) {
    PlayerManager* player = MakePlayer({3, 0, 4});
    world->StepFrames(8);
    ASSERT_TRUE(player->isFinishInit);
    // A value other than the maximum of 80, so that stamina kept from the record can be told from
    // stamina refilled.
    player->playerProperty->stamina.current = 25;
    player->ChangeCurrentHP(-500);
    ASSERT_TRUE(player->IsDie());
    Await(archives->CreateArchive("qad"));  // saved dead
    int revives = 0;
    // Counts the calls and still does the real revive, because replacing the hook would otherwise
    // leave the player dead.
    PlayerHooks::RelivePlayer = [&] {
        ++revives;
        GameManager::ReLivePlayer();
    };
    world->StepFrames(60 * 4);
    EXPECT_EQ(revives, 1);
    EXPECT_FALSE(player->IsDie());
    EXPECT_EQ(player->playerProperty->hp.current, 100);
    EXPECT_EQ(player->playerProperty->stamina.current, 25);
    // Another 8 s is more than two death sequences, so a player restored with health 0 would have
    // died and revived again by now.
    world->StepFrames(60 * 8);
    EXPECT_EQ(revives, 1);
    EXPECT_FALSE(player->IsDie());
}

// No object here has a clear step. Await fails the test if the load is still waiting after its 20
// frames.
TEST_F(GameFlow, AClearWithNothingToClearStillCompletes) {
    Await(scenes->LoadScene(7));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// New game, play, save through the quit path, start again and continue: everything comes back.
TEST_F(GameFlow, AGameComesBackExactlyAsItWasSaved) {
    auto* timeManager = world->CreateGameObject("Time")->AddComponent<ATimeManager>();
    (void)timeManager;
    Crate* crate = MakeCrate("crate");
    PlayerManager* player = MakePlayer({1, 0, 2});
    world->StepFrames(8);
    ASSERT_TRUE(player->isFinishInit);
    Await(PlayerData::Instance().InitFristTime());
    Await(archives->CreateArchive("qad"));
    Await(game->StartGame());
    // 100 - 35 leaves the 65 expected after the reload.
    player->ChangeCurrentHP(-35);
    player->playerProperty->stamina.current = 12;
    player->playerProperty->HuoPropInt.current = 4;
    PlayerInventory& inv = *PlayerData::Instance()._PlayerInventory;
    for (int id : {defs::Potion, defs::Sword, defs::Axe, defs::Helm, defs::Boots, defs::Ring})
        GameUtil::AddItem(id, 2, 0);
    // Equip takes pointers to elements of the inventory lists, so every item is added first: a
    // list that grows may move its elements. Index 1 is the second weapon added, the axe looked
    // for at the end.
    inv.Equip(&inv.WeaponInventory[1], 0, 0);
    inv.Equip(&inv.ArmorInventory[1], 0);
    inv.Equip(&inv.AccessoriesInventory[0], 3);
    inv._QuickItemSlot.RegisterQuickItem(BagItem(defs::Potion, 2, 0), 2);
    inv.AllSpellList = {5, 9};
    inv.SetNextSpellToCurr();
    crate->opened = 3;
    crate->weight = 2.5f;
    crate->label = "looted";
    crate->locked = true;
    world->StepFrames(120);
    // Read just before the quit, after 120 frames or about 2 s, and compared exactly after the
    // reload.
    const double played = archives->CurrentArchive->PlayTime;
    EXPECT_NEAR(played, 2.0, 0.05);
    // An archive that is otherwise at its defaults limits the comparison to the inventory. The
    // bytes are a snapshot, which later changes to the live inventory cannot alter.
    Archive expected;
    expected._PlayerInventory = PlayerData::Instance()._PlayerInventory;
    const std::string inventoryBytes = ArchiveSerializer::Write(expected);
    world->Quit();
    ASSERT_TRUE(log.Contains("存档完毕:"));

    // A new run.
    MakeWorld();
    Await(game->LoadManager());
    ASSERT_EQ(archives->AllArchive.size(), 1u);
    archives->CurrentArchive = archives->AllArchive[0];
    Await(archives->LoadArchive());
    Await(game->LoadGame());
    // Made after the archive is loaded, because a crate restores its record once, when it starts.
    // The same id ties it to the record of the first run.
    Crate* again = MakeCrate("crate");
    PlayerManager* player2 = MakePlayer({1, 0, 2});
    world->StepFrames(12);
    EXPECT_EQ(player2->playerProperty->hp.current, 65);
    EXPECT_EQ(player2->playerProperty->stamina.current, 12);
    EXPECT_EQ(player2->playerProperty->HuoPropInt.current, 4);

    Archive actual;
    actual._PlayerInventory = PlayerData::Instance()._PlayerInventory;
    EXPECT_EQ(ArchiveSerializer::Write(actual), inventoryBytes);
    // Compares pointers: the live data and the archive must share one inventory, not hold equal
    // copies.
    EXPECT_EQ(PlayerData::Instance()._PlayerInventory, archives->CurrentArchive->_PlayerInventory);
    // Holds exactly although frames have passed, as this run is given no ATimeManager.
    EXPECT_EQ(archives->CurrentArchive->PlayTime, played);
    EXPECT_EQ(again->opened, 3);
    EXPECT_EQ(again->weight, 2.5f);
    EXPECT_EQ(again->label, "looted");
    EXPECT_TRUE(again->locked);
    EXPECT_EQ(PlayerData::Instance()._PlayerInventory->rightWeapon()->EquipId, defs::Axe);
    EXPECT_FALSE(GameCommon::IsFirstEnterGame());

    // This run has the first run's seed, so its identity stream starts over: new pick-ups still
    // get identities the archive does not hold.
    PlayerInventory& restored = *PlayerData::Instance()._PlayerInventory;
    const size_t stacks = restored.InventoryItems.size();
    for (int i = 0; i < 6; ++i) GameUtil::AddItem(defs::Sword, 1, 0);
    EXPECT_EQ(restored.InventoryItems.size(), stacks + 6);  // none merged into a stored stack
    // A set drops repeats, so its size equals the sum of the three lists only if no identity
    // occurs twice, even across lists.
    std::set<std::string> ids;
    for (const Weapon& w : restored.WeaponInventory) ids.insert(w._Guid);
    for (const Armor& a : restored.ArmorInventory) ids.insert(a._Guid);
    for (const Accessories& a : restored.AccessoriesInventory) ids.insert(a._Guid);
    EXPECT_EQ(ids.size(), restored.WeaponInventory.size() + restored.ArmorInventory.size() +
                              restored.AccessoriesInventory.size());
}
