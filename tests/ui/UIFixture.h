/*
 * Builds a small UI world for window tests: a canvas with four layer roots, a map of window
 * templates and a helper that counts log lines. SetUp makes these and points the manager's
 * template loader at the map. Tests then fill the map through MakeTemplate, show windows through
 * the UIManager singleton and let time pass with Step. The manager, its loader and the stored
 * preferences are global, so they are reset around every test.
 */
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "ui/GameUITypes.h"
#include "ui/UICanvas.h"
#include "ui/UIManager.h"

// How many captured log lines of `level` hold `piece`.
inline int LogLinesWith(const engine::LogCapture& log, engine::LogLevel level, const std::string& piece) {
    int n = 0;
    // The comparison adds 0 or 1, so an entry that holds the piece twice still counts once.
    for (const auto& e : log.entries()) n += e.level == level && e.text.find(piece) != std::string::npos;
    return n;
}

// A canvas with its four layer roots and window templates made in code, handed to the window
// manager in place of the built-in resources.
class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUITypes();
        RegisterGameUITypes();
        // The process id gives test processes running side by side separate directories; otherwise
        // the TearDown of one would remove the data of another.
        dataDir = std::filesystem::temp_directory_path() / ("grimhold-ui-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        engine::Application::set_persistentDataPath(dataDir.string());
        engine::PlayerPrefs::DeleteAll();
        world.System<engine::PointerEventSystem>();
        world.CreateScene("Menu", 0);
        templates = world.CreateGameObject("Templates");
        templates->SetActive(false);
        world.DontDestroyOnLoad(templates);  // window templates outlive scene loads, as resources do
        canvas = world.CreateGameObject("UICanvas");
        auto* c = canvas->AddComponent<engine::Canvas>();
        c->referenceResolution = {1000, 1000};
        canvas->AddComponent<engine::RectTransform>();
        auto* ui = canvas->AddComponent<UICanvas>();
        for (int i = 1; i <= 4; ++i) {
            engine::GameObject* level = Stretched("Level" + std::to_string(i), canvas);
            ui->levels.push_back(level);
        }
        UIManager::Instance().CloseAllUI();
        // A path with no template gives null, which is how a test plays a missing resource. The
        // lambda holds this fixture's address, so TearDown has to clear it.
        UIManager::templateLoader = [this](const std::string& path) -> engine::GameObject* {
            auto it = made.find(path);
            return it == made.end() ? nullptr : it->second.get();
        };
    }
    void TearDown() override {
        UIManager::Instance().CloseAllUI();
        UIManager::templateLoader = nullptr;
        engine::PlayerPrefs::DeleteAll();
        // With an error code a failed removal is ignored instead of throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    engine::GameObject* Stretched(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* go = world.CreateGameObject(name, parent->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        return go;
    }

    // A full-screen window template of class W under "UI/<name>", with a canvas group and a
    // background image.
    template <class W>
    W* MakeTemplate(const std::string& name, const std::function<void(W*)>& build = nullptr) {
        engine::GameObject* root = Stretched(name, templates);
        root->AddComponent<engine::CanvasGroup>();
        root->AddComponent<engine::Image>();
        W* window = root->AddComponent<W>();
        // The callback runs once the window component exists, so it can add children and fill the
        // window's fields before the loader can find the template.
        if (build) build(window);
        made["UI/" + name] = root;
        return window;
    }

    void Step(float seconds, float dt = 0.02f) {
        // The small tolerance keeps float rounding from adding a frame: 0.1 s makes five steps of
        // 0.02. A time that is no multiple of dt rounds up, so 0.25 s makes 13 steps.
        for (float t = 0; t < seconds - 1e-4f; t += dt) world.Step(dt);
    }

    engine::World world;
    std::filesystem::path dataDir;
    engine::GameObject* templates = nullptr;
    engine::GameObject* canvas = nullptr;
    std::map<std::string, engine::Ref<engine::GameObject>> made;
};
