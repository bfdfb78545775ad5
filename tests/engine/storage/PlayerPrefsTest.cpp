/*
 * Tests the key-value settings store and its file through restarts, damage and changes of folder.
 * Setters write through to the file in the current data folder, and values are loaded from it at
 * the first access after a Reload, which the tests use to stand for a restart. A file that cannot
 * be read is put aside by the first write, while a readable one with out-of-range values stays in
 * place.
 */
#include "TempDir.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/PlayerPrefs.h"

using engine::Application;
using engine::FileUtil;
using engine::PlayerPrefs;

// Points the store's global data path at the test's folder, so the tests do not touch settings
// kept elsewhere.
class PlayerPrefsTest : public TempDirTest {
protected:
    // The base must run first, because dir is empty until then. The Reload drops values held from
    // an earlier test.
    void SetUp() override {
        TempDirTest::SetUp();
        saved = Application::persistentDataPath();
        Application::set_persistentDataPath(dir.string());
        PlayerPrefs::Reload();
    }
    // Undoes SetUp in reverse: the path is restored before its folder is deleted.
    void TearDown() override {
        Application::set_persistentDataPath(saved);
        PlayerPrefs::Reload();
        TempDirTest::TearDown();
    }
    std::string saved;
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
    PlayerPrefs::SetFloat("Sensitivity", 0.75f);
    // "Sen" is a prefix of "Sensitivity", so the reads below also show that keys match whole.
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
    // The float 2.5 replaced the int 3, and an int read does not convert it, so the default comes
    // back.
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

// A kill mid-write leaves the old file whole and the write's temporary file beside it; the next start
// removes that, as it does the archives'.
TEST_F(PlayerPrefsTest, AWriteCutByAKillLeavesTheOldFileAndItsTemporaryGoesAtTheNextStart) {
    PlayerPrefs::SetInt("Volume", 3);
    // Counts down over the first 5 bytes: 5 at written = 0, 2 at 3, 0 from 5 on. The min keeps the
    // unsigned subtraction from wrapping once written passes 5.
    FileUtil::crashBeforeWrite = [](size_t written, size_t) { return 5 - std::min<size_t>(5, written); };
    PlayerPrefs::SetInt("Volume", 4);
    // The hook is static and would stay set for later writes too, so it is cleared before the
    // checks.
    FileUtil::crashBeforeWrite = nullptr;
    auto leftovers = [&] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            n += e.path().filename().string() != PlayerPrefs::kFileName;
        return n;
    };
    ASSERT_EQ(leftovers(), 1);

    engine::LogCapture log;
    PlayerPrefs::Reload();  // as a new run would
    EXPECT_EQ(PlayerPrefs::GetInt("Volume"), 3);
    EXPECT_EQ(leftovers(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "removing the unfinished write")) << log.Dump();
}

TEST_F(PlayerPrefsTest, CorruptFileIsLoggedAndReadAsEmpty) {
    ASSERT_TRUE(FileUtil::WriteAllAtomic(PlayerPrefs::FilePath(), "{\"Sen\": {\"int\": 4}, \"x\": {"));
    engine::LogCapture log;
    // The text is cut inside "x"; "Sen" before it is complete but is still not salvaged. This is
    // the first access since SetUp's Reload, so the load and its error fall inside the capture.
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
    // No Reload here: the store must notice the changed path itself.
    EXPECT_FALSE(PlayerPrefs::HasKey("Sen"));
    PlayerPrefs::SetInt("Sen", 2);
    Application::set_persistentDataPath(dir.string());
    EXPECT_EQ(PlayerPrefs::GetInt("Sen"), 1);
}

// Whatever made the file unreadable, the first write keeps it beside under a new name, byte for
// byte, and says so; a second bad file does not replace the first copy.
TEST_F(PlayerPrefsTest, UnreadableFileIsKeptBesideBeforeTheFirstWrite) {
    struct Case {
        const char* name;
        std::string text;  // empty: the path is a folder
    } cases[] = {
        {"truncated", "{\"Sen\": {\"int\": 4}, \"x\": {"},
        {"not an object", "[1, 2, 3]"},
        {"malformed entry", "{\"Sen\": {\"int\": 4}, \"Bad\": {\"int\": \"four\"}}"},
        {"a folder", ""},
    };
    const std::string path = PlayerPrefs::FilePath();
    for (const Case& c : cases) {
        // Clears the copy kept by the previous case; otherwise the name .unreadable would be taken
        // and this copy would go to .unreadable-2.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        if (c.text.empty())
            std::filesystem::create_directories(path);
        else
            ASSERT_TRUE(FileUtil::WriteAllAtomic(path, c.text));
        PlayerPrefs::Reload();
        // Opened after the Reload, so the warning must come from SetInt, the call that puts the
        // old file aside.
        engine::LogCapture log;
        PlayerPrefs::SetInt("Volume", 7);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, path + ".unreadable")) << c.name << log.Dump();
        if (c.text.empty()) {
            EXPECT_TRUE(FileUtil::IsDirectory(path + ".unreadable")) << c.name;
        } else {
            std::string kept, readError;
            ASSERT_TRUE(FileUtil::ReadAll(path + ".unreadable", 1u << 30, kept, readError)) << c.name;
            EXPECT_EQ(kept, c.text) << c.name;
        }
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("Volume"), 7) << c.name;
        // Later writes of a now readable file keep nothing more.
        log.Clear();
        PlayerPrefs::SetInt("Volume", 8);
        EXPECT_FALSE(log.Contains("unreadable")) << c.name;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Sen", -1), -1);

    // The last case left a kept copy (the folder): the next one goes beside it.
    ASSERT_TRUE(FileUtil::WriteAllAtomic(path, "garbage"));
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("Volume", 9);
    EXPECT_TRUE(FileUtil::IsDirectory(path + ".unreadable"));
    std::string second, readError;
    ASSERT_TRUE(FileUtil::ReadAll(path + ".unreadable-2", 1u << 30, second, readError));
    EXPECT_EQ(second, "garbage");
}

TEST_F(PlayerPrefsTest, OutOfRangeValuesReadAsAbsentWithOneWarningAndStayInTheFile) {
    struct Case {
        const char* key;
        bool inRange;
    } cases[] = {
        {"BigFloat", false}, {"SmallFloat", false}, {"BigInt", false},  {"SmallInt", false},
        {"MaxInt", true},    {"MinInt", true},      {"MaxFloat", true},
    };
    // 1e39 is above the largest float, about 3.4e38, and 99999999999 is above 2147483647. The Max
    // and Min keys sit at or near the limits and must still be read.
    ASSERT_TRUE(FileUtil::WriteAllAtomic(PlayerPrefs::FilePath(), R"({
        "BigFloat": {"float": 1e39}, "SmallFloat": {"float": -1e39},
        "BigInt": {"int": 99999999999}, "SmallInt": {"int": -99999999999},
        "MaxInt": {"int": 2147483647}, "MinInt": {"int": -2147483648}, "MaxFloat": {"float": 3.4e38}})"));
    engine::LogCapture log;
    // Each bad key is looked up four times, twice a pass, yet may warn just once: 16 lookups, 4
    // warnings.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            EXPECT_EQ(PlayerPrefs::HasKey(c.key), c.inRange) << c.key;
            const bool isFloat = std::string(c.key).find("Float") != std::string::npos;
            // One check serves both kinds of key: the result equals the default of -5 exactly when
            // the value is out of range.
            if (isFloat)
                EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -5.f) == -5.f, !c.inRange) << c.key;
            else
                EXPECT_EQ(PlayerPrefs::GetInt(c.key, -5) == -5, !c.inRange) << c.key;
        }
    }
    EXPECT_EQ(PlayerPrefs::GetInt("MaxInt"), 2147483647);
    EXPECT_EQ(PlayerPrefs::GetInt("MinInt"), -2147483648);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    for (const char* key : {"BigFloat", "SmallFloat", "BigInt", "SmallInt"})
        EXPECT_EQ(log.Count(std::string("'") + key + "'"), 1) << key;

    // Writing another key neither loses them nor keeps the file aside: it was readable.
    PlayerPrefs::SetInt("Volume", 1);
    // Read raw, since the store itself reports the out-of-range keys as absent.
    std::string text, readError;
    ASSERT_TRUE(FileUtil::ReadAll(PlayerPrefs::FilePath(), 1u << 30, text, readError));
    EXPECT_NE(text.find("99999999999"), std::string::npos) << text;
    EXPECT_NE(text.find("BigFloat"), std::string::npos) << text;
    EXPECT_FALSE(FileUtil::Exists(PlayerPrefs::FilePath() + ".unreadable"));
}
