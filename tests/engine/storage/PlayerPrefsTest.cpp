#include "TempDir.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"

using engine::Application;
using engine::FileUtil;
using engine::PlayerPrefs;

class PlayerPrefsTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        saved = Application::persistentDataPath();
        Application::set_persistentDataPath(dir.string());
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        Application::set_persistentDataPath(saved);
        PlayerPrefs::Reload();
        TempDirTest::TearDown();
    }
    std::string saved;
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
    PlayerPrefs::SetFloat("Sensitivity", 0.75f);
    PlayerPrefs::SetInt("Sen", 10);
    PlayerPrefs::SetString("Name", "名字");
    PlayerPrefs::Reload();  // as a new run would
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetInt("Sen"), 10);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "名字");
    EXPECT_TRUE(PlayerPrefs::HasKey("Sen"));
    // Absent keys and keys of another type read as the default.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Missing", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Sensitivity", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Sen", "d"), "d");

    PlayerPrefs::SetInt("Sen", 3);  // replaces, also the type
    PlayerPrefs::SetFloat("Sen", 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Sen", -1), -1);
    PlayerPrefs::DeleteKey("Sen");
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("Sen"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Name"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Sensitivity"));
}

TEST_F(PlayerPrefsTest, CorruptFileIsLoggedAndReadAsEmpty) {
    ASSERT_TRUE(FileUtil::WriteAllAtomic(PlayerPrefs::FilePath(), "{\"Sen\": {\"int\": 4}, \"x\": {"));
    engine::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("Sen"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    PlayerPrefs::SetInt("Sen", 5);  // and it is usable again
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Sen"), 5);
}

TEST_F(PlayerPrefsTest, EachDataFolderHasItsOwnSettings) {
    PlayerPrefs::SetInt("Sen", 1);
    std::filesystem::create_directories(dir / "other");
    Application::set_persistentDataPath((dir / "other").string());
    EXPECT_FALSE(PlayerPrefs::HasKey("Sen"));
    PlayerPrefs::SetInt("Sen", 2);
    Application::set_persistentDataPath(dir.string());
    EXPECT_EQ(PlayerPrefs::GetInt("Sen"), 1);
}
