/*
 * Tests OutputFile against the real file system, in a scratch folder made for each test. One test
 * follows a regular file through writing, committing, abandoning and replacement through a link;
 * the other opens a device, a pipe and a folder. Both check what is left on disk as well as the
 * returned results.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/OutputFile.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::stringstream s;
    // A file that cannot be opened also reads as an empty string.
    s << std::ifstream(p, std::ios::binary).rdbuf();
    return s.str();
}

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so the two tests do not share a folder; clearing it
        // first removes what an interrupted run left.
        dir = fs::temp_directory_path() /
              ("grimhold_output_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// The new content takes the name only once whole: until then the old file stands, and a file never
// committed leaves nothing behind.
TEST_F(OutputFileTest, ReplacesTheFileWholeAtTheEndOnly) {
    const fs::path file = dir / "dump.json";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before Open.
    std::ofstream(file) << "old";
    std::string error;
    {
        OutputFile out;
        ASSERT_TRUE(out.Open(file.string(), error)) << error;
        out.Write("new ");
        out.Write("content");
        EXPECT_EQ(Read(file), "old");
        // Both writes are already visible in the side file before Commit, while the target is
        // untouched.
        EXPECT_EQ(Read(dir / "dump.json.partial"), "new content");
        ASSERT_TRUE(out.Commit(error)) << error;
    }
    EXPECT_EQ(Read(file), "new content");
    EXPECT_FALSE(fs::exists(dir / "dump.json.partial"));
    {
        // Leaving this block destroys the object without a Commit, which is what the two checks
        // after it examine.
        OutputFile dropped;
        ASSERT_TRUE(dropped.Open(file.string(), error));
        dropped.Write("never committed");
    }
    EXPECT_EQ(Read(file), "new content");
    EXPECT_FALSE(fs::exists(dir / "dump.json.partial"));

    // Through a link, the file it names is replaced and the link stays.
    fs::create_symlink(file, dir / "link.json");
    OutputFile linked;
    ASSERT_TRUE(linked.Open((dir / "link.json").string(), error));
    linked.Write("through the link");
    ASSERT_TRUE(linked.Commit(error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir / "link.json"));
    EXPECT_EQ(Read(file), "through the link");
}

TEST_F(OutputFileTest, WhatIsNoRegularFileIsWrittenInPlaceOrRefusedWithoutBlocking) {
    std::string error;
    OutputFile full;
    // On Linux this device opens normally but fails each write with "no space left", which
    // exercises the write error path without filling a disk.
    ASSERT_TRUE(full.Open("/dev/full", error)) << error;
    full.Write("x");
    EXPECT_TRUE(full.failed());
    EXPECT_FALSE(full.Commit(error));
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    // Had the output been swapped in as a new file, the path would no longer be a character
    // device.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));

    // A pipe with no reader would block an ordinary open for ever.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    OutputFile pipe;
    EXPECT_FALSE(pipe.Open((dir / "fifo").string(), error));
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));

    fs::create_directories(dir / "folder");
    OutputFile folder;
    EXPECT_FALSE(folder.Open((dir / "folder").string(), error));
    EXPECT_EQ(error, "it is a folder");
}

}  // namespace
