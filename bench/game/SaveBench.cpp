/*
 * Times four pieces of archive work: saving the current archive, running the archive manager's
 * Init, and turning an archive into bytes and back. Each benchmark function first builds its own
 * SaveWorld, which fills a world, an inventory and a folder on disk, and then loops over a single
 * call, so the set-up stays out of the measured time. The two byte benchmarks save once before the
 * loop and then work on the current archive in memory. The worlds share one folder name within a
 * process, so each must be destroyed before the next is built.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "ItemDefinitions.h"
#include "data/OwnedItemServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/FileUtil.h"
#include "game/ArchiveManager.h"
#include "game/ArchiveSerializer.h"
#include "game/GameFlowTypes.h"
#include "player/PlayerData.h"
#include "player/SaveEntity.h"

namespace {

// A saveable with a record of every kind, as a chest or an enemy writes.
class Prop : public engine::Behaviour, public Saveable {
public:
    nlohmann::json PackageInfo() override {
        SaveParms r;
        r.floatparms = std::vector<float>{1, 2, 3, 4, 5, 6};
        r.intparms = std::vector<int>{1, 2, 3, 4, 5};
        r.boolparms = std::vector<bool>{true, false};
        r.stringparms = std::vector<std::string>{"opened"};
        // The library reads a list of string-and-value pairs as a JSON object, so this vector
        // holds one object with x, y and z, not three entries.
        r.objparms = std::vector<nlohmann::json>{{{"x", 1.5}, {"y", 0}, {"z", -3}}};
        return r.ToJson();
    }
    void ParseInfo(const nlohmann::json*) override {}
};

// A world with 100 saveable objects, a full inventory (a stack, a weapon, an armour piece or an
// accessory for each of 200 pick-ups, every slot worn) and a current archive in a fresh folder.
struct SaveWorld {
    std::filesystem::path dir;
    // Declared before the world, and the destructor resets the world while this still exists, so
    // the capture spans the world's set-up and teardown.
    engine::LogCapture quiet;
    std::unique_ptr<engine::World> world;
    ArchiveManager* archives = nullptr;

    SaveWorld() {
        // The process id keeps two runs at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("save_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::WorldSettings settings;
        settings.persistentDataPath = dir.string();
        world = std::make_unique<engine::World>(settings);
        RegisterGameFlowTypes();
        item_defs::Load();
        OwnedItemServices::SeedGuids(1);
        archives = world->CreateGameObject("Managers")->AddComponent<ArchiveManager>();
        for (int i = 0; i < 100; ++i) {
            engine::GameObject* go = world->CreateGameObject("Prop");
            // Ids run from prop_0 to prop_99, so no two props share one.
            go->AddComponent<SaveEntity>()->unique_Id = "prop_" + std::to_string(i);
            go->AddComponent<Prop>();
        }
        PlayerData::Instance().InitFristTime();
        PlayerInventory& inv = *PlayerData::Instance()._PlayerInventory;
        const int ids[] = {item_defs::Potion, item_defs::Sword, item_defs::Bow, item_defs::Axe,
                           item_defs::Helm,   item_defs::Boots, item_defs::Ring};
        for (int i = 0; i < 200; ++i) {
            // The item cycles with period 7 and the second argument with period 5: i = 9 gives
            // ids[2], a Bow, with 5.
            InventoryItem item(ids[i % 7], 1 + i % 5, 0);
            inv.AddItemToInventory(item);
        }
        // Equipping waits until the last item is added, as it takes addresses of list elements.
        // Indices 40 and 50 count on the loop above, which picks up 87 swords, bows and axes and
        // 56 helms and boots.
        inv.Equip(&inv.WeaponInventory[0], 0, 0);
        inv.Equip(&inv.WeaponInventory[40], 0, 1);
        inv.Equip(&inv.ArmorInventory[0], 0);
        inv.Equip(&inv.ArmorInventory[50], 0);
        for (int s = 0; s < 4; ++s) inv.Equip(&inv.AccessoriesInventory[s], s);
        for (int s = 1; s < 5; ++s) inv._QuickItemSlot.RegisterQuickItem(BagItem(item_defs::Potion, s, 0), s);
        inv.AllSpellList = {1, 2, 3, 4, 5};
        archives->CreateArchive("qad");
        // One frame runs here, so whatever the world does on its first step falls outside the
        // timed loops.
        world->Step(1 / 60.f);
    }
    ~SaveWorld() {
        // The world goes first, while its data folder still exists.
        world.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_SaveArchive(benchmark::State& state) {
    SaveWorld w;
    for (auto _ : state) benchmark::DoNotOptimize(w.archives->SaveCurrentArchive());
    // Read after the loop, so this is the size of the file on disk once the last save is done.
    state.counters["bytes"] = static_cast<double>(
        std::filesystem::file_size(ArchiveManager::PathOf(w.archives->CurrentArchive->Define.fileName)));
}
BENCHMARK(BM_SaveArchive)->Unit(benchmark::kMicrosecond);

void BM_LoadArchives(benchmark::State& state) {
    SaveWorld w;
    for (auto _ : state) {
        w.archives->Init();
        benchmark::DoNotOptimize(w.archives->AllArchive.size());
    }
}
BENCHMARK(BM_LoadArchives)->Unit(benchmark::kMicrosecond);

void BM_WriteArchiveBytes(benchmark::State& state) {
    SaveWorld w;
    w.archives->SaveCurrentArchive();
    for (auto _ : state) benchmark::DoNotOptimize(ArchiveSerializer::Write(*w.archives->CurrentArchive));
}
BENCHMARK(BM_WriteArchiveBytes)->Unit(benchmark::kMicrosecond);

void BM_ReadArchiveBytes(benchmark::State& state) {
    SaveWorld w;
    w.archives->SaveCurrentArchive();
    std::string bytes = ArchiveSerializer::Write(*w.archives->CurrentArchive);
    for (auto _ : state) {
        // A new Archive for each pass keeps one read from building on the last; making and
        // destroying it is part of the measured time.
        Archive a;
        std::string error;
        benchmark::DoNotOptimize(ArchiveSerializer::Read(bytes, a, error));
    }
}
BENCHMARK(BM_ReadArchiveBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
