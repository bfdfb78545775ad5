#pragma once
// A world on the shipped content and packed bundles, with a data folder of its own (other runs of
// the tests may share the machine), removed with the world.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "engine/core/World.h"

struct ShippedWorld {
    std::filesystem::path dataDir;
    std::unique_ptr<engine::World> world;

    // False when the project could not be read.
    bool Open(const std::string& name, uint64_t seed = 0) {
        dataDir =
            std::filesystem::temp_directory_path() / ("grimhold_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::WorldSettings settings;
        settings.seed = seed;
        settings.persistentDataPath = dataDir.string();
        if (!GameWorldSettings(CONTENT_DIR, ASSETS_DIR, settings)) return false;
        world = std::make_unique<engine::World>(settings);
        SetUpGameWorld(*world);
        return true;
    }

    ~ShippedWorld() {
        world.reset();
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
    }
};
