#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ItemDefinitions.h"
#include "data/DataAllCharacter.h"
#include "data/OdinDataCharacter.h"
#include "data/OwnedItemServices.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/FileUtil.h"
#include "engine/task/Task.h"
#include "foundation/GameUtil.h"
#include "game/ArchiveManager.h"
#include "game/ArchiveSerializer.h"
#include "game/GameFlowTypes.h"
#include "game/GameManager.h"
#include "game/GrimholdTestSceneManager.h"
#include "player/CameraHandler.h"
#include "player/IClearScene.h"
#include "player/PlayerData.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"
#include "player/SaveEntity.h"

// A saveable stand-in: a crate with a few values of every record kind. It restores its record at
// start, as the player and the enemies do.
class Crate : public engine::Behaviour, public Saveable {
public:
    int opened = 0;
    float weight = 0;
    std::string label;
    bool locked = false;

    void Start() override {
        if (auto* e = GetComponent<SaveEntity>()) e->GetInfo();
    }
    nlohmann::json PackageInfo() override {
        SaveParms r;
        r.intparms = std::vector<int>{opened};
        r.floatparms = std::vector<float>{weight};
        r.stringparms = std::vector<std::string>{label};
        r.boolparms = std::vector<bool>{locked};
        return r.ToJson();
    }
    void ParseInfo(const nlohmann::json* obj) override {
        SaveParms r;
        std::string error;
        if (!obj || !SaveParms::FromJson(*obj, r, error) || !r.intparms || r.intparms->empty()) return;
        opened = (*r.intparms)[0];
        weight = (*r.floatparms)[0];
        label = (*r.stringparms)[0];
        locked = (*r.boolparms)[0];
    }
};

// A resettable stand-in for the scene's clear step (the enemy registry's place).
class Resettable : public engine::Behaviour, public IClearScene {
public:
    int clears = 0;
    void OnClearScene() override { ++clears; }
};

// A fresh data folder, a world with the three flow managers and the item definitions.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("saves_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        MakeWorld();
    }
    void TearDown() override {
        world.reset();
        std::filesystem::remove_all(dir);
    }

    // A world as a fresh run of the game makes it: the three flow managers, the hooks between the
    // libraries and the definitions. The previous world, if any, ends first (as its process would).
    void MakeWorld() {
        world.reset();
        engine::WorldSettings settings;
        settings.persistentDataPath = dir.string();
        world = std::make_unique<engine::World>(settings);
        RegisterGameFlowTypes();
        item_defs::Load();
        GrimholdTest::OdinAllConfigOverview overview;
        auto player = std::make_shared<GrimholdTest::OdinDataCharacter>();
        player->ID = 0;
        player->Prop.MaxHealth = 100;
        player->Prop.MaxStamina = 80;
        overview.AllCharacters = {player};
        GrimholdTest::DataAllCharacter::Instance().Init(overview);
        OwnedItemServices::SeedGuids(1);
        ArchiveManager::timestampSource = [] { return int64_t{1700000000}; };
        engine::GameObject* m = world->CreateGameObject("Managers");
        archives = m->AddComponent<ArchiveManager>();
        game = m->AddComponent<GameManager>();
        scenes = m->AddComponent<GrimholdTestSceneManager>();
    }

    Crate* MakeCrate(const std::string& id,
                     SaveEntity::saveType type = SaveEntity::saveType::UnChangeOnRelivePlayer) {
        engine::GameObject* go = world->CreateGameObject("Crate_" + id);
        auto* crate = go->AddComponent<Crate>();
        // After the saveable: the entity takes the saveables present when it is created.
        auto* e = go->AddComponent<SaveEntity>();
        e->unique_Id = id;
        e->_SaveType = type;
        return crate;
    }

    // The player with its statistics and save record, a camera rig and a spawn point at `spawn`.
    PlayerManager* MakePlayer(const engine::Vector3& spawn) {
        auto* rig = world->CreateGameObject("CameraHolder");
        auto* pivot = world->CreateGameObject("Pivot", rig->transform());
        auto* cam = world->CreateGameObject("Camera", pivot->transform());
        auto* handler = rig->AddComponent<CameraHandler>();
        handler->cameraTransform = cam->transform();
        handler->cameraPivotTransformX = pivot->transform();
        world->CreateGameObject("PlayerPos")->transform()->set_position(spawn);
        engine::GameObject* go = world->CreateGameObject("Player");
        go->AddComponent<PlayerProperty>();
        auto* manager = go->AddComponent<PlayerManager>();
        manager->characterID = 0;
        go->AddComponent<SaveEntity>()->unique_Id = "player";
        return manager;
    }

    // Runs frames until `task` completes.
    template <class T>
    void Await(engine::Task<T> task, int frames = 20) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) world->Step(1 / 60.f);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    std::string ReadFile(const std::string& path) {
        std::string bytes, readError;
        engine::FileUtil::ReadAll(path, 1u << 30, bytes, readError);
        return bytes;
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::World> world;
    engine::LogCapture log;
    ArchiveManager* archives = nullptr;
    GameManager* game = nullptr;
    GrimholdTestSceneManager* scenes = nullptr;
};
