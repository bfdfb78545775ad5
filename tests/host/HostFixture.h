/*
 * Puts a world with one scene, a recording host behind the bridge and emptied preferences under
 * each host test. Types are registered before anything is created, and saved data goes to a folder
 * named after the process id, so test processes running side by side do not share it. A derived
 * SetUp has to run this one first.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/HostBridge.h"
#include "engine/host/RecordingHost.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UITypes.h"
#include "host/ClientIdeMessage.h"
#include "host/HostTypes.h"
#include "ui/GameUITypes.h"

// A world with the bridge component and a recording host; tests answer as the host would.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUITypes();
        RegisterGameUITypes();
        RegisterHostTypes();
        dataDir = std::filesystem::temp_directory_path() / ("grimhold-host-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        engine::Application::set_persistentDataPath(dataDir.string());
        engine::PlayerPrefs::DeleteAll();
        world.CreateScene("Menu", 0);
        world.System<engine::HostBridge>().SetHost(host);
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    MyAd::ClientIdeMessage* MakeBridge() {
        engine::GameObject* go = world.CreateGameObject("ClientIdeMessage");
        return go->AddComponent<MyAd::ClientIdeMessage>();
    }
    // A host message as the host sends it, delivered on the next frame.
    void Answer(const std::string& method, const std::string& arg) {
        world.System<engine::HostBridge>().Post("ClientIdeMessage", method, arg);
        world.Step(1.0f / 60);
    }
    bool Logged(const std::string& text) const {
        for (const auto& e : log.entries())
            if (e.text.find(text) != std::string::npos) return true;
        return false;
    }

    // Captures from the fixture's construction on, so Logged also finds text written during SetUp.
    engine::LogCapture log;
    engine::World world;
    // Shared with the bridge, so tests can read calls after SetHost.
    std::shared_ptr<engine::RecordingHost> host = std::make_shared<engine::RecordingHost>();
    std::filesystem::path dataDir;
};
