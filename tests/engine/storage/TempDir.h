/*
 * Base fixture that derives a folder under the system's temporary directory from the running
 * test's name, and builds paths inside it.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A fresh folder per test, removed afterwards.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              (std::string("grimhold_storage_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left; a missing folder is not an error.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    std::filesystem::path dir;
};
