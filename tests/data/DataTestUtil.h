#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/AcceptAttackConfig.h"
#include "data/AttackConfig.h"
#include "data/DataManager.h"
#include "data/DataTypes.h"
#include "data/OdinAllConfigOverview.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

// Stand-ins for the combat layers' attack and hit-reaction assets: keyed by "id" and "Id".
// An enemy layer's attack and hit-reaction types, as the stores see them.
struct TestAttackConfig : AttackConfig {};
struct TestAcceptConfig : AcceptAttackConfig {};

// A fresh world, the data types registered, empty stores, the log captured, and a scratch content
// folder that tests write definition files into.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDataTypes();
        engine::DataAssetRegistry::Instance().Register<TestAttackConfig>("Test.AttackConfig");
        engine::DataAssetRegistry::Instance().Register<TestAcceptConfig>("Test.AcceptConfig");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scratch_ = std::filesystem::temp_directory_path() /
                   (std::string("grimhold_data_") + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(scratch_);
        std::filesystem::create_directories(scratch_);
        savedContent_ = engine::Application::contentPath();
    }
    void TearDown() override {
        engine::Application::set_contentPath(savedContent_);
        std::filesystem::remove_all(scratch_);
    }

    void UseShippedContent() { engine::Application::set_contentPath(GRIMHOLD_CONTENT_DIR); }
    void UseScratchContent() { engine::Application::set_contentPath(scratch_.string()); }
    // Writes a file under the scratch content folder.
    std::string Write(const std::string& relative, const std::string& text) {
        std::filesystem::path p = scratch_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    // Runs the start-up load; true when it succeeded.
    bool Load() {
        engine::Task<> t = Managers::DataManager::Instance().InitAsyncConfig();
        EXPECT_TRUE(t.IsCompleted());
        try {
            t.Result();
            return true;
        } catch (const std::exception& e) {
            failure = e.what();
            return false;
        }
    }

    engine::World world;
    engine::LogCapture log;
    std::string failure;
    std::filesystem::path scratch_;
    std::string savedContent_;
};
